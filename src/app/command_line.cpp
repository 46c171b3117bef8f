// The headless command-line options.
#include "app/command_line.h"

#include "app/export_image_command.h"
#include "shell/export_dxf_command.h"
#include "shell/info_command.h"

#include <new>

namespace plandrax {

namespace {

std::optional<int> runCommand(const std::vector<std::string>& args, std::ostream& out,
                              std::ostream& err) {
    if (args.empty()) {
        return std::nullopt;
    }
    const std::string& option = args.front();
    if (option == "--version") {
        out << "Plandrax " << PLANDRAX_VERSION << "\n";
        return 0;
    }
    if (option == "--help") {
        out << "Usage: plandrax [FILE]\n"
               "       plandrax --version\n"
               "       plandrax --info FILE\n"
               "       plandrax --export-dxf IN OUT\n"
               "       plandrax --export-png IN OUT [--dpi N]\n"
               "       plandrax --export-pdf IN OUT\n";
        return 0;
    }
    if (option == "--info") {
        if (args.size() != 2) {
            err << "Usage: plandrax --info FILE\n";
            return 2;
        }
        return runInfoCommand(args[1], out, err);
    }
    if (option == "--export-dxf") {
        if (args.size() != 3) {
            err << "Usage: plandrax --export-dxf IN OUT\n";
            return 2;
        }
        return runExportDxfCommand(args[1], args[2], err);
    }
    if (option == "--export-png") {
        return runExportPngCommand(args, err);
    }
    if (option == "--export-pdf") {
        return runExportPdfCommand(args, err);
    }
    if (option.starts_with("--")) {
        err << "plandrax: unknown option " << option << "\n";
        return 2;
    }
    return std::nullopt;
}

} // namespace

std::optional<int> runHeadlessCommand(const std::vector<std::string>& args, std::ostream& out,
                                      std::ostream& err) {
    try {
        return runCommand(args, out, err);
    } catch (const std::bad_alloc&) {
        err << "plandrax: not enough memory\n";
        return 1;
    }
}

} // namespace plandrax
