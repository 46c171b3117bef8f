// The clipboard commands: texts pasted as text figures, pastes into the entry box, the file
// list before the text, and the picture of a copy.
#include "interaction/clipboard_commands.h"
#include "interaction/text_entry.h"
#include "model/figure_codec.h"
#include "platform/cp932.h"
#include "tests/support/document_fixture.h"

namespace plandrax {
namespace {

// Runs the paste and copy commands on the scripted host's clipboard, then checks the document's
// selection and figures and the messages and pictures the host recorded. Pasted lines become
// selected text figures, unless an open text entry or a file list takes the paste. The open entry
// is held through program and not by the view, so TearDown closes it.
class ClipboardCommandsTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        view = std::make_unique<CPlandraxView>(*doc, host, 3);
        doc->viewState.zoom = 100;
        // The line spacing expected below, 35 units a line, comes from this height.
        doc->attributes.currentTextHeight = 35;
    }
    void TearDown() override { setOpenTextEntry(program, nullptr); }

    // The texts of the selection, in UTF-8.
    std::vector<std::string> selectedTexts() const {
        // Reads the figures as stored in the drawing, through the slot of each selected one. The
        // stored text is CP932 while the expected strings are UTF-8, hence the conversion.
        std::vector<std::string> texts;
        for (int32_t i = 0; i < doc->working.selectionCount; ++i) {
            Figure f;
            decodeFigure(doc->drawing.figureTexts[doc->working.selection[i].slot], f);
            texts.push_back(cp932ToUtf8(f.text));
        }
        return texts;
    }

    static constexpr Extent client{800, 600};
    std::unique_ptr<CPlandraxView> view;
};

TEST_F(ClipboardCommandsTest, EachLineOfATextBecomesATextFigure) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // A line break ends a line and does not start another, so "\n" gives one empty line and a
    // trailing break adds none. An empty line in the middle is kept, and the tab after "a" becomes
    // three spaces.
    const Case cases[] = {
        {"first\r\nsecond\r\n", {"first", "second"}},
        {"a\tb\n\nlast", {"a   b", "", "last"}},
        {"\n", {""}},
        {"漢字\r\n", {"漢字"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        // The empty text pastes nothing, so a selection left from the case before would be taken
        // for its result.
        doc->clearSelection();
        host.clipboard = {true, c.text, {}};
        pasteCommand(*view, client, false);
        EXPECT_EQ(selectedTexts(), c.lines) << c.text;
        for (int32_t i = 1; i < doc->working.selectionCount; ++i) {
            // Lines run downwards from the first: the second lies 35 lower, the third 70, all at
            // the same x.
            EXPECT_EQ(doc->working.selection[i].y1, doc->working.selection[0].y1 - 35 * i);
            EXPECT_EQ(doc->working.selection[i].x1, doc->working.selection[0].x1);
        }
    }
}

TEST_F(ClipboardCommandsTest, ATextOfTooManyLinesIsCutWithAMessage) {
    std::string text;
    for (int i = 0; i < 10005; ++i) {
        text += std::to_string(i) + "\n";
    }
    host.clipboard = {true, text, {}};
    pasteCommand(*view, client, false);
    EXPECT_EQ(doc->working.selectionCount, PastedLinesMax);
    EXPECT_EQ(doc->drawing.figureCount, PastedLinesMax);
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{TooManyLinesMessage});
}

TEST_F(ClipboardCommandsTest, WhileTypingThePasteGoesIntoTheEntryBoxOnly) {
    auto box = std::make_unique<PlainTextEntry>(PixelRect{});
    // The box is handed over by the move below, so a plain pointer is kept to read the entry
    // afterwards. It is valid until TearDown.
    PlainTextEntry* entry = box.get();
    entry->cp932 = "x";
    setOpenTextEntry(program, std::move(box));
    host.clipboard = {true, "pasted\r\nnot this", {}};
    pasteCommand(*view, client, false);
    // The text is added after the "x" and stops at the first line break.
    EXPECT_EQ(entry->cp932, "xpasted");
    EXPECT_EQ(doc->drawing.figureCount, 0);
}

TEST_F(ClipboardCommandsTest, AFileListWinsOverItsPathAsText) {
    // The path does not exist, so the message shows that the file list was tried, and the figure
    // count shows that the text was not pasted as well.
    host.clipboard = {true, "/nowhere/part.plb", {"/nowhere/part.plb"}};
    pasteCommand(*view, client, false);
    EXPECT_EQ(doc->drawing.figureCount, 0);
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"テンポラリファイルが読めません"});
}

TEST_F(ClipboardCommandsTest, ACopyPutsAPictureOfTheSelectionOnly) {
    place(line(100, 100, 300, 100));
    const int32_t slot = place(box(1000, 1000, 200));
    select({slot});
    copyCommand(*view);
    ASSERT_EQ(host.pictures.size(), 1u);
    // The box and a margin of 20 on each side, at two pixels a sheet unit.
    EXPECT_EQ(host.pictures[0].width, 481);
    // (200 + 2 * 20) * 2 + 1 = 481. Had the unselected line at 100, 100 counted, the picture would
    // be far larger.
    EXPECT_EQ(host.pictures[0].height, 481);
    EXPECT_EQ(host.pictures[0].drawCalls, 1u);
    EXPECT_FALSE(host.clipboard.text);
    doc->clearSelection();
    // With nothing selected a copy adds no picture.
    copyCommand(*view);
    EXPECT_EQ(host.pictures.size(), 1u);
}

} // namespace
} // namespace plandrax
