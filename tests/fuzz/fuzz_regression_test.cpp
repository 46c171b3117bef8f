// Replays every input that fuzzing once broke (tests/data/fuzz/<target>/) through its target.
#include "fuzz/fuzz_inputs.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace plandrax {
namespace {

namespace fs = std::filesystem;

void replay(const std::string& target, void (*run)(const uint8_t*, size_t)) {
    const fs::path folder = fs::path(PLANDRAX_TEST_DATA) / "fuzz" / target;
    if (!fs::exists(folder)) {
        return;
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string data((std::istreambuf_iterator<char>(in)), {});
        SCOPED_TRACE(entry.path().string());
        run(reinterpret_cast<const uint8_t*>(data.data()), data.size());
    }
}

TEST(FuzzRegression, DecodeFigure) {
    replay("fuzz_decode_figure", fuzzDecodeFigure);
}

TEST(FuzzRegression, ReadDrawing) {
    replay("fuzz_read_drawing", fuzzReadDrawing);
}

TEST(FuzzRegression, ReadSettings) {
    replay("fuzz_read_settings", fuzzReadSettings);
}

TEST(FuzzRegression, ReadDxf) {
    replay("fuzz_read_dxf", fuzzReadDxf);
}

TEST(FuzzRegression, PaintFigures) {
    replay("fuzz_paint_figures", fuzzPaintFigures);
}

} // namespace
} // namespace plandrax
