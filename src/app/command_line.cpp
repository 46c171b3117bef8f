// The headless command-line options.
#include "app/command_line.h"

#include "app/export_image_command.h"
#include "app/script_command.h"
#include "shell/export_dxf_command.h"
#include "shell/info_command.h"

#include <new>

namespace plandrax {

namespace {

// Carries out the command-line action that needs no window and returns its exit code; an empty
// result tells the caller to start the windows. runHeadlessCommand parses the arguments first and
// answers a parse error with that error's own message and code. Otherwise it hands the parsed line
// to runCommand, which writes to the streams it was given.
std::optional<int> runCommand(const CommandLine& line, std::ostream& out, std::ostream& err) {
    const std::vector<std::string>& files = line.operands;
    switch (line.action) {
    case CommandLineAction::Windows:
        return std::nullopt;
    case CommandLineAction::Help:
        out << commandLineUsage();
        return 0;
    case CommandLineAction::Version:
        out << "Plandrax " << PLANDRAX_VERSION << "\n";
        return 0;
    case CommandLineAction::Info:
        // Operands are indexed without a check here, so their number must be settled before this
        // switch.
        return runInfoCommand(files[0], out, err);
    case CommandLineAction::ExportDxf:
        return runExportDxfCommand(files[0], files[1], err,
                                   line.fullDxf ? DxfForm::Full : DxfForm::Minimal);
    case CommandLineAction::ExportPng:
        return runExportPngCommand(files[0], files[1], line.dpi, err);
    case CommandLineAction::ExportPdf:
        return runExportPdfCommand(files[0], files[1], err);
    case CommandLineAction::Script:
        return runScriptCommand(files, out, err);
    }
    return std::nullopt;
}

} // namespace

std::optional<int> runHeadlessCommand(const std::vector<std::string>& args, std::ostream& out,
                                      std::ostream& err) {
    const auto parsed = parseCommandLine(args);
    // Returning on an error leaves the CommandLine alternative for the std::get below.
    if (const auto* error = std::get_if<CommandLineError>(&parsed)) {
        err << error->message;
        return error->exitCode;
    }
    // Only running out of memory becomes a message and code 1; other exceptions reach the caller.
    try {
        return runCommand(std::get<CommandLine>(parsed), out, err);
    } catch (const std::bad_alloc&) {
        err << "plandrax: not enough memory\n";
        return 1;
    }
}

} // namespace plandrax
