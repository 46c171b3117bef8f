// Running the interop scripts: a shell command's output, failing the test when it fails.
#pragma once

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace plandrax {

// The standard output of a shell command; fails the test when it does not succeed.
inline std::string commandOutput(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return out;
    }
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        out.append(buffer, n);
    }
    EXPECT_EQ(::pclose(pipe), 0) << command;
    return out;
}

// The command that runs one of the interop scripts with the system's Python.
inline std::string interopScript(const char* name) {
    return "/usr/bin/python3 '" + std::string(PLANDRAX_INTEROP_SCRIPTS) + "/" + name + "' ";
}

} // namespace plandrax
