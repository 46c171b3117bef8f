// Fuzz target: any bytes as a drawing file, its figures painted and traced into the map.
#include "fuzz/fuzz_inputs.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    plandrax::fuzzPaintFigures(data, size);
    return 0;
}
