// Tests of the conversion of foreign DXF texts into CP932.
#include "files/dxf_text_encoding.h"
#include "platform/cp932.h"

#include <gtest/gtest.h>

namespace plandrax {
namespace {

DxfHeader header(std::string version, std::string codePage) {
    DxfHeader h;
    h.pairCount = 10; // a file with a HEADER section
    h.acadVersion = std::move(version);
    h.codePage = std::move(codePage);
    return h;
}

// The raw byte C4 in the group 8 value stands in both the input and the expected entity. Under
// ANSI_1251 it would convert to Д, so an equal result also proves that groups other than 1 pass
// through byte for byte.
std::string textEntity(std::string_view value) {
    return "  0\nTEXT\n  8\n\xC4\n  1\n" + std::string(value) + "\n 10\n1.0\n";
}

struct Case {
    const char* name;
    const char* version;
    const char* codePage;
    std::string in;  // value of group 1 in the file
    std::string out; // UTF-8 of the CP932 text we keep
};

TEST(DxfTextEncoding, GroupOneValuesBecomeCp932) {
    // 表 is 95 5C in CP932, so "表U+5E73" contains the bytes of an escape; only a scan that steps
    // over double-byte characters leaves it alone. An escape for U+000A must stay text because a
    // real line feed would split the value and shift the code and value lines after it.
    const Case cases[] = {
        {"Shift-JIS stays", "AC1009", "ANSI_932", utf8ToCp932("平面図"), "平面図"},
        {"old spelling of the Japanese code page", "AC1012", "dos932", utf8ToCp932("図"), "図"},
        {"no code page: taken as Shift-JIS", "AC1015", "", utf8ToCp932("図"), "図"},
        {"UTF-8 from AC1021 on", "AC1021", "ANSI_1252", "平面図 A-1", "平面図 A-1"},
        {"UTF-8 in R2018", "AC1032", "ANSI_932", "縮尺 1/50", "縮尺 1/50"},
        {"escapes in ANSI_1252", "AC1009", "ANSI_1252", "\\U+5e73\\U+9762\\U+56F3 abc",
         "平面図 abc"},
        {"control characters stay escapes", "AC1009", "ANSI_1252", "a\\U+000A62\\U+0000",
         "a\\U+000A62\\U+0000"},
        {"escape next to code page text", "AC1015", "ANSI_1251", "\xC4\\U+56F3", "Д図"},
        {"cp1252 letters outside CP932", "AC1015", "ANSI_1252", "caf\xE9 \xB1", "caf? ±"},
        {"broken escape kept", "AC1015", "ANSI_1252", "\\U+12G4 \\U+12", "\\U+12G4 \\U+12"},
        {"unknown code page kept", "AC1015", "ANSI_9999", utf8ToCp932("図"), "図"},
        {"backslash as second byte starts no escape", "AC1009", "ANSI_932",
         utf8ToCp932("表") + "U+5E73", "表U+5E73"},
        {"escape after a double-byte character", "AC1009", "ANSI_932",
         utf8ToCp932("表") + "\\U+5E73", "表平"},
        {"escape in a Chinese code page", "AC1015", "ANSI_936", "\xB1\xED\\U+5E73", "表平"},
    };
    for (const Case& c : cases) {
        std::string entity = textEntity(c.in);
        convertEntityTexts(entity, dxfTextEncoding(header(c.version, c.codePage)));
        // The literals here are UTF-8, so the expectation is encoded to CP932 before the bytes are
        // compared.
        EXPECT_EQ(entity, textEntity(utf8ToCp932(c.out))) << c.name;
    }
}

TEST(DxfTextEncoding, NativeDrawingsAreNotConverted) {
    DxfHeader native;
    native.pairCount = 1; // "0 SECTION" before "2 ENTITIES"
    const DxfTextEncoding e = dxfTextEncoding(native);
    // An empty fromCode together with unicodeEscapes off means no conversion, so even a
    // well-formed escape stays as typed.
    EXPECT_TRUE(e.fromCode.empty());
    EXPECT_FALSE(e.unicodeEscapes);
    std::string entity = textEntity("\\U+56F3");
    convertEntityTexts(entity, e);
    EXPECT_EQ(entity, textEntity("\\U+56F3"));
}

TEST(DxfTextEncoding, EveryTextGroupOfAnEntityIsConverted) {
    // C3 A9 is é in UTF-8, one character that CP932 lacks, so two bytes shrink to one "?". The
    // second group 1 must still be found after the first has changed the entity's length.
    std::string entity = "  0\nDIMENSION\n  1\n\xC3\xA9\n  1\nx\xC3\xA9y\n";
    convertEntityTexts(entity, dxfTextEncoding(header("AC1027", "")));
    EXPECT_EQ(entity, "  0\nDIMENSION\n  1\n?\n  1\nx?y\n");
}

TEST(DxfTextEncoding, CodePageNames) {
    // An empty result covers both the CP932 names, whose texts already have the wanted encoding,
    // and names that are not understood. In both cases the bytes are kept, as the conversion cases
    // above show.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"ANSI_1252", "CP1252"}, {"ansi_1256", "CP1256"}, {"DOS850", "CP850"},
        {"ANSI_932", ""},        {"DOS932", ""},          {"ISO8859-5", "ISO-8859-5"},
        {"KSC5601", "CP949"},    {"BIG5", "BIG5"},        {"ANSI_", ""},
        {"ANSI_12x", ""},        {"nonsense", ""},
    };
    for (auto [name, iconvName] : cases) {
        EXPECT_EQ(iconvCodePage(name), iconvName) << name;
    }
}

} // namespace
} // namespace plandrax
