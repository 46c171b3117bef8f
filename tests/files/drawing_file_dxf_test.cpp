// Tests of reading DXF files as drawings: header values, entity section, texts and the fit.
#include "files/drawing_file.h"
#include "files/dxf_import.h"
#include "model/figure_codec.h"
#include "platform/cp932.h"
#include "tests/support/document_fixture.h"

namespace plandrax {
namespace {

// Builds DXF files as text, reads them with readDrawing and checks the resulting figures, the
// flags of the result and the messages. Small builders join group codes and values into sections,
// and the fixture's read() and slot() turn such a text into a document and decode a stored figure
// from it. Coordinates in the files are millimetres and come out as tenths, divided by the scale
// that the limits ask for. Files with $LIMMAX, files without it and files in the program's own
// form are read differently, so several tests repeat their checks for more than one header.
std::string dxfFile(std::string_view headerValues, std::string_view entities,
                    std::string_view after = "") {
    return "  0\nSECTION\n  2\nHEADER\n" + std::string(headerValues) +
           "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n" + std::string(entities) + "  0\nENDSEC\n" +
           std::string(after) + "  0\nEOF\n";
}

// 420 by 297 is too large for scale 1 and gives 2; 250 by 200 below fits at 1.
constexpr std::string_view Limits420 = "  9\n$LIMMAX\n 10\n420.0\n 20\n297.0\n";
constexpr std::string_view Limits250 = "  9\n$LIMMAX\n 10\n250.0\n 20\n200.0\n";

class DrawingFileDxfTest : public DocumentTest {
protected:
    DrawingReadResult read(std::string_view bytes) {
        // Nothing is opened at this path; the bytes are passed in, and the name turns up in the
        // messages.
        return readDrawing(*doc, bytes, "/d/plan.dxf");
    }

    Figure slot(int32_t s) {
        // A new Figure for every call, so no field can be left over from a slot decoded earlier.
        Figure f;
        decodeFigure(doc->drawing.figureTexts[static_cast<size_t>(s)], f);
        return f;
    }
};

TEST_F(DrawingFileDxfTest, LimitsThatFitKeepTheEntitiesInPlace) {
    // At scale 1 the millimetres only become tenths: 10.0 is stored as 100 and 40.0 as 400.
    const std::string line = "  0\nLINE\n  8\n0\n 10\n10.0\n 20\n20.0\n 11\n30.0\n 21\n40.0\n";
    const auto r = read(dxfFile(Limits250, line));
    EXPECT_TRUE(r.dxf);
    EXPECT_EQ(doc->sheet.scaleDenominator, 1);
    ASSERT_EQ(doc->drawing.figureCount, 1);
    EXPECT_EQ((std::array{slot(0).x1, slot(0).y1, slot(0).x2, slot(0).y2}),
              (std::array{100, 200, 300, 400}));
}

// The line ends and end-of-file mark that other programs write after the EOF line of a DXF file
// without limits are not taken for a damaged trailer.
TEST_F(DrawingFileDxfTest, BytesAfterTheEofOfAForeignFileAreIgnored) {
    const std::string file = "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  0\nENDSEC\n"
                             "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\n1\n 20\n1\n 11\n9\n"
                             " 21\n1\n  0\nENDSEC\n  0\nEOF\n\n\x1a";
    const auto r = read(file);
    EXPECT_FALSE(r.damaged);
    EXPECT_EQ(doc->drawing.figureCount, 1);
    EXPECT_TRUE(host.messages.empty());
}

// A foreign entity without a line type must not take the one of the figure decoded before it.
TEST_F(DrawingFileDxfTest, ForeignEntitiesDoNotInheritTheLineTypeOfTheFigureBefore) {
    read(dxfFile(Limits250, "  0\nLINE\n  6\nHIDDEN\n 10\n1\n 20\n1\n 11\n9\n 21\n1\n"
                            "  0\nLINE\n 10\n1\n 20\n5\n 11\n9\n 21\n5\n"));
    ASSERT_EQ(doc->drawing.figureCount, 2);
    // Slot 0 has to be decoded first. It leaves 2 in the record, and only then does the 1 of the
    // next slot show that the second figure's text carries a line type of its own.
    doc->mpara(0);
    EXPECT_EQ(doc->working.current.lineType, 2);
    doc->mpara(1); // decodes into the same working record
    EXPECT_EQ(doc->working.current.lineType, 1);
}

// At scale 2 the 400mm line is 4000 tenths halved to 2000. The second line is 0.1mm long, half a
// unit after scaling, so it is dropped and counted in the message.
TEST_F(DrawingFileDxfTest, LargerLimitsScaleAndTellTheDroppedFigures) {
    const auto r =
        read(dxfFile(Limits420, "  0\nLINE\n 10\n0\n 20\n0\n 11\n400\n 21\n0\n"
                                "  0\nLINE\n 10\n500\n 20\n100\n 11\n500.1\n 21\n100\n"));
    EXPECT_EQ(doc->sheet.scaleDenominator, 2);
    EXPECT_EQ(r.dxfDropped, 1);
    ASSERT_EQ(doc->drawing.figureCount, 1);
    EXPECT_EQ(slot(0).x2, 2000);
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"小さ過ぎて消えたアイテム 1 個"});
}

TEST_F(DrawingFileDxfTest, OnlyTheEntitySectionIsRead) {
    // Holds a LINE record on purpose: a reader that went past the entities would count a second
    // figure.
    const std::string objects = "  0\nSECTION\n  2\nOBJECTS\n  0\nDICTIONARY\n  5\nC\n"
                                "  0\nLINE\n 10\n1\n  0\nENDSEC\n";
    for (std::string_view header : {Limits250, std::string_view("  9\n$ACADVER\n  1\nAC1015\n")}) {
        // Both rounds read into the same document and expect one figure, so reading has to replace
        // the earlier figures, not add to them.
        const auto r = read(dxfFile(header, "  0\nCIRCLE\n 10\n5\n 20\n5\n 40\n2\n", objects));
        EXPECT_EQ(doc->drawing.figureCount, 1) << header;
        EXPECT_FALSE(r.damaged) << header;
        EXPECT_TRUE(host.messages.empty()) << header;
    }
}

// An entity section without its ENDSEC ends at the next SECTION: the later sections' records
// are no figures.
TEST_F(DrawingFileDxfTest, AMissingEndsecEndsTheEntitiesAtTheNextSection) {
    const std::string file = "  0\nSECTION\n  2\nHEADER\n" + std::string(Limits250) +
                             "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n"
                             "  0\nCIRCLE\n 10\n5\n 20\n5\n 40\n2\n"
                             "  0\nSECTION\n  2\nOBJECTS\n  0\nLINE\n 10\n1\n  0\nLINE\n"
                             " 10\n2\n  0\nENDSEC\n  0\nEOF\n";
    // The same file with CR LF line ends, since finding the next SECTION must not depend on the
    // kind of line end.
    std::string crlf;
    for (char c : file) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    for (const std::string& bytes : {file, crlf}) {
        doc = std::make_unique<CPlandraxDoc>(host, program);
        const auto r = read(bytes);
        EXPECT_EQ(doc->drawing.figureCount, 1);
        EXPECT_FALSE(r.damaged);
        EXPECT_TRUE(host.messages.empty());
    }
}

// A DXF file cut anywhere before its EOF line opens with the damage notice, whether its header
// gives limits (which take it past the native trailer) or not.
TEST_F(DrawingFileDxfTest, EveryCutOfADxfFileIsDamaged) {
    const std::string objects = "  0\nSECTION\n  2\nOBJECTS\n  0\nDICTIONARY\n  5\nC\n"
                                "  0\nENDSEC\n";
    const std::string entities = "  0\nLINE\n 10\n1\n 20\n1\n 11\n9\n 21\n1\n"
                                 "  0\nCIRCLE\n 10\n5\n 20\n5\n 40\n2\n";
    for (std::string_view header : {Limits420, std::string_view("  9\n$LTSCALE\n 40\n3\n"),
                                    std::string_view("  9\n$ACADVER\n  1\nAC1015\n")}) {
        const std::string file = dxfFile(header, entities, objects);
        // Searched from the back to find the closing EOF line.
        const size_t eof = file.rfind("EOF\n");
        // Begins with the empty file. The longest cut still ends in "EO", since a file that has
        // the whole word EOF is not among the cuts.
        for (size_t cut = 0; cut < eof + 3; ++cut) {
            host.messages.clear();
            doc = std::make_unique<CPlandraxDoc>(host, program);
            const auto r = read(std::string_view(file).substr(0, cut));
            ASSERT_TRUE(r.damaged) << header << cut;
            ASSERT_FALSE(host.messages.empty()) << header << cut;
            // Looks at the last message only, so a cut file may cause other notices before this
            // one.
            ASSERT_TRUE(host.messages.back().text.starts_with("/d/plan.dxf は壊れています。"));
            ASSERT_LE(doc->drawing.figureCount, 2);
        }
        // The uncut file is the counter-check: without it a reader that called every file damaged
        // would pass.
        doc = std::make_unique<CPlandraxDoc>(host, program);
        EXPECT_FALSE(read(file).damaged) << header;
    }
}

TEST_F(DrawingFileDxfTest, NativeLimitsInAHeaderStillReadTheTrailer) {
    // The length 20 is given because the bytes contain zeros, at which a string made from a plain
    // literal would end.
    const std::string trailer("\xff\xff\xff\xff\x74\x0b\x00\x00\x34\x08\x00\x00\x00\x00\x00\x00"
                              "\x07\x00\x00\x00",
                              20);
    // With limits of 270 by 210 the scale comes from the bytes after the EOF line, not from the
    // limits as in the tests with foreign headers.
    read(dxfFile("  9\n$LTSCALE\n 40\n1.0\n  9\n$LIMMAX\n 10\n270.0\n 20\n210.0\n",
                 "  0\nLINE\n 10\n1\n") +
         trailer);
    EXPECT_EQ(doc->sheet.scaleDenominator, 7);
}

TEST_F(DrawingFileDxfTest, TextsOfOtherCodePagesBecomeCp932) {
    // The same word in three forms: UTF-8, which DXF uses in files as new as AC1032; \U+ escapes
    // of four hex digits in a file with a western code page; and CP932 bytes in a file that names
    // that page. All must end up as CP932 in the slot, which is why the check converts back to
    // UTF-8.
    const struct {
        const char* header;
        std::string text;
    } cases[] = {
        {"  9\n$ACADVER\n  1\nAC1032\n", "平面図"},
        {"  9\n$ACADVER\n  1\nAC1015\n  9\n$DWGCODEPAGE\n  3\nANSI_1252\n",
         "\\U+5E73\\U+9762\\U+56F3"},
        {"  9\n$ACADVER\n  1\nAC1009\n  9\n$DWGCODEPAGE\n  3\nANSI_932\n", utf8ToCp932("平面図")},
    };
    for (const auto& c : cases) {
        read(dxfFile(c.header, "  0\nTEXT\n 10\n1\n 20\n1\n 40\n3\n  1\n" + c.text + "\n"));
        ASSERT_EQ(doc->drawing.figureCount, 1);
        EXPECT_EQ(cp932ToUtf8(slot(0).text), "平面図") << c.header;
    }
}

TEST_F(DrawingFileDxfTest, NativeTextsAreKeptByteForByte) {
    // Has no HEADER section. The escape stays an escape and the lone byte e5, no complete
    // character, is neither converted nor dropped; even the single blank before the 0 is kept.
    const std::string file = "0\nSECTION\n  2\nENTITIES\n 0\nTEXT\n1\n\\U+5E73\xe5\n  0\nENDSEC\n"
                             "  0\nEOF\n";
    read(file);
    EXPECT_EQ(doc->drawing.figureTexts[0], " 0\nTEXT\n1\n\\U+5E73\xe5\n");
}

// A polyline becomes its segments, however many vertices it has; only a closed one of four
// vertices without bulges stays a box (with the hatch pattern of its group 70).
TEST_F(DrawingFileDxfTest, PolylinesBecomeTheirSegmentsAndAClosedFourCornerOneABox) {
    // Open, so 200 vertices give 199 segments, in slots 0 to 198. The closed octagon adds eight,
    // in 199 to 206, and the box takes slot 207.
    std::string longLine = "  0\nLWPOLYLINE\n 70\n0\n";
    for (int i = 0; i < 200; ++i) {
        longLine += " 10\n" + std::to_string(i) + ".0\n 20\n" + std::to_string(i % 7) + ".0\n";
    }
    std::string octagon = "  0\nLWPOLYLINE\n 90\n8\n 70\n1\n";
    for (int i = 1; i <= 8; ++i) {
        octagon += " 10\n" + std::to_string(10 * i) + "\n 20\n" + std::to_string(5 * i) + "\n";
    }
    const std::string box = "  0\nLWPOLYLINE\n 70\n1\n 10\n1\n 20\n1\n 10\n9\n 20\n1\n"
                            " 10\n9\n 20\n5\n 10\n1\n 20\n5\n";
    read(dxfFile(Limits250, longLine + octagon + box));
    ASSERT_EQ(doc->drawing.figureCount, 199 + 8 + 1);
    for (int32_t s = 0; s < 199 + 8; ++s) {
        ASSERT_EQ(slot(s).kind, KindLine) << s;
    }
    // The last segment joins vertices 198 and 199, whose heights are 198 % 7 = 2 and 199 % 7 = 3,
    // thus 20 and 30 in tenths.
    EXPECT_EQ((std::array{slot(198).x1, slot(198).y1, slot(198).x2, slot(198).y2}),
              (std::array{1980, 20, 1990, 30}));
    // The octagon closes from its eighth vertex back to its first.
    EXPECT_EQ((std::array{slot(206).x1, slot(206).y1, slot(206).x2, slot(206).y2}),
              (std::array{800, 400, 100, 50}));
    const Figure b = slot(207);
    EXPECT_EQ(b.kind, KindLwPolyline);
    EXPECT_EQ(b.pattern, 1);
    EXPECT_EQ((std::array{b.x1, b.y1, b.x2, b.y2, b.x3, b.y3, b.x4, b.y4}),
              (std::array{10, 10, 90, 10, 90, 50, 10, 50}));
}

// A BLOCKS section of the given blocks: name and entity texts.
std::string blocksSection(const std::vector<std::pair<std::string, std::string>>& blocks) {
    // Blocks are written in the order given, each with its base point at 0, 0, so an insert moves
    // the contents by exactly its own position.
    std::string out = "  0\nSECTION\n  2\nBLOCKS\n";
    for (const auto& [name, entities] : blocks) {
        out += "  0\nBLOCK\n  2\n" + name + "\n 10\n0\n 20\n0\n" + entities + "  0\nENDBLK\n";
    }
    return out + "  0\nENDSEC\n";
}

// The last argument adds further groups to the INSERT record, such as the row and column counts of
// an array.
std::string insertOf(const std::string& name, int x = 0, int y = 0, std::string_view more = "") {
    return "  0\nINSERT\n  2\n" + name + "\n 10\n" + std::to_string(x) + "\n 20\n" +
           std::to_string(y) + "\n" + std::string(more);
}

// A file whose BLOCKS section comes before its entities, as DXF files have it.
std::string dxfWithBlocks(const std::string& blocks, const std::string& entities) {
    // The header has a version but no limits, so these files read as foreign DXF.
    return "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  0\nENDSEC\n" + blocks +
           "  0\nSECTION\n  2\nENTITIES\n" + entities + "  0\nENDSEC\n  0\nEOF\n";
}

const std::string ShortLine = "  0\nLINE\n 10\n0\n 20\n0\n 11\n1\n 21\n0\n";

// "B0", "B1" and so on: the names of nested blocks.
std::string blockName(int i) {
    std::string name = "B";
    name += std::to_string(i);
    return name;
}

TEST_F(DrawingFileDxfTest, BlocksNestedTooDeeplyAreRefusedWithAMessage) {
    std::vector<std::pair<std::string, std::string>> blocks;
    for (int i = 0; i < 70; ++i) {
        blocks.push_back({blockName(i), ShortLine + (i < 69 ? insertOf(blockName(i + 1)) : "")});
    }
    const auto r = read(dxfWithBlocks(blocksSection(blocks), insertOf("B0")));
    EXPECT_EQ(doc->drawing.figureCount, 64); // the lines of the first 64 levels
    EXPECT_EQ(r.notImported, (DxfNotImported{{"INSERT", 1}}));
    EXPECT_EQ(host.messageTexts(),
              std::vector<std::string>{"読み込めなかった図形: INSERT 1 個\nブロックの入れ子が64段を"
                                       "超えるので、その先は読み込みませんでした。"});
}

// Three levels of a hundred inserts would explode into a million figures: the explosion stops
// at its bound, the figure table takes what it holds and the rest is told.
TEST_F(DrawingFileDxfTest, AnExplosionBeyondItsBoundStopsWithAMessage) {
    // B holds 100 lines, C 100 inserts of B and A 100 inserts of C, which makes 100 * 100 * 100
    // figures in full.
    std::string hundredLines, hundredOfB, hundredOfC;
    for (int i = 0; i < 100; ++i) {
        hundredLines += ShortLine;
        hundredOfB += insertOf("B", i, 0);
        hundredOfC += insertOf("C", 0, i);
    }
    const auto r = read(dxfWithBlocks(
        blocksSection({{"B", hundredLines}, {"C", hundredOfB}, {"A", hundredOfC}}), insertOf("A")));
    EXPECT_EQ(doc->drawing.figureCount, PLOTMAX);
    // Two limits work one after the other: the explosion stops at DxfMaxShapes, 200000, and the
    // table takes PLOTMAX, 10000, of those. The remaining 190000 are the overflow, and each limit
    // has its own message.
    EXPECT_EQ(r.overflowFigures, int32_t(DxfMaxShapes) - PLOTMAX);
    const std::vector<std::string> texts = host.messageTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "図形が10000個を超えています。超えた 190000 個は読み込みませんでした。");
    EXPECT_EQ(texts[1], "ブロックを展開した図形が多過ぎるので(200000個まで)、それから先は読み込み"
                        "ませんでした。");
    // A MINSERT array of a billion cells is refused at once.
    host.messages.clear();
    // A new document, so that the count of 0 below cannot be mixed up with the full table of the
    // first part.
    doc = std::make_unique<CPlandraxDoc>(host, program);
    read(dxfWithBlocks(blocksSection({{"B", ShortLine}}),
                       insertOf("B", 0, 0, " 70\n100000\n 71\n10000\n 44\n1\n 45\n1\n")));
    EXPECT_EQ(doc->drawing.figureCount, 0);
    EXPECT_EQ(host.messageTexts().size(), 1u);
}

// Each insert is a group while the group table has room; the figures of later ones stay loose.
TEST_F(DrawingFileDxfTest, InsertsBeyondTheGroupTableStayLoose) {
    std::string inserts;
    for (int i = 0; i < GroupMax + 5; ++i) {
        // Steps 250 inserts along x and then one up in y, so no two lines lie on each other.
        inserts += insertOf("B", i % 250, i / 250);
    }
    read(dxfWithBlocks(blocksSection({{"B", ShortLine}}), inserts));
    EXPECT_EQ(doc->drawing.figureCount, GroupMax + 5);
    // One more than GroupMax because number 0 is counted too; it stands for figures without a
    // group. Inserts therefore get 1 to GroupMax, and slot GroupMax - 1 holds the last grouped
    // figure.
    EXPECT_EQ(doc->drawing.groupCount, GroupMax + 1);
    EXPECT_EQ(doc->drawing.slotGroup[GroupMax - 1], GroupMax);
    EXPECT_EQ(doc->drawing.slotGroup[GroupMax], 0);
    EXPECT_EQ(
        host.messageTexts(),
        std::vector<std::string>{"グループが多過ぎます。グループは999個までしか作れません。"});
}

TEST_F(DrawingFileDxfTest, BinaryDxfIsRefused) {
    // The length is passed because the signature is followed by zero bytes that would otherwise
    // end the string early.
    const auto r = read(std::string("AutoCAD Binary DXF\r\n\x1a\0\0\0SECTION", 31));
    EXPECT_TRUE(r.refused);
    EXPECT_EQ(doc->drawing.figureCount, 0);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              "/d/plan.dxf はバイナリ形式のDXFファイルなので読み込めません。\n"
              "テキスト形式(ASCII)のDXFファイルで保存し直してから開いて下さい。");
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Stop);
}

TEST_F(DrawingFileDxfTest, OurOwnExportReadsBack) {
    place(line(100, 200, 300, 200));
    place(box(500, 500, 100));
    const std::string file = writeDrawing(*doc, ".DXF");
    auto other = std::make_unique<CPlandraxDoc>(host, program);
    const auto r = readDrawing(*other, file, "/d/out.dxf");
    // Our own file is not treated as foreign DXF in spite of its name, so the coordinates return
    // unscaled.
    EXPECT_FALSE(r.dxf);
    EXPECT_FALSE(r.damaged);
    // The line is one figure and the box comes back as four.
    ASSERT_EQ(other->drawing.figureCount, 5);
    Figure f;
    decodeFigure(other->drawing.figureTexts[0], f);
    EXPECT_EQ((std::array{int32_t(f.kind), f.x1, f.y1, f.x2, f.y2}),
              (std::array{1, 100, 200, 300, 200}));
}

} // namespace
} // namespace plandrax
