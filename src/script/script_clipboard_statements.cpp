// The clipboard statement: what another program left on the clipboard for a paste.
//   clipboard text "TEXT"      a copied text
//   clipboard file "PATH"      a file copied in a file manager: the file list, and its path as text
//   clipboard empty            nothing a paste takes (a picture, say)
//   clipboard unreadable       the clipboard cannot be read
#include "script/script_session.h"
#include "script/script_statements.h"

#include <vector>

namespace plandrax {
namespace {

ScriptAction clipboard(ScriptArgs& args, int) {
    const std::string kind = args.choice("clipboard", {"text", "file", "empty", "unreadable"});
    ClipboardOffer offer;
    if (kind == "text" || kind == "file") {
        offer.text = args.text(kind);
    }
    if (kind == "file") {
        offer.files.push_back(*offer.text);
    }
    offer.readable = kind != "unreadable";
    args.end();
    return [offer](ScriptSession& s) { s.host.clipboard = offer; };
}

} // namespace

std::span<const ScriptStatement> clipboardStatements() {
    static const std::vector<ScriptStatement> statements = {
        {"clipboard", clipboard},
    };
    return statements;
}

} // namespace plandrax
