// Replays every input of each fuzz target through it: the hand-made seeds (fuzz/seeds/<target>/)
// and the inputs that fuzzing once broke (tests/data/fuzz/<target>/).
#include "fuzz/fuzz_inputs.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace plandrax {
namespace {

namespace fs = std::filesystem;

// Collects the files in a target's two input folders and feeds the raw bytes of each one to that
// target's fuzz function, with one test per target. inputsOf lists the paths in sorted order, and
// replay reads them one by one and expects that no call throws. The target string is the folder
// name in both trees, so renaming a folder means changing the string here too.
std::vector<fs::path> inputsOf(const std::string& target) {
    std::vector<fs::path> inputs;
    for (const fs::path& folder : {fs::path(PLANDRAX_SOURCE_DIR) / "fuzz" / "seeds" / target,
                                   fs::path(PLANDRAX_TEST_DATA) / "fuzz" / target}) {
        // With an error code, a folder that cannot be opened gives an empty range and no
        // exception, so a target may have just one of the two folders.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            inputs.push_back(entry.path());
        }
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

void replay(const std::string& target, void (*run)(const uint8_t*, size_t)) {
    const std::vector<fs::path> inputs = inputsOf(target);
    // Without this check a misspelt target would replay nothing and still pass.
    ASSERT_FALSE(inputs.empty()) << target << " has neither seeds nor inputs to replay";
    for (const fs::path& input : inputs) {
        std::ifstream in(input, std::ios::binary);
        const std::string data((std::istreambuf_iterator<char>(in)), {});
        EXPECT_NO_THROW(run(reinterpret_cast<const uint8_t*>(data.data()), data.size()))
            << input.string();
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

TEST(FuzzRegression, ReadTransfer) {
    replay("fuzz_read_transfer", fuzzReadTransfer);
}

TEST(FuzzRegression, PaintFigures) {
    replay("fuzz_paint_figures", fuzzPaintFigures);
}

TEST(FuzzRegression, PartPreview) {
    replay("fuzz_part_preview", fuzzPartPreview);
}

} // namespace
} // namespace plandrax
