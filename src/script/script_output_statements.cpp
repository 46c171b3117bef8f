// The output statements: show [FIELD ...]; save [PATH]; export-dxf [PATH [FORM]];
// export-png PATH; export-pdf PATH. A PATH answers the file chooser of the save-as or DXF export
// command, and a FORM ("最小 (従来の形式)", "完全") the form it offers.
#include "res/command_table.h"
#include "script/script_session.h"
#include "script/script_show.h"
#include "script/script_statements.h"

#include <vector>

namespace plandrax {
namespace {

// show [FIELD ...]: the fields named, or all of them.
ScriptAction show(ScriptArgs& args, int) {
    std::vector<std::string> names;
    while (!args.atEnd()) {
        names.push_back(args.name("field name"));
    }
    checkShowFields(names);
    return [names](ScriptSession& s) { s.transcript.line("show " + showLine(s, names)); };
}

// The command `withoutPath`, or with a path, `withPath` with its chooser answered.
std::function<ScriptAction(ScriptArgs&, int)> savingStatement(std::string_view name,
                                                              int withoutPath, int withPath) {
    return [name, withoutPath, withPath](ScriptArgs& args, int line) -> ScriptAction {
        if (args.atEnd()) {
            return [withoutPath](ScriptSession& s) { s.runCommand(withoutPath); };
        }
        QueuedAnswer answer{line, std::string(name), {{args.text("path"), true}}};
        if (!args.atEnd()) {
            answer.words.push_back({args.text("form"), true});
        }
        args.end();
        return [answer, withPath](ScriptSession& s) {
            s.doc();
            s.host.queueAnswer(FileDialog, answer, true);
            s.runCommand(withPath);
        };
    };
}

using Export = std::optional<std::string> (ScriptCanvas::*)(CPlandraxDoc&, const std::string&);

std::function<ScriptAction(ScriptArgs&, int)> exportStatement(Export exporter) {
    return [exporter](ScriptArgs& args, int) -> ScriptAction {
        const std::string path = args.text("path");
        args.end();
        return [exporter, path](ScriptSession& s) {
            if (const auto failure = (s.canvas.*exporter)(s.doc(), path)) {
                throw ScriptError(*failure);
            }
        };
    };
}

} // namespace

std::span<const ScriptStatement> outputStatements() {
    static const std::vector<ScriptStatement> statements = {
        {"show", show},
        {"save", savingStatement("save", CmdSave, CmdSaveAs)},
        {"export-dxf", savingStatement("export-dxf", CmdDxfExport, CmdDxfExport)},
        {"export-png", exportStatement(&ScriptCanvas::exportPng)},
        {"export-pdf", exportStatement(&ScriptCanvas::exportPdf)},
    };
    return statements;
}

} // namespace plandrax
