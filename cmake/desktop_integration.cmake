# Help documents next to the built program, and the files that make the desktop know Plandrax.
include(GNUInstallDirs)

file(GLOB PLANDRAX_HELP_DOCUMENTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/res/help/*.rtf)
# The help commands look in the working directory, then in help/ beside the program, then in
# the installed share folder.
add_custom_target(plandrax_help ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:plandrax>/help
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PLANDRAX_HELP_DOCUMENTS}
            $<TARGET_FILE_DIR:plandrax>/help
    COMMENT "Copying the help documents")

install(FILES ${PLANDRAX_HELP_DOCUMENTS} DESTINATION ${CMAKE_INSTALL_DATADIR}/plandrax/help)
install(FILES ${PROJECT_SOURCE_DIR}/src/res/desktop/plandrax.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/src/res/desktop/plandrax-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME plandrax.xml)
install(FILES ${PROJECT_SOURCE_DIR}/src/res/icons/plandrax.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(mime_icon application-x-plandrax-drawing application-x-plandrax-part)
    install(FILES ${PROJECT_SOURCE_DIR}/src/res/icons/plandrax.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes
            RENAME ${mime_icon}.svg)
endforeach()
# Building the program stages its help documents too, as `scripts/run` builds only the program.
add_dependencies(plandrax plandrax_help)
