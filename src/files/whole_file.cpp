// Reading a whole file, refusing what is no regular file or too large to hold.
#include "files/whole_file.h"

#include "platform/regular_file.h"

#include <cstring>

namespace plandrax {
namespace {

// Far more than any drawing holds: ten thousand figures are about ten megabytes, and a DXF
// file of another program holds much besides.
constexpr size_t MaxReadBytes = size_t(1) << 30;

std::string readError(const std::string& path, int error) {
    return "ファイル " + path + " を読み込めません（" + std::strerror(error) + "）。";
}

} // namespace

std::optional<std::string> readWholeFile(const std::string& path, std::string& error) {
    FileReadFailure failure;
    auto bytes = readRegularFile(path, MaxReadBytes, failure);
    if (!bytes) {
        error = failure.tooLarge ? "ファイル " + path + " は大き過ぎて読み込めません。"
                                 : readError(path, failure.error);
    }
    return bytes;
}

} // namespace plandrax
