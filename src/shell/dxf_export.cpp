// "DXFファイル出力": file chooser, questions, the DXF form written safely, the guide text.
#include "shell/dxf_export.h"

#include "files/drawing_file.h"
#include "files/dxf_form_setting.h"
#include "files/safe_save.h"
#include "shell/confirm_overwrite.h"

namespace plandrax {

// Runs the export from the file chooser to the guide text, leaving early when the user cancels or
// the write fails.
void exportDxfCommand(CPlandraxDoc& doc, const std::string& savePath) {
    // An index into DxfFormLabels, 0 minimal and 1 full. The chooser gets its address and can
    // change it, so it is read again afterwards.
    size_t form = rememberedDxfForm(doc.host) == DxfForm::Full ? 1 : 0;
    const auto path = doc.host.chooseSaveFile({
        .filter = "DXF files (*.dxf)|*.dxf|All files (*.*)|*.*|",
        .folder = savePath,
        .defaultExtension = "dxf",
        .initialName = "",
        .choices = {DxfFormLabels.begin(), DxfFormLabels.end()},
        .choice = &form,
    });
    if (!path) {
        return;
    }
    const DxfForm dxfForm = form == 1 ? DxfForm::Full : DxfForm::Minimal;
    // Stored before the overwrite question, so the chosen form is remembered even when the user
    // then answers No.
    rememberDxfForm(doc.host, dxfForm);
    if (doc.working.selectionCount > 0) {
        doc.rikset();
    }
    if (!confirmOverwrite(doc.host, *path)) {
        return;
    }
    // safeSave gives a value that tests true on failure.
    if (safeSave(*path, writeDrawing(doc, ".DXF", dxfForm))) {
        doc.host.tell("ファイルを書き込むことが出来ません。既に他のアプリで使用中とか？");
        return;
    }
    doc.viewState.guideText = "DXFファイルを出力しました。";
    doc.updateAllViews();
}

} // namespace plandrax
