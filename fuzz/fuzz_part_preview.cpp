// Fuzz target: any bytes as a part file, read for its thumbnail and painted.
#include "fuzz/fuzz_inputs.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    plandrax::fuzzPartPreview(data, size);
    return 0;
}
