// The command line's forms, one table row per option.
#include "shell/command_line.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <string_view>

namespace plandrax {
namespace {

// Turns the arguments into a CommandLine or a CommandLineError, driven by the Forms table, which
// the usage text is also built from. parseCommandLine looks up only the first argument: when it
// names a row, parseForm reads the rest by that row's operand counts and flags, otherwise
// parseFiles takes the arguments as drawings to open. Errors travel back in the returned variant
// and nothing is printed here, so output and exit are left to the caller.
constexpr int MaxDpi = 1200;

struct OptionForm {
    std::string_view name;
    std::string_view shortName;
    CommandLineAction action;
    std::string_view operandsUsage;
    size_t operandCount;
    bool takesDpi = false;
    size_t optionalOperands = 0; // may follow the operandCount ones
    bool takesFull = false;
};

// The order of the rows is the order of the usage lines. Values are positional and trailing ones
// may be left out, so --script has to spell out false for takesDpi to reach its one optional
// operand.
constexpr OptionForm Forms[] = {
    {"--help", "-h", CommandLineAction::Help, "", 0},
    {"--version", "", CommandLineAction::Version, "", 0},
    {"--info", "", CommandLineAction::Info, "FILE", 1},
    {"--export-dxf", "", CommandLineAction::ExportDxf, "IN OUT [--full]", 2, false, 0, true},
    {"--export-png", "", CommandLineAction::ExportPng, "IN OUT [--dpi N]", 2, true},
    {"--export-pdf", "", CommandLineAction::ExportPdf, "IN OUT", 2},
    {"--script", "", CommandLineAction::Script, "SCRIPT [FILE]", 1, false, 1},
};

// A lone "-" has size 1 and counts as an operand.
bool looksLikeOption(std::string_view arg) {
    return arg.size() > 1 && arg.front() == '-';
}

const OptionForm* findForm(std::string_view name) {
    const auto* it = std::find_if(std::begin(Forms), std::end(Forms), [name](const OptionForm& f) {
        // Without the empty check an empty argument would equal the missing short name of
        // --version and select that row.
        return f.name == name || (!f.shortName.empty() && f.shortName == name);
    });
    return it == std::end(Forms) ? nullptr : it;
}

CommandLineError unknownOption(std::string_view arg) {
    return {"plandrax: unknown option " + std::string(arg) + "\n" + commandLineUsage()};
}

// Changes the line only on success. from_chars stops at the first character that is no digit, so
// "96dpi" leaves end before the end of the text and is refused; empty text and numbers too large
// for int come back as an error code.
std::variant<CommandLine, CommandLineError> parseDpi(std::string_view text, CommandLine& line) {
    int dpi = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), dpi);
    if (ec != std::errc() || end != text.data() + text.size() || dpi < 1 || dpi > MaxDpi) {
        return CommandLineError{"plandrax: --dpi takes a whole number from 1 to " +
                                std::to_string(MaxDpi) + "\n"};
    }
    line.dpi = dpi;
    return line;
}

// The operands of `form` from `rest`; --dpi and its number may stand among them.
std::variant<CommandLine, CommandLineError> parseForm(const OptionForm& form,
                                                      std::span<const std::string> rest) {
    CommandLine line;
    line.action = form.action;
    for (size_t i = 0; i < rest.size(); ++i) {
        if (form.takesDpi && rest[i] == "--dpi") {
            // The increment consumes the number, so the loop does not take it for an operand. A
            // --dpi at the very end passes empty text, which parseDpi refuses.
            auto parsed = parseDpi(i + 1 < rest.size() ? rest[++i] : "", line);
            if (std::holds_alternative<CommandLineError>(parsed)) {
                return parsed;
            }
        } else if (form.takesFull && rest[i] == "--full") {
            line.fullDxf = true;
        } else if (looksLikeOption(rest[i])) {
            // An option of another form ends here too: --dpi after --export-pdf is reported as
            // unknown.
            return unknownOption(rest[i]);
        } else {
            line.operands.push_back(rest[i]);
        }
    }
    // The count is checked after the loop because flags may stand between operands. --script has 1
    // required and 1 optional operand, so 1 or 2 pass; --help has 0 and 0, so a single operand
    // brings up its usage line.
    if (line.operands.size() < form.operandCount ||
        line.operands.size() > form.operandCount + form.optionalOperands) {
        std::string usage = "Usage: plandrax " + std::string(form.name);
        if (!form.operandsUsage.empty()) {
            usage.append(" ").append(form.operandsUsage);
        }
        return CommandLineError{usage + "\n"};
    }
    return line;
}

// The drawings to open in the windows; options are refused until "--".
std::variant<CommandLine, CommandLineError> parseFiles(std::span<const std::string> args) {
    CommandLine line;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && looksLikeOption(arg)) {
            // "a.plc --help" is told that --help must come first, while "a.plc --dpi" is unknown
            // because --dpi is no row of the table.
            return findForm(arg) ? CommandLineError{"plandrax: " + arg + " must come first\n" +
                                                    commandLineUsage()}
                                 : unknownOption(arg);
        } else {
            // Once "--" was seen everything lands here, even a second "--".
            line.operands.push_back(arg);
        }
    }
    return line;
}

} // namespace

std::variant<CommandLine, CommandLineError> parseCommandLine(const std::vector<std::string>& args) {
    if (!args.empty()) {
        if (const OptionForm* form = findForm(args.front())) {
            return parseForm(*form, std::span(args).subspan(1));
        }
    }
    // No arguments at all give the default CommandLine: the Windows action without operands.
    return parseFiles(args);
}

std::string commandLineUsage() {
    // Opening files has no row in the table, so its line is written by hand; the rows below are
    // indented by the width of "Usage: ".
    std::string usage = "Usage: plandrax [FILE...]\n";
    for (const OptionForm& form : Forms) {
        usage.append("       plandrax ");
        if (!form.shortName.empty()) {
            usage.append(form.shortName).append(" | ");
        }
        usage.append(form.name);
        if (!form.operandsUsage.empty()) {
            usage.append(" ").append(form.operandsUsage);
        }
        usage.append("\n");
    }
    return usage;
}

} // namespace plandrax
