// Running a command script.
#include "script/script_runner.h"

#include "files/whole_file.h"
#include "model/settings.h"
#include "script/script_session.h"
#include "script/script_statements.h"
#include "shell/drawing_commands.h"
#include "shell/dropped_file.h"
#include "shell/parts_command.h"

#include <sstream>
#include <vector>

namespace plandrax {
namespace {

// Parses the whole script into a list of actions before opening any drawing, then runs them in
// order against one session. Parsers and actions report trouble by throwing; parseScript and
// runStatement turn that into a LineFault, and runScript prints it and picks the exit code.
// Running stops at the first fault, and answers left in the queues after the last statement count
// as a fault too.
struct ParsedStatement {
    int line = 0;
    std::string name;
    ScriptAction action;
};

// A fault at a line of the script.
struct LineFault {
    int line = 0;
    std::string text;
};

ParsedStatement parseLine(const std::string& text, int line) {
    std::vector<ScriptWord> words = splitScriptLine(text);
    if (words.empty()) {
        // A line without words gets a null action, which parseScript takes as the sign to skip it.
        return {line, {}, nullptr};
    }
    const ScriptWord name = words.front();
    // A quoted first word is not looked up, so "show" in quotes is an unknown statement.
    const ScriptStatement* statement = name.quoted ? nullptr : findStatement(name.text);
    if (!statement) {
        throw ScriptError("unknown statement " + quoteText(name.text));
    }
    ScriptArgs args({words.begin() + 1, words.end()});
    // The line number goes to the parser as well, because a queued answer keeps it for faults that
    // surface later.
    return {line, name.text, statement->parse(args, line)};
}

// Every statement of the script, or the first fault.
std::vector<ParsedStatement> parseScript(const std::string& script,
                                         std::optional<LineFault>& fault) {
    std::vector<ParsedStatement> statements;
    std::istringstream lines(script);
    std::string text;
    // Counts skipped lines too, so the numbers match the script as an editor shows it.
    for (int line = 1; std::getline(lines, text); ++line) {
        try {
            ParsedStatement parsed = parseLine(text, line);
            if (parsed.action) {
                statements.push_back(std::move(parsed));
            }
        } catch (const ScriptError& e) {
            fault = LineFault{line, e.what()};
            // Statements parsed so far are discarded. An empty list alone also fits an empty
            // script, so callers must test `fault`.
            return {};
        }
    }
    return statements;
}

std::optional<LineFault> runStatement(ScriptSession& session, const ParsedStatement& statement) {
    try {
        // A window statement at the top can set the size before the view is shown; any other
        // statement shows it first.
        if (statement.name != "window") {
            session.show();
        }
        // choose picks from the menu an earlier statement opened, so that menu has to stay open
        // for it.
        if (statement.name != "choose") {
            session.closeMenu();
        }
        statement.action(session);
        session.settle();
    } catch (const ScriptLineError& e) {
        return LineFault{e.line, e.what()};
    } catch (const ScriptError& e) {
        return LineFault{statement.line, e.what()};
    }
    return std::nullopt;
}

std::optional<LineFault> leftOver(const ScriptHost& host) {
    if (const auto answer = host.leftOverAnswer()) {
        std::string written = answer->statement;
        for (const ScriptWord& w : answer->words) {
            // Puts the quotes back, so the message reads as the answer was written and a path
            // differs from a bare word.
            written += " " + (w.quoted ? quoteText(w.text) : w.text);
        }
        return LineFault{answer->line, "no dialog took the answer: " + written};
    }
    return std::nullopt;
}

std::optional<LineFault> runAll(ScriptSession& session,
                                const std::vector<ParsedStatement>& statements) {
    for (const ParsedStatement& statement : statements) {
        if (auto fault = runStatement(session, statement)) {
            return fault;
        }
    }
    // Checked only once all statements have run, since a later one may still take a waiting
    // answer.
    return leftOver(session.host);
}

// The settings as the program starts with them, and the drawing.
std::unique_ptr<CPlandraxDoc> startDrawing(ScriptHost& host, ProgramState& program,
                                           const std::optional<std::string>& path) {
    // Defaults go in before the settings file is read over them. A refused file gives a warning
    // and the run goes on.
    setDefaults(program);
    if (const auto refused = readSettingsFile(program, "Plandrax.ini")) {
        host.tell(*refused, MessageIcon::Warning);
    }
    // Set after the file is read, so the counter and the parts folder do not depend on what it
    // holds.
    program.Settings[SetUntitledCounter] = 1;
    program.partsPath = ScriptPartsFolder;
    return path ? openDrawing(host, program, *path) : newDrawing(host, program);
}

} // namespace

int runScript(const std::string& scriptPath, const std::optional<std::string>& drawingPath,
              ScriptCanvas& canvas, std::ostream& out, std::ostream& err) {
    std::string error;
    const std::optional<std::string> script = readWholeFile(scriptPath, error);
    if (!script) {
        err << scriptPath << ": " << error << "\n";
        return ScriptFailed;
    }
    std::optional<LineFault> fault;
    const std::vector<ParsedStatement> statements = parseScript(*script, fault);
    // A script that fails to parse creates no host and opens no drawing.
    if (!fault) {
        ScriptTranscript transcript(out);
        ScriptHost host(transcript);
        ProgramState program;
        // A parts file is placed in a new drawing, as the program places one named on its
        // command line.
        const StartupFiles files =
            sortStartupFiles(drawingPath ? std::vector{*drawingPath} : std::vector<std::string>{});
        std::unique_ptr<CPlandraxDoc> doc =
            startDrawing(host, program,
                         files.drawings.empty() ? std::nullopt : std::optional(files.drawings[0]));
        if (!doc) {
            err << "plandrax: " << *drawingPath << ": " << CannotOpenMessage << "\n";
            return ScriptDrawingUnreadable;
        }
        // Takes over the document. It is declared last and so destroyed first, while the host,
        // transcript and program state still exist.
        ScriptSession session(host, transcript, canvas, std::move(doc));
        placePartsAfterStartFit(session.view(), files.parts);
        fault = runAll(session, statements);
    }
    // Faults from parsing and from running both end here, in the same form and with the same exit
    // code.
    if (fault) {
        err << scriptPath << ":" << fault->line << ": " << fault->text << "\n";
        return ScriptFailed;
    }
    return ScriptSucceeded;
}

} // namespace plandrax
