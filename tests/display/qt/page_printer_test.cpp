// Tests of the printed page: printing to a PDF file through QPrinter gives the true-size page of
// the PDF export.
#include "app/command_line.h"
#include "display/qt/page_printer.h"
#include "shell/headless_document.h"
#include "tests/support/scratch_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include <QImage>
#include <QPrinter>

namespace plandrax {
namespace {

namespace fs = std::filesystem;

const std::string fixture = std::string(PLANDRAX_TEST_DATA) + "/display/every_kind.plc";

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The page rendered by poppler at one pixel per 0.1 mm.
QImage rendered(const fs::path& pdf) {
    const fs::path stem = pdf.parent_path() / (pdf.stem().string() + "-page");
    const std::string command =
        "pdftoppm -r 254 -gray -singlefile '" + pdf.string() + "' '" + stem.string() + "'";
    if (std::system(command.c_str()) != 0) {
        return {};
    }
    return QImage(QString::fromStdString(stem.string() + ".pgm"));
}

TEST(PagePrinter, APrintedPdfIsTheTrueSizePageOfTheExport) {
    std::ostringstream err;
    const auto opened = openHeadless(fixture, err);
    ASSERT_TRUE(opened->result);
    CPlandraxDoc& doc = *opened->doc;
    doc.viewState.viewReady = 1;
    const ScratchFolder folder("print");
    const fs::path printed = folder / "printed.pdf";
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(printed.string()));
        setPrintedPage(printer, doc.sheet.paperKind);
        ASSERT_TRUE(paintPrintedPage(printer, CPlandraxView(doc, opened->host)));
    }
    EXPECT_NE(bytesOf(printed).find("/MediaBox [0 0 1191.000000 842.000000]"), std::string::npos);

    const fs::path exported = folder / "exported.pdf";
    std::ostringstream out;
    ASSERT_EQ(runHeadlessCommand({"--export-pdf", fixture, exported.string()}, out, err), 0);

    const QImage page = rendered(printed);
    ASSERT_FALSE(page.isNull()) << "pdftoppm could not render the page";
    // 420 x 297 mm, the page's size in whole points rounded up to pixels.
    EXPECT_EQ(page.width(), 4202);
    EXPECT_EQ(page.height(), 2971);
    // The 100 mm line from sheet (300, 2800) to (1300, 2800): 1000 pixels long.
    const int row = 2970 - 2800;
    EXPECT_LT(qGray(page.pixel(300 + 5, row)), 128);
    EXPECT_LT(qGray(page.pixel(1300 - 5, row)), 128);
    EXPECT_EQ(qGray(page.pixel(1300 + 15, row)), 255);
    EXPECT_EQ(qGray(page.pixel(800, row - 10)), 255);
    EXPECT_EQ(page, rendered(exported));
}

// A print to a file replaces the chosen file only with a whole page; a file the print cannot
// replace is kept as it was and the failure is told.
TEST(PagePrinter, PrintingToAFileGoesThroughTheSafeSave) {
    std::ostringstream err;
    const auto opened = openHeadless(fixture, err);
    ASSERT_TRUE(opened->result);
    CPlandraxDoc& doc = *opened->doc;
    doc.viewState.viewReady = 1;
    const ScratchFolder folder("print");
    const fs::path target = folder / "chosen.pdf";
    { std::ofstream(target, std::ios::binary) << "old"; }
    const auto printTo = [&](const fs::path& file) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(file.string()));
        printDrawing(printer, CPlandraxView(doc, opened->host));
        EXPECT_EQ(printer.outputFileName().toStdString(), file.string());
    };
    printTo(target);
    EXPECT_TRUE(opened->host.messages.empty());
    const std::string printed = bytesOf(target);
    EXPECT_TRUE(printed.starts_with("%PDF"));
    EXPECT_NE(printed.find("/MediaBox [0 0 1191.000000 842.000000]"), std::string::npos);

    fs::permissions(target, fs::perms::owner_read);
    printTo(target);
    ASSERT_EQ(opened->host.messages.size(), 1u);
    EXPECT_TRUE(opened->host.messages[0].text.starts_with("印刷を " + target.string()));
    EXPECT_EQ(bytesOf(target), printed);
    fs::permissions(target, fs::perms::owner_all);

    printTo(folder / "missing" / "chosen.pdf");
    ASSERT_EQ(opened->host.messages.size(), 2u);
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

} // namespace
} // namespace plandrax
