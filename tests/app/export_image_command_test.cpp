// Tests of the headless picture and page exports.
#include "app/command_line.h"
#include "tests/support/scratch_folder.h"

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/resource.h>

#include <QImage>

namespace plandrax {
namespace {

namespace fs = std::filesystem;

const std::string fixture = std::string(PLANDRAX_TEST_DATA) + "/display/every_kind.plc";

int run(std::vector<std::string> args, std::string* errors = nullptr) {
    std::ostringstream out, err;
    const auto code = runHeadlessCommand(args, out, err);
    if (errors) {
        *errors = err.str();
    }
    return code.value_or(-1);
}

struct ExportImage : ::testing::Test {
    ScratchFolder folder{"export-image"};
    fs::path scratch(const std::string& name) const { return folder / name; }
};

TEST_F(ExportImage, PngOfTheWholeSheetAtTheAskedResolution) {
    const fs::path png = scratch("every_kind.png");
    ASSERT_EQ(run({"--export-png", fixture, png.string(), "--dpi", "254"}), 0);
    QImage image(QString::fromStdString(png.string()));
    ASSERT_FALSE(image.isNull());
    // A3 landscape at one pixel per 0.1 mm, plus the closing pixel of the border.
    EXPECT_EQ(image.width(), 4201);
    EXPECT_EQ(image.height(), 2971);
    EXPECT_NEAR(image.dotsPerMeterX(), 10000, 1);
    // The 100 mm line from sheet (300, 2800) to (1300, 2800).
    const int row = 2970 - 2800;
    EXPECT_LT(qGray(image.pixel(800, row)), 128);
    EXPECT_EQ(qGray(image.pixel(800, row - 10)), 255);
    EXPECT_EQ(image.pixel(0, 1000), qRgb(0, 255, 255)); // the sheet border
}

TEST_F(ExportImage, DefaultResolutionIs96) {
    const fs::path png = scratch("every_kind_96.png");
    ASSERT_EQ(run({"--export-png", fixture, png.string()}), 0);
    EXPECT_EQ(QImage(QString::fromStdString(png.string())).width(), 1589);
}

TEST_F(ExportImage, PdfIsOneA3LandscapePage) {
    const fs::path pdf = scratch("every_kind.pdf");
    ASSERT_EQ(run({"--export-pdf", fixture, pdf.string()}), 0);
    std::ifstream in(pdf, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_TRUE(bytes.starts_with("%PDF-"));
    EXPECT_NE(bytes.find("/MediaBox [0 0 1191.000000 842.000000]"), std::string::npos); // points
    EXPECT_NE(bytes.find("/Count 1"), std::string::npos);
}

// A disk that holds only part of the output: the export fails naming the cause with exit 1, the
// old file stays as it was, and nothing is left beside it or in the private folder.
TEST_F(ExportImage, AFullDiskKeepsTheOldFile) {
    const fs::path dir = scratch("full-disk");
    fs::remove_all(dir);
    fs::create_directories(dir / "cache");
    ::setenv("XDG_CACHE_HOME", (dir / "cache").c_str(), 1);
    for (const std::string format : {"pdf", "png"}) {
        SCOPED_TRACE(format);
        const fs::path out = dir / ("old." + format);
        std::ofstream(out) << "old";
        // The file size limit stands in for a full disk: writes beyond it fail with EFBIG.
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        const rlimit small{4096, saved.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &small);
        std::string errors;
        const int code = run({"--export-" + format, fixture, out.string()}, &errors);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        EXPECT_EQ(code, 1);
        EXPECT_NE(errors.find(out.string()), std::string::npos) << errors;
        EXPECT_NE(errors.find(std::strerror(EFBIG)), std::string::npos) << errors;
        std::ifstream in(out);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "old");
    }
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        files += entry.is_regular_file() ? 1 : 0;
    }
    EXPECT_EQ(files, 2u);
    ::unsetenv("XDG_CACHE_HOME");
}

TEST_F(ExportImage, BadArgumentsAndFiles) {
    std::string errors;
    EXPECT_EQ(run({"--export-png", fixture}, &errors), 2);
    EXPECT_EQ(run({"--export-png", fixture, "out.png", "--dpi", "0"}, &errors), 2);
    EXPECT_NE(errors.find("--dpi"), std::string::npos);
    EXPECT_EQ(run({"--export-pdf", fixture}, &errors), 2);
    fs::remove(scratch("x.pdf"));
    EXPECT_EQ(run({"--export-pdf", "/no/such/drawing.plc", scratch("x.pdf").string()}, &errors), 1);
    EXPECT_NE(errors.find("drawing.plc"), std::string::npos);
    EXPECT_FALSE(fs::exists(scratch("x.pdf")));
    EXPECT_EQ(run({"--export-png", fixture, "/no/such/folder/out.png"}, &errors), 1);
    EXPECT_NE(errors.find("out.png"), std::string::npos);
}

} // namespace
} // namespace plandrax
