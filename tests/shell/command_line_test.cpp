// Tests of the command line's forms: which form the arguments ask for, and their refusals.
#include "shell/command_line.h"

#include <gtest/gtest.h>

namespace plandrax {
namespace {

using Args = std::vector<std::string>;

// Feeds argument lists to parseCommandLine, which returns either a CommandLine or a
// CommandLineError, and checks the outcome against tables. Accepted forms are compared by action,
// operands, dpi and the full DXF flag; refused ones by their whole message and exit code. This
// helper unwraps the accepted result. On a refusal it reports the parser's message as a test
// failure and returns a default CommandLine, so that the remaining rows of the table still run.
CommandLine parsed(const Args& args) {
    const auto result = parseCommandLine(args);
    // The streamed part is evaluated only when the expectation fails, that is, when the result is
    // not a CommandLine. On success std::get would throw, as the variant then holds the other
    // type.
    EXPECT_TRUE(std::holds_alternative<CommandLine>(result))
        << std::get<CommandLineError>(result).message;
    return std::holds_alternative<CommandLine>(result) ? std::get<CommandLine>(result)
                                                       : CommandLine{};
}

TEST(CommandLine, FormsAndTheirOperands) {
    struct Case {
        Args args;
        CommandLineAction action;
        Args operands;
        int dpi;
        // Defaulted so that only the rows with --full need to name it.
        bool fullDxf = false;
    };
    // The rows fix these rules: "--" ends the options and is not itself an operand, so "-odd.plc"
    // can be a file name; a lone "-" is an operand too. --full and --dpi may stand before or after
    // the operands, but come after the form's own option. Without --dpi the value is 96, also for
    // forms that do not take it.
    const Case cases[] = {
        {{}, CommandLineAction::Windows, {}, 96},
        {{"plan.plc"}, CommandLineAction::Windows, {"plan.plc"}, 96},
        {{"a.plc", "b.dxf"}, CommandLineAction::Windows, {"a.plc", "b.dxf"}, 96},
        {{"--", "-odd.plc"}, CommandLineAction::Windows, {"-odd.plc"}, 96},
        {{"-"}, CommandLineAction::Windows, {"-"}, 96},
        {{"--help"}, CommandLineAction::Help, {}, 96},
        {{"-h"}, CommandLineAction::Help, {}, 96},
        {{"--version"}, CommandLineAction::Version, {}, 96},
        {{"--info", "a.plc"}, CommandLineAction::Info, {"a.plc"}, 96},
        {{"--export-dxf", "a.plc", "a.dxf"}, CommandLineAction::ExportDxf, {"a.plc", "a.dxf"}, 96},
        {{"--export-dxf", "a.plc", "a.dxf", "--full"},
         CommandLineAction::ExportDxf,
         {"a.plc", "a.dxf"},
         96,
         true},
        {{"--export-dxf", "--full", "a.plc", "a.dxf"},
         CommandLineAction::ExportDxf,
         {"a.plc", "a.dxf"},
         96,
         true},
        {{"--export-png", "a", "b"}, CommandLineAction::ExportPng, {"a", "b"}, 96},
        {{"--export-png", "a", "b", "--dpi", "300"}, CommandLineAction::ExportPng, {"a", "b"}, 300},
        {{"--export-png", "--dpi", "1200", "a", "b"},
         CommandLineAction::ExportPng,
         {"a", "b"},
         1200},
        {{"--export-pdf", "a", "b"}, CommandLineAction::ExportPdf, {"a", "b"}, 96},
        {{"--script", "s"}, CommandLineAction::Script, {"s"}, 96},
        {{"--script", "s", "a.plc"}, CommandLineAction::Script, {"s", "a.plc"}, 96},
    };
    // Each check prints the arguments, since the rows have no names and a failure would otherwise
    // not tell which one it was.
    for (const Case& c : cases) {
        const CommandLine line = parsed(c.args);
        EXPECT_EQ(line.action, c.action) << ::testing::PrintToString(c.args);
        EXPECT_EQ(line.operands, c.operands) << ::testing::PrintToString(c.args);
        EXPECT_EQ(line.dpi, c.dpi) << ::testing::PrintToString(c.args);
        EXPECT_EQ(line.fullDxf, c.fullDxf) << ::testing::PrintToString(c.args);
    }
}

TEST(CommandLine, RefusalsNameWhatIsWrongAndExitWith2) {
    const std::string usage = commandLineUsage();
    // A bad --dpi value gets this line alone, without the usage text. The same message serves for
    // 0, which is below the range, for "12x", which only starts with a number, and for a missing
    // value.
    const std::string dpi = "plandrax: --dpi takes a whole number from 1 to 1200\n";
    // There are three kinds of refusal. An unknown or misplaced option is named and followed by
    // the whole usage; a wrong number of operands shows only the line of the form in question; a
    // bad value explains its range. An option belongs to its form, so --dpi is unknown to --info
    // and --full to --export-pdf. An option is not counted as an operand: "--export-dxf a --full"
    // still lacks its OUT.
    const std::pair<Args, std::string> cases[] = {
        {{"-x"}, "plandrax: unknown option -x\n" + usage},
        {{"--bogus"}, "plandrax: unknown option --bogus\n" + usage},
        {{"plan.plc", "-h"}, "plandrax: -h must come first\n" + usage},
        {{"--info"}, "Usage: plandrax --info FILE\n"},
        {{"--info", "a", "b"}, "Usage: plandrax --info FILE\n"},
        {{"--info", "a", "--dpi", "5"}, "plandrax: unknown option --dpi\n" + usage},
        {{"--help", "a"}, "Usage: plandrax --help\n"},
        {{"--export-dxf", "a"}, "Usage: plandrax --export-dxf IN OUT [--full]\n"},
        {{"--export-dxf", "a", "--full"}, "Usage: plandrax --export-dxf IN OUT [--full]\n"},
        {{"--export-pdf", "a", "b", "--full"}, "plandrax: unknown option --full\n" + usage},
        {{"--export-png", "a"}, "Usage: plandrax --export-png IN OUT [--dpi N]\n"},
        {{"--export-png", "a", "b", "--dpi", "0"}, dpi},
        {{"--export-png", "a", "b", "--dpi", "12x"}, dpi},
        {{"--export-png", "a", "b", "--dpi"}, dpi},
        {{"--export-pdf", "a", "b", "c"}, "Usage: plandrax --export-pdf IN OUT\n"},
        {{"--script"}, "Usage: plandrax --script SCRIPT [FILE]\n"},
        {{"--script", "s", "a", "b"}, "Usage: plandrax --script SCRIPT [FILE]\n"},
    };
    for (const auto& [args, message] : cases) {
        const auto result = parseCommandLine(args);
        // An assertion and not an expectation, because the std::get calls below would throw on an
        // accepted command line.
        ASSERT_TRUE(std::holds_alternative<CommandLineError>(result))
            << ::testing::PrintToString(args);
        EXPECT_EQ(std::get<CommandLineError>(result).message, message);
        EXPECT_EQ(std::get<CommandLineError>(result).exitCode, 2);
    }
}

TEST(CommandLine, UsageListsEveryForm) {
    // The text is compared whole, so a new form, a changed operand or a different order of lines
    // has to be entered here as well.
    EXPECT_EQ(commandLineUsage(), "Usage: plandrax [FILE...]\n"
                                  "       plandrax -h | --help\n"
                                  "       plandrax --version\n"
                                  "       plandrax --info FILE\n"
                                  "       plandrax --export-dxf IN OUT [--full]\n"
                                  "       plandrax --export-png IN OUT [--dpi N]\n"
                                  "       plandrax --export-pdf IN OUT\n"
                                  "       plandrax --script SCRIPT [FILE]\n");
}

} // namespace
} // namespace plandrax
