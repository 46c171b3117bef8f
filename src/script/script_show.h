// The state that "show" prints as one JSON line.
//
// To show a new field, add a row to ShowFields in script_show.cpp: its name and a function
// giving its JSON value.
#pragma once

#include <string>
#include <vector>

namespace plandrax {

class ScriptSession;

// {"figures":3,"selection":[...],...} for the session's drawing: the fields named, or all.
std::string showLine(ScriptSession& session, const std::vector<std::string>& names = {});
// Throws ScriptError unless every name is a field's.
void checkShowFields(const std::vector<std::string>& names);

} // namespace plandrax
