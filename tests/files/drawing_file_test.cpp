// Tests of the drawing file: exact layout, round trips, renumbering and damaged files.
#include "files/drawing_file.h"
#include "tests/support/document_fixture.h"

#include <numeric>

namespace plandrax {
namespace {

// Lowest byte first, as the drawing file stores its integers: 2970 is 0x0B9A and gives 9A 0B 00
// 00. The cast to uint32_t comes before the shift so that negative values work too; -1 gives four
// FF bytes.
std::string int32Bytes(std::initializer_list<int32_t> values) {
    std::string out;
    for (int32_t v : values) {
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
        }
    }
    return out;
}

// Adds helpers that write the fixture's document and read the bytes into a second one. lastResult
// belongs to the latest reread only, so a test must look at it before it reads again.
class DrawingFileTest : public DocumentTest {
protected:
    // A second document that reads `bytes`.
    std::unique_ptr<CPlandraxDoc> reread(std::string_view bytes,
                                         std::string_view name = "/d/drawing.plc") {
        // The second document shares host and program with the first. That is why tests find the
        // reader's messages in host.messages, and why a setting changed before the call takes
        // effect in the document read.
        auto other = std::make_unique<CPlandraxDoc>(host, program);
        lastResult = readDrawing(*other, bytes, name);
        return other;
    }

    Figure text(std::string s) {
        Figure f;
        f.kind = KindText;
        f.pattern = 1;
        f.size = 32;
        f.lineType = 8;
        f.text = std::move(s);
        return f;
    }

    // Selections add up over several selectById calls, so the selection is emptied at the end; the
    // next helper or test step then starts with nothing selected.
    void remove(int32_t slot) {
        doc->selectById(slot);
        doc->deleteSelection();
        doc->clearSelection();
    }

    std::vector<int32_t> members(const CPlandraxDoc& d, int32_t g) {
        return memberValues(d.drawing.groupMembers[g]);
    }

    DrawingReadResult lastResult;
};

// Pins the whole byte sequence: entities up to EOF, then the binary group list and sheet values,
// then text lines for fonts, dimension attributes and background. A change of order or spacing
// fails here even where writer and reader still agree with each other.
TEST_F(DrawingFileTest, NativeLayoutExactly) {
    const int32_t a = place(line(0, 0, 100, 0));
    // The group list stores a byte length, not a member count: this one member, slot 0, takes the
    // two bytes 01 01 after the length 2. The name line follows, and a length of -1 ends the list.
    group({a});
    doc->drawing.groupNames[1] = "part";
    doc->sheet.bgShown = 1;
    doc->sheet.bgPath = "/img/plan.png";
    // The B lines do not follow the order of this initializer. The second value, 40, is the top
    // and goes out as B4, while the last value, 20, goes out as B2.
    doc->sheet.bgRect = {10, 40, 30, 20};
    doc->sheet.bgRotation = 1;
    doc->sheet.bgPale = 1;
    doc->attributes.dimEndDots = 2;
    const std::string expected = "0\nSECTION\n  2\nENTITIES\n" + doc->drawing.figureTexts[a] +
                                 "  0\nENDSEC\n  0\nEOF\n" + int32Bytes({2}) + "\x01\x01" +
                                 "part\n" + int32Bytes({-1, 2970, 2100, 0, 1}) + "F01 " +
                                 DefaultFontFace + "\nDY 2\nDS 0\nDH 20\n" +
                                 "B0 /img/plan.png\nB1 10\nB2 20\nB3 30\nB4 40\nB5 1\nB6 1\n";
    // Cleared first, so that the check after the write shows that writeDrawing itself leaves the
    // document marked as modified.
    doc->setModified(false);
    EXPECT_EQ(writeDrawing(*doc, "x.plc"), expected);
    EXPECT_TRUE(doc->isModified());
}

TEST_F(DrawingFileTest, RoundTripPacksTheTableAndKeepsTextsByteForByte) {
    placeLines(6);
    place(box(10, 10, 50));
    // These two texts equal the words that close a section and the file. As values of a text
    // entity they must not end the reading.
    place(text("EOF"));
    place(text("ENDSEC"));
    const int32_t inner = group({3, 5});
    // Slot 3 already belongs to group 1, so this group takes in the whole of group 1 as one
    // member. Its list holds slot 0, GroupIdBase + 1 and slot 7.
    group({0, 3, 7});
    remove(4);
    remove(1);
    doc->drawing.fontFaces[2] = "IPAGothic";
    doc->attributes.dimTextGap = 15;
    doc->sheet.scaleDenominator = 50;
    auto back = reread(writeDrawing(*doc, "a.plc"));
    ASSERT_EQ(back->drawing.figureCount, 7);
    // The old slots that survive, in order; the position in this array is the new slot. Without 1
    // and 4, slot 2 becomes 1, 3 becomes 2, 5 becomes 3 and 7 becomes 5.
    const int32_t kept[] = {0, 2, 3, 5, 6, 7, 8};
    for (int32_t p = 0; p < 7; ++p) {
        EXPECT_EQ(back->drawing.figureTexts[p], doc->drawing.figureTexts[kept[p]]) << p;
    }
    // Group 2 (0, 3, 7 after 4 was deleted) lived; group 1 (3, 5) too.
    EXPECT_EQ(doc->drawing.groupState[inner], 0);
    // Group numbers start at 1, so the count is one more than the groups held: 3 for two groups,
    // and 1 for a drawing without groups.
    ASSERT_EQ(back->drawing.groupCount, 3);
    EXPECT_EQ(members(*back, 1), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(members(*back, 2), (std::vector<int32_t>{0, GroupIdBase + 1, 5}));
    // New slot 3 is old slot 5, a direct member of group 1. slotGroup names the outermost group,
    // hence 2.
    EXPECT_EQ(back->drawing.slotGroup[3], 2);
    EXPECT_EQ(back->drawing.slotGroup[1], 0);
    EXPECT_EQ(back->drawing.fontFaces[2], "IPAGothic");
    EXPECT_EQ(back->attributes.dimTextGap, 15);
    EXPECT_EQ(back->sheet.scaleDenominator, 50);
    EXPECT_EQ(back->viewState.guideText, "/d/drawing.plc を開きました。");
    EXPECT_FALSE(lastResult.damaged);
    // Writing, reading and writing again must give the same bytes. The two names differ, which
    // also shows that a native file does not contain its own name.
    EXPECT_EQ(writeDrawing(*back, "b.plc"),
              writeDrawing(*reread(writeDrawing(*back, "b.plc")), "c.plc"));
}

TEST_F(DrawingFileTest, GroupsWithADeletedSlotBetweenTheirMembers) {
    placeLines(6);
    const int32_t g = group({3, 5});
    // Slot 4 lies inside the span of the group but is no member of it. The group stays live, and
    // only its second member moves down, from 5 to 4.
    remove(4);
    ASSERT_EQ(doc->drawing.groupState[g], 0);
    auto back = reread(writeDrawing(*doc, "a.plc"));
    EXPECT_EQ(members(*back, 1), (std::vector<int32_t>{3, 4}));
}

// An entity the decoder does not know is kept as an empty text, which writes nothing: the
// members after it must still name their own figures when the file is read back.
TEST_F(DrawingFileTest, EmptyTextsTakeNoPlaceInTheRenumbering) {
    placeLines(4);
    // Slot 1 stays in the table but gives the file no entity. Slots 2 and 3 are therefore the
    // second and third entities there, and the group must name them as 1 and 2.
    doc->drawing.figureTexts[1].clear();
    const int32_t g = group({2, 3});
    auto back = reread(writeDrawing(*doc, "a.plc"));
    ASSERT_EQ(back->drawing.figureCount, 3);
    EXPECT_EQ(members(*back, 1), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(back->drawing.figureTexts[1], doc->drawing.figureTexts[2]);
    EXPECT_EQ(back->drawing.figureTexts[2], doc->drawing.figureTexts[3]);
    EXPECT_EQ(g, 1);
}

TEST_F(DrawingFileTest, DissolvedGroupsAreLeftOutAndTheLiveOnesRenumbered) {
    placeLines(3);
    group({0});
    group({1});
    const int32_t live = group({2});
    doc->selectById(0);
    doc->selectById(1);
    // Both selected groups, 1 and 2, are dissolved in one call. Group 3 is then the only live one
    // and is written as the first, so it reads back as number 1 while its slot stays 2.
    doc->ungroupSelection();
    doc->clearSelection();
    ASSERT_EQ(live, 3);
    auto back = reread(writeDrawing(*doc, "a.plc"));
    EXPECT_EQ(back->drawing.groupCount, 2);
    EXPECT_EQ(members(*back, 1), std::vector<int32_t>{2});
    EXPECT_EQ(back->drawing.slotGroup[2], 1);
}

TEST_F(DrawingFileTest, OneFontLineWithoutFurtherFonts) {
    const std::string file = writeDrawing(*doc, "a.plc");
    // The 1 is the scale denominator, the last integer before the text lines. Matching it together
    // with F01 and DY shows that nothing stands between them.
    EXPECT_NE(file.find(int32Bytes({1}) + "F01 " + DefaultFontFace + "\nDY 0\n"),
              std::string::npos);
    EXPECT_EQ(file.find("F02"), std::string::npos);
}

TEST_F(DrawingFileTest, AFileEndingAtEofOpensWithTheNewSheet) {
    // Must be set before the reread. The file stops at EOF and has no sheet values, so the width
    // of 4200 checked below can only come from this setting.
    program.Settings[SetPaperKind] = 2;
    const std::string file = "0\nSECTION\n  2\nENTITIES\n"
                             " 0\nLINE\n10\n1.0\n  0\nENDSEC\n  0\nEOF\n";
    auto back = reread(file);
    EXPECT_EQ(back->drawing.figureCount, 1);
    EXPECT_EQ(back->drawing.figureTexts[0], " 0\nLINE\n10\n1.0\n");
    EXPECT_EQ(back->sheet.sheetWidth, 4200);
    EXPECT_EQ(back->drawing.groupCount, 1);
    EXPECT_FALSE(lastResult.damaged);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(DrawingFileTest, CarriageReturnsAreDropped) {
    auto back = reread("0\r\nSECTION\r\n  2\r\nENTITIES\r\n 0\r\nLINE\r\n62\r\n   3\r\n"
                       "  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
    ASSERT_EQ(back->drawing.figureCount, 1);
    // Only the CRs are gone; the blanks that pad the code lines and the colour value stay as they
    // were in the file.
    EXPECT_EQ(back->drawing.figureTexts[0], " 0\nLINE\n62\n   3\n");
}

TEST_F(DrawingFileTest, AFullTableRoundTrips) {
    for (int32_t s = 0; s < PLOTMAX; ++s) {
        doc->drawing.figureTexts[s] = " 0\nLINE\n10\n" + std::to_string(s) + "\n";
        doc->drawing.slotGroup[s] = 0;
    }
    // The loop fills the table directly, past the usual placing of figures, so the count has to be
    // set by hand before the last slot can be grouped.
    doc->drawing.figureCount = PLOTMAX;
    group({PLOTMAX - 1});
    auto back = reread(writeDrawing(*doc, "a.plc"));
    EXPECT_EQ(back->drawing.figureCount, PLOTMAX);
    EXPECT_EQ(back->drawing.figureTexts[PLOTMAX - 1], doc->drawing.figureTexts[PLOTMAX - 1]);
    EXPECT_EQ(back->drawing.slotGroup[PLOTMAX - 1], 1);
    EXPECT_EQ(lastResult.overflowFigures, 0);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(DrawingFileTest, EntitiesBeyondTheTableAreCountedAndTold) {
    std::string file = "0\nSECTION\n  2\nENTITIES\n";
    for (int32_t s = 0; s < PLOTMAX + 2; ++s) {
        file += " 0\nLINE\n";
    }
    file += "  0\nENDSEC\n  0\nEOF\n";
    auto back = reread(file);
    EXPECT_EQ(back->drawing.figureCount, PLOTMAX);
    // The two entities past the end are counted but not stored, and the user gets one message for
    // the whole file, not one for each entity.
    EXPECT_EQ(lastResult.overflowFigures, 2);
    EXPECT_EQ(host.messages.size(), 1u);
}

TEST_F(DrawingFileTest, DxfNamesWriteTheDxfForm) {
    for (const char* name : {"a.dxf", "B.DXF", "c.Dxf"}) {
        EXPECT_TRUE(isDxfName(name)) << name;
    }
    for (const char* name : {"a.plc", "dxf", "a.dxf~~", ""}) {
        EXPECT_FALSE(isDxfName(name)) << name;
    }
    place(line(0, 0, 100, 0));
    const int32_t d = place([] {
        Figure f;
        f.kind = KindDimension;
        f.text = "#";
        return f;
    }());
    group({0, d});
    // The extension is matched without regard to case, so this name selects the DXF form. In that
    // form the dimension must not appear as a DIMENSION entity.
    const std::string file = writeDrawing(*doc, "out.DxF");
    // The HEADER names the version and the Japanese code page before the document's tables.
    EXPECT_TRUE(file.starts_with("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n  9\n"
                                 "$DWGCODEPAGE\n  3\nANSI_932\n  0\nENDSEC\n" +
                                 doc->drawing.dxfHeader +
                                 "0\nSECTION\n  2\nENTITIES\n 0\nLINE\n5\n"));
    EXPECT_TRUE(file.ends_with("  0\nENDSEC\n  0\nEOF\n"));
    EXPECT_EQ(file.find("DIMENSION"), std::string::npos);
}

TEST_F(DrawingFileTest, DxfHeaderValuesMarkADxfFile) {
    const struct {
        std::string header;
        bool dxf;
    } cases[] = {
        {"  9\n$LTSCALE\n 40\n2.5\n", true},
        {"  9\n$LIMMAX\n 10\n420.0\n 20\n297.0\n", true},
        {"  9\n$LTSCALE\n 40\n1.0\n  9\n$LIMMAX\n 10\n270.0\n 20\n210.0\n", false},
        {"", false},
    };
    for (const auto& c : cases) {
        // The trailer's last integer, 7, is a scale denominator that differs from the 2 a fit
        // gives here, so the check below shows which of the two sources set the scale.
        const std::string file = "  0\nSECTION\n  2\nHEADER\n" + c.header +
                                 "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\n1\n"
                                 "  0\nENDSEC\n  0\nEOF\n" +
                                 int32Bytes({-1, 2970, 2100, 0, 7});
        auto back = reread(file);
        EXPECT_EQ(lastResult.dxf, c.dxf) << c.header;
        EXPECT_EQ(back->drawing.figureCount, 1);
        // A DXF file is fitted to the sheet (the first rung of the ladder for one line); the
        // trailer after EOF is read only without such limits.
        EXPECT_EQ(back->sheet.scaleDenominator, c.dxf ? 2 : 7) << c.header;
    }
}

// A valid file with the given trailer after the group list's end.
std::string fileWithTrailer(const std::string& groups, const std::string& lines) {
    // The text up to EOF is 58 bytes long. With no groups, the end mark -1 stands at 58, the width
    // at 62, the height at 66, the paper kind at 70 and the scale at 74. The cases that cut or
    // replace at byte 70 depend on these offsets, so a change to the entities here must move them
    // too.
    return "0\nSECTION\n  2\nENTITIES\n 0\nLINE\n 0\nLINE\n  0\nENDSEC\n  0\nEOF\n" + groups +
           int32Bytes({-1, 2970, 2100, 0, 1}) + lines;
}

TEST_F(DrawingFileTest, DamagedFilesStopAtTheDamageAndSaySo) {
    std::string thousandGroups;
    for (int i = 0; i < 1000; ++i) {
        // Each group is a length of 2, the two bytes of slot 0 and an empty name line. The groups
        // that fit are kept when the table is full, which leaves the count at GroupMax + 1.
        thousandGroups += int32Bytes({2}) + "\x01\x01\n";
    }
    const struct {
        const char* what;
        std::string file;
        int32_t groupCount;
        // Damage after EOF leaves both lines in place, hence the default. The last case breaks off
        // inside the second LINE, and since no further code 0 closes that entity, only the first
        // one counts.
        int32_t figureCount = 2;
    } cases[] = {
        {"member list of 1999 bytes", fileWithTrailer(int32Bytes({1999}), ""), 1},
        {"group 1000", fileWithTrailer(thousandGroups, ""), GroupMax + 1},
        {"font 21", fileWithTrailer("", "F21 face\n"), 1},
        {"font 0", fileWithTrailer("", "F00 face\n"), 1},
        {"cut in the sheet", fileWithTrailer("", "").substr(0, 70), 1},
        {"paper kind 9", fileWithTrailer("", "").replace(70, 4, int32Bytes({9})), 1},
        {"cut in the entities", "0\nSECTION\n  2\nENTITIES\n 0\nLINE\n 0\nLINE\n", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The host outlives the cases, so old messages must go before the check for exactly one
        // message.
        host.messages.clear();
        auto back = reread(c.file, "/d/bad.plc");
        EXPECT_TRUE(lastResult.damaged);
        EXPECT_EQ(back->drawing.figureCount, c.figureCount);
        EXPECT_EQ(back->drawing.groupCount, c.groupCount);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_TRUE(host.messages[0].text.starts_with("/d/bad.plc は壊れています。"));
    }
}

// Pairs outside an entity (after an ENDSEC, or before the first code 0 line) are no figure: a
// save would write them after the figure before, and reading again would join the two.
TEST_F(DrawingFileTest, PairsOutsideAnEntityAreNoFigure) {
    // The pair 5/A stands before the first entity, and 8/B and 10/2 stand after an ENDSEC, so all
    // three are dropped. The first ENDSEC does not end the reading: the CIRCLE after it still
    // becomes a figure.
    const std::string file = "0\nSECTION\n  2\nENTITIES\n  5\nA\n  0\nLINE\n 10\n1\n"
                             "  0\nENDSEC\n  8\nB\n 10\n2\n  0\nCIRCLE\n 40\n3\n"
                             "  0\nENDSEC\n  0\nEOF\n";
    auto back = reread(file);
    ASSERT_EQ(back->drawing.figureCount, 2);
    EXPECT_EQ(back->drawing.figureTexts[0], "  0\nLINE\n 10\n1\n");
    EXPECT_EQ(back->drawing.figureTexts[1], "  0\nCIRCLE\n 40\n3\n");
    auto again = reread(writeDrawing(*back, "a.plc"));
    EXPECT_EQ(again->drawing.figureCount, 2);
}

TEST_F(DrawingFileTest, LongFaceNamesAreCut) {
    auto back =
        reread(fileWithTrailer("", "F02 " + std::string(40, 'x') + "\nDH 33\nB0 p\nB4 9\n"));
    // The 40 characters are cut to 29, and the rest of the line is skipped, so that the DH line
    // after it is still read.
    EXPECT_EQ(back->drawing.fontFaces[2], std::string(29, 'x'));
    EXPECT_EQ(back->attributes.dimTextHeight, 33);
    // No line of the file holds this flag by itself; the presence of B0 with a path switches the
    // background on.
    EXPECT_EQ(back->sheet.bgShown, 1);
    EXPECT_EQ(back->sheet.bgPath, "p");
    EXPECT_EQ(back->sheet.bgRect.top, 9);
}

TEST_F(DrawingFileTest, EveryCutOfAValidFileReadsSafely) {
    placeLines(3);
    // Each character here takes more than one byte, so some of the cuts below fall inside a
    // character.
    place(text("文字"));
    group({0, 1});
    group({2, 3});
    doc->sheet.bgShown = 1;
    doc->sheet.bgPath = "bg.png";
    const std::string file = writeDrawing(*doc, "a.plc");
    for (size_t cut = 0; cut <= file.size(); ++cut) {
        auto back = reread(std::string_view(file).substr(0, cut));
        size_t held = 0;
        for (int32_t s = 0; s < back->drawing.figureCount; ++s) {
            // A code line cut before its digits reads as code 0 and ends an entity early.
            held += back->drawing.figureTexts[s].size();
            ASSERT_TRUE(doc->drawing.figureTexts[s].starts_with(back->drawing.figureTexts[s]))
                << cut;
        }
        ASSERT_LE(held, cut);
        ASSERT_LE(back->drawing.figureCount, 4);
        ASSERT_LE(back->drawing.groupCount, 3);
        // The search finds the line break before EOF, and adding 4 gives the length of a prefix
        // that ends right after the letters EOF. Any shorter prefix must be reported as damaged; a
        // longer one may or may not be.
        ASSERT_TRUE(lastResult.damaged || cut >= file.find("\nEOF\n") + 4) << cut;
    }
}

} // namespace
} // namespace plandrax
