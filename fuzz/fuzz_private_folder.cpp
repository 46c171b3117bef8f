// Every fuzz program works in a private folder of its own, removed when it exits: the journals
// of the documents it makes must not pile up in, or slow down on, the user's real cache.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

std::string& runFolder() {
    static std::string folder;
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char name[] = "/tmp/plandrax-fuzz-XXXXXX";
    if (::mkdtemp(name) == nullptr) {
        std::abort();
    }
    runFolder() = name;
    ::setenv("XDG_CACHE_HOME", name, 1);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(runFolder(), ignored);
    });
    return 0;
}
