// The state that "show" prints.
#include "script/script_show.h"

#include "interaction/key_point_search.h"
#include "model/figure_codec.h"
#include "script/script_session.h"
#include "shell/json_text.h"

#include <algorithm>
#include <cstdio>
#include <numbers>

namespace plandrax {
namespace {

std::string jsonPoint(int32_t x, int32_t y) {
    std::string out = "[";
    out += std::to_string(x);
    out += ',';
    out += std::to_string(y);
    out += ']';
    return out;
}

// A kind outside the KindNames table prints as its number, so a figure with an unexpected kind
// still gives a printable value instead of an index past the table.
std::string kindName(int32_t kind) {
    return kind >= 0 && kind < int32_t(KindNames.size()) ? KindNames[size_t(kind)]
                                                         : std::to_string(kind);
}

// Leaves the JSON object open after the points: figureJson and storedJson each append their own
// members and the closing brace.
std::string slotKindPoints(const Figure& f) {
    return "{\"slot\":" + std::to_string(f.slot) + ",\"kind\":\"" + kindName(int32_t(f.kind)) +
           "\",\"points\":[" + jsonPoint(f.x1, f.y1) + "," + jsonPoint(f.x2, f.y2) + "," +
           jsonPoint(f.x3, f.y3) + "," + jsonPoint(f.x4, f.y4) + "]";
}

std::string figureJson(const Figure& f) {
    return slotKindPoints(f) + ",\"pink\":" + std::to_string(f.pinkMask) + "}";
}

// Fixed at two decimals, so pi/2 gives 90.00. The text goes into the JSON unquoted, as a number.
std::string degrees(double radians) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", radians * 180 / std::numbers::pi);
    return text;
}

// A stored figure with the fields that its points leave out.
std::string storedJson(const Figure& f) {
    return slotKindPoints(f) + ",\"size\":" + std::to_string(f.size) +
           ",\"flags\":" + std::to_string(f.flags) + ",\"width\":" + std::to_string(f.lineWidth) +
           ",\"type\":" + std::to_string(f.lineType) + ",\"degrees\":[" + degrees(f.angle1) + "," +
           degrees(f.angle2) + "]}";
}

// The live stored figures, decoded.
std::string stored(ScriptSession& s) {
    const CPlandraxDoc& doc = s.doc();
    std::string list;
    // The scan stops at PLOTMAX even if figureCount is larger.
    for (int32_t slot = 0; slot < doc.drawing.figureCount && slot < PLOTMAX; ++slot) {
        // A negative group marks a slot that holds no live figure; its text is not decoded.
        if (doc.drawing.slotGroup[size_t(slot)] < 0) {
            continue;
        }
        Figure f;
        decodeFigure(doc.drawing.figureTexts[size_t(slot)], f);
        // Set after decoding, so the slot printed is the index scanned here, whatever decodeFigure
        // left in the field.
        f.slot = slot;
        // Tests the list rather than the slot number because slots can be skipped: if slot 0 is
        // not live and slot 1 is, the output must not start with a comma.
        if (!list.empty()) {
            list += ',';
        }
        list += storedJson(f);
    }
    return "[" + list + "]";
}

// Counts with the same test that stored uses, so the number equals the length of that array.
// Groups 0, -1 and 2 give 2.
std::string figures(ScriptSession& s) {
    const CPlandraxDoc& doc = s.doc();
    int32_t live = 0;
    for (int32_t slot = 0; slot < doc.drawing.figureCount && slot < PLOTMAX; ++slot) {
        live += doc.drawing.slotGroup[size_t(slot)] >= 0 ? 1 : 0;
    }
    return std::to_string(live);
}

// The selected working copies, each as `json` writes it.
std::string selectedList(ScriptSession& s, std::string (*json)(const Figure&)) {
    const CPlandraxDoc& doc = s.doc();
    std::string list;
    for (int32_t i = 0; i < doc.working.selectionCount; ++i) {
        if (i > 0) {
            list += ',';
        }
        list += json(doc.working.selection[size_t(i)]);
    }
    return "[" + list + "]";
}

// The value function returns finished JSON, which showLine inserts as it stands, so a text value
// must already be quoted and escaped. A plain function pointer is enough because the lambdas in
// the table capture nothing.
struct ShowField {
    std::string_view name;
    std::string (*value)(ScriptSession&);
    // Printed only when named, not by a bare show.
    bool onlyNamed = false;
};

// The order of the rows is the order of the fields in the printed line.
constexpr ShowField ShowFields[] = {
    {"figures", figures},
    {"selection", [](ScriptSession& s) { return selectedList(s, figureJson); }},
    {"stored", stored, true},
    {"shapes", [](ScriptSession& s) { return selectedList(s, storedJson); }, true},
    {"pivot",
     [](ScriptSession& s) { return jsonPoint(s.doc().pointer.pivotX, s.doc().pointer.pivotY); }},
    {"pivotFixed",
     [](ScriptSession& s) { return std::string(s.doc().pointer.pivotFixed ? "true" : "false"); }},
    {"pointerMode", [](ScriptSession& s) { return std::to_string(s.pointerState().pointerMode); }},
    {"keyPoint",
     [](ScriptSession& s) {
         const ProgramState& program = s.doc().program;
         // Without an active key point the value is null, so the coordinates held in the program
         // state are not mistaken for a current one.
         return keyPointActive(program) ? jsonPoint(program.keyPoint.x, program.keyPoint.y)
                                        : std::string("null");
     }},
    {"zoom", [](ScriptSession& s) { return std::to_string(s.doc().viewState.zoom); }},
    {"origin",
     [](ScriptSession& s) {
         return jsonPoint(s.doc().viewState.originX, s.doc().viewState.originY);
     }},
    {"guide", [](ScriptSession& s) { return jsonText(s.doc().viewState.guideText); }},
    {"status", [](ScriptSession& s) { return jsonText(s.transcript.status()); }},
    {"modified",
     [](ScriptSession& s) { return std::string(s.doc().isModified() ? "true" : "false"); }},
};

} // namespace

// showLine passes over names it does not know, so a misspelt field is reported only here. An empty
// list passes and stands for a bare show.
void checkShowFields(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (std::none_of(std::begin(ShowFields), std::end(ShowFields),
                         [&name](const ShowField& f) { return f.name == name; })) {
            throw ScriptError("show has no field " + quoteText(name));
        }
    }
}

// Walks the table, not the names, so the request's order and repeats do not matter: zoom, figures,
// zoom prints figures and then zoom, once each. Every field reads the drawing or session afresh.
std::string showLine(ScriptSession& session, const std::vector<std::string>& names) {
    std::string line = "{";
    for (const ShowField& field : ShowFields) {
        const bool named = std::find(names.begin(), names.end(), field.name) != names.end();
        // With no names, the fields marked onlyNamed are skipped; with names, everything not named
        // is, and onlyNamed no longer counts.
        if (names.empty() ? field.onlyNamed : !named) {
            continue;
        }
        // A length above 1 means a field already follows the opening brace, so a comma is due.
        line += (line.size() > 1 ? ",\"" : "\"") + std::string(field.name) +
                "\":" + field.value(session);
    }
    return line + "}";
}

} // namespace plandrax
