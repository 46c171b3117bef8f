// Fuzz target: any bytes as a DXF file opened as a drawing, then written as DXF and read again.
#include "fuzz/fuzz_inputs.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    plandrax::fuzzReadDxf(data, size);
    return 0;
}
