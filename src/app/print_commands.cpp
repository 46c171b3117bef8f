// The print, print preview and paper setup commands.
#include "app/print_commands.h"

#include "display/qt/page_printer.h"
#include "display/qt/paper_setup_dialog.h"
#include "interaction/print_job.h"
#include "interaction/qt/plandrax_view_widget.h"
#include "platform/qt/qt_host.h"
#include "res/command_table.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace plandrax {
namespace {

// Sets up a full-page printer with the paper kind of the drawing's sheet, then takes one of two
// paths to printDrawing: repeatedly from the preview, or once after the print dialog is accepted.
void print(CPlandraxView& view, QWidget* parent, bool preview) {
    beginPrinting(view.doc);
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    setPrintedPage(printer, view.doc.sheet.paperKind);
    if (preview) {
        QPrintPreviewDialog dialog(&printer, parent);
        // The preview asks for its pages again whenever its settings change, so each request
        // redraws onto the printer it passes; `view` is captured by reference, which holds because
        // exec() blocks here.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                         [&view](QPrinter* shown) { printDrawing(*shown, view); });
        dialog.exec();
        return;
    }
    QPrintDialog dialog(&printer, parent);
    // Page 1 is the whole range the dialog offers.
    dialog.setMinMax(1, 1);
    if (dialog.exec() == QDialog::Accepted) {
        printDrawing(printer, view);
    }
}

} // namespace

void registerPrintCommands(CommandRouter& router, QtHost& host, QWidget* parent,
                           std::function<PlandraxViewWidget*()> active) {
    // Each handler copies `preview` and `parent`, so `parent` must outlive them.
    for (const bool preview : {false, true}) {
        router.setHandler(preview ? CmdPrintPreview : CmdPrint,
                          onActive(active, [parent, preview](PlandraxViewWidget& view) {
                              print(view.view(), parent, preview);
                          }));
    }
    host.registerDialog("psetup", runPaperSetupDialog);
}

} // namespace plandrax
