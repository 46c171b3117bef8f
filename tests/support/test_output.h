// The output folder of the running test, for what a failing check leaves to look at.
#pragma once

#include <cctype>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace plandrax {

// `name` with every character but letters, digits, dots and hyphens made "_".
inline std::string plainFileName(std::string name) {
    for (char& c : name) {
        c = std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-' ? c : '_';
    }
    return name;
}

// PLANDRAX_TEST_OUTPUT/SUITE.TEST/NAME, in plain file names; the folder is made, the file is
// not.
inline std::filesystem::path testOutputPath(const std::string& name) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path folder =
        std::filesystem::path(PLANDRAX_TEST_OUTPUT) /
        plainFileName(std::string(test->test_suite_name()) + "." + test->name());
    std::filesystem::create_directories(folder);
    return folder / plainFileName(name);
}

} // namespace plandrax
