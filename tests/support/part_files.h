// Part files made in tests: the four versions of the layout, with one group of every figure.
#pragma once

#include "model/figure.h"
#include "model/figure_codec.h"
#include "tests/support/figures.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace plandrax {

struct PartFileFields {
    int version = 4;
    int32_t scale = 1;
    int32_t placement = 0;
    int32_t placementY = 0; // the two bytes after the placement field
    std::string name;       // version 4
    std::vector<Figure> figures;
};

inline PartFileFields partFields(std::vector<Figure> figures, int version = 4) {
    PartFileFields fields;
    fields.version = version;
    fields.figures = std::move(figures);
    return fields;
}

inline void appendNumber(std::string& bytes, int32_t value) {
    bytes += char((value >> 8) & 0xFF);
    bytes += char(value & 0xFF);
}

// The records of the figures, all in group 1, the group record naming them, and the end.
inline std::string partFileBytes(PartFileFields fields) {
    static const char* const magics[] = {"PLXYCADTMP\n", "PLXCADTMP2\n", "PLXCADTMP3\n",
                                         "PLXCADTMP4\n"};
    std::string bytes = magics[fields.version - 1];
    appendNumber(bytes, int32_t(fields.figures.size()));
    if (fields.version >= 2) {
        appendNumber(bytes, fields.scale);
    }
    appendNumber(bytes, fields.placement);
    appendNumber(bytes, fields.placementY);
    if (fields.version >= 4) {
        bytes += fields.name + "\n";
    }
    std::string members;
    for (size_t i = 0; i < fields.figures.size(); ++i) {
        const std::string text = encodeFigure(fields.figures[i], false);
        appendNumber(bytes, int32_t(text.size()));
        appendNumber(bytes, 1);
        bytes += text;
        members += char(i / 255 + 1);
        members += char(i % 255 + 1);
    }
    bytes += "BLOCKDATA\n";
    appendNumber(bytes, int32_t(members.size()));
    bytes += members;
    if (fields.version >= 4) {
        bytes += "\n";
    }
    appendNumber(bytes, 0);
    return bytes;
}

inline void writePartFile(const std::filesystem::path& path, const PartFileFields& fields) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << partFileBytes(fields);
}

} // namespace plandrax
