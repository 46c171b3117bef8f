// UTF-8 texts of the program's tables as Qt strings.
#pragma once

#include <string_view>

#include <QString>

namespace plandrax {

inline QString qtText(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

} // namespace plandrax
