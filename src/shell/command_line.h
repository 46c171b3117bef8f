// The command line's forms: which one the arguments ask for, its operands, and the usage text.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace plandrax {

enum class CommandLineAction {
    Windows,
    Help,
    Version,
    Info,
    ExportDxf,
    ExportPng,
    ExportPdf,
    Script,
};

// What the arguments ask for.
struct CommandLine {
    CommandLineAction action = CommandLineAction::Windows;
    // The files named: the drawings to open, or the input and output of a headless command.
    std::vector<std::string> operands;
    int dpi = 96;         // --export-png only
    bool fullDxf = false; // --export-dxf only: the complete DXF form
};

// Arguments that ask for no form: what to print on the error stream (the usage where it helps)
// and the exit code.
struct CommandLineError {
    std::string message;
    int exitCode = 2;
};

// Reads the arguments after the program name. "--" ends the options, so that a drawing whose
// name starts with "-" can still be named.
std::variant<CommandLine, CommandLineError> parseCommandLine(const std::vector<std::string>& args);

// The usage text, one line per form.
std::string commandLineUsage();

} // namespace plandrax
