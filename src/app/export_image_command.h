// The headless "--export-png" and "--export-pdf" commands: a drawing as a picture or a page.
#pragma once

#include "model/document.h"
#include "platform/host.h"

#include <memory>
#include <ostream>
#include <string>

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>

namespace plandrax {

// A display-less Qt for painting, the offscreen platform unless one is asked for; nothing when
// an application runs already.
std::unique_ptr<QGuiApplication> startHeadlessQt();

// The whole sheet of `doc` as `--export-png` draws it at `dpi`; a null image when there is not
// enough memory for it. The drawing's view place is kept.
QImage paintSheetImage(CPlandraxDoc& doc, Host& host, int dpi);
// The page of `doc` as `--export-pdf` prints it, into `pdf`; false when it could not be started.
bool printToPdf(CPlandraxDoc& doc, Host& host, QByteArray& pdf);

// `plandrax --export-png IN OUT [--dpi N]`: the whole sheet as the screen draws it (border and
// grid included) at `dpi` dots per inch. Returns the exit code.
int runExportPngCommand(const std::string& in, const std::string& out, int dpi, std::ostream& err);

// `plandrax --export-pdf IN OUT`: one page of the drawing's paper size and orientation with the
// drawing at true size, as it is printed. Returns the exit code.
int runExportPdfCommand(const std::string& in, const std::string& out, std::ostream& err);

} // namespace plandrax
