// Fuzz target: any bytes as a FigureText, decoded and encoded again in both forms.
#include "fuzz/fuzz_inputs.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    plandrax::fuzzDecodeFigure(data, size);
    return 0;
}
