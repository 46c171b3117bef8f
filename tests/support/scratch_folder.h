// A fresh folder for one test: named after the test and the process under the test framework's
// temporary folder, emptied before and removed with everything in it after.
#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <unistd.h>

namespace plandrax {

class ScratchFolder {
public:
    // "plandrax-PURPOSE-TEST-PID" in the temporary folder: runs side by side (of other
    // checkouts too) never share one.
    explicit ScratchFolder(std::string_view purpose)
        : path_(std::filesystem::path(::testing::TempDir()) /
                ("plandrax-" + std::string(purpose) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                 std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    operator const std::filesystem::path&() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const {
        return path_ / name;
    }

private:
    std::filesystem::path path_;
};

} // namespace plandrax
