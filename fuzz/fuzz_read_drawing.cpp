// Fuzz target: any bytes as a drawing file, read and written again.
#include "fuzz/fuzz_inputs.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    plandrax::fuzzReadDrawing(data, size);
    return 0;
}
