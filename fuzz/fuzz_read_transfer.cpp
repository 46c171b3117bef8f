// Fuzz target: any bytes as a transfer file, pasted, written and pasted again.
#include "fuzz/fuzz_inputs.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    plandrax::fuzzReadTransfer(data, size);
    return 0;
}
