// Entry point of the widget tests: one QApplication (offscreen) for every test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

// The toolkit keeps memory to the end of the process on purpose, and leak checking at exit
// trips over the thread-local data of the plugins it loads (the print support): no leak check
// here. (A list in the tests' environment property does not reach the discovered tests.)
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true); // keep the user's settings and folders untouched
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
