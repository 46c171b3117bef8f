// The headless "--export-png" and "--export-pdf" commands: a drawing as a picture or a page.
#pragma once

#include <ostream>
#include <string>

namespace plandrax {

// `plandrax --export-png IN OUT [--dpi N]`: the whole sheet as the screen draws it (border and
// grid included) at `dpi` dots per inch. Returns the exit code.
int runExportPngCommand(const std::string& in, const std::string& out, int dpi, std::ostream& err);

// `plandrax --export-pdf IN OUT`: one page of the drawing's paper size and orientation with the
// drawing at true size, as it is printed. Returns the exit code.
int runExportPdfCommand(const std::string& in, const std::string& out, std::ostream& err);

} // namespace plandrax
