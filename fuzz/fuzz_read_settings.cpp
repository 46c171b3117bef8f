// Fuzz target: any bytes as a settings file.
#include "fuzz/fuzz_inputs.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    plandrax::fuzzReadSettings(data, size);
    return 0;
}
