// The statement families of the script language.
#include "script/script_statements.h"

#include <vector>

namespace plandrax {
namespace {

// Finds statements by name in one list joined from the family tables. The list is built on first
// use and then kept unchanged, so the pointers that findStatement returns stay valid. The search
// runs in family order, so the first of two equal names wins.
const std::vector<ScriptStatement>& allStatements() {
    static const std::vector<ScriptStatement> all = [] {
        std::vector<ScriptStatement> statements;
        for (auto family : {viewStatements, pointerStatements, keyStatements, commandStatements,
                            answerStatements, outputStatements, clipboardStatements}) {
            const auto rows = family();
            statements.insert(statements.end(), rows.begin(), rows.end());
        }
        return statements;
    }();
    return all;
}

} // namespace

const ScriptStatement* findStatement(std::string_view name) {
    for (const ScriptStatement& s : allStatements()) {
        if (s.name == name) {
            return &s;
        }
    }
    return nullptr;
}

} // namespace plandrax
