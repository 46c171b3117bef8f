// The installed family that draws a drawing's face name, and the glyph fonts for texts.
#include "display/qt/text_font_resolver.h"

#include "model/settings.h"
#include "platform/cp932.h"

#include <map>
#include <string>
#include <utility>

#include <QFont>
#include <QFontDatabase>

namespace plandrax {

namespace {

// Turns a CP932 face name into an installed family and then into a glyph font of a wanted cell
// height. rawFontFor asks familyForFace, which falls back on japaneseFallbackFamily, and each
// keeps its answers for the life of the process. Fonts installed later are therefore not noticed
// for names already resolved. The two maps have no lock, so their functions must not run on
// several threads at once.
bool isInstalled(const QString& family) {
    return QFontDatabase::hasFamily(family);
}

QRawFont loadRawFont(const QString& family, double pixelSize) {
    QFont font(family);
    font.setPixelSize(100);
    // Without merging, Qt does not fill in glyphs from other families.
    font.setStyleStrategy(QFont::NoFontMerging);
    QRawFont raw = QRawFont::fromFont(font);
    // Size the font so that its cell (ascent plus descent) is the wanted height.
    const double cell = raw.ascent() + raw.descent();
    if (cell > 0) {
        // The font was measured at 100 pixels, so the size scales in proportion: a cell of 125 and
        // a wanted height of 50 give 50 * 100 / 125 = 40 pixels. A font without a cell height
        // skips this, which avoids dividing by zero.
        raw.setPixelSize(pixelSize * 100 / cell);
    }
    return raw;
}

// The caches are per thread: the bands of one paint resolve their fonts side by side, and a
// glyph font is used only on the thread that made it.
thread_local std::map<std::string, QString, std::less<>> resolvedFamilies;
thread_local std::map<std::pair<std::string, int>, QRawFont> glyphFonts;

} // namespace

// The first installed candidate wins, so their order is the preference. If there is none, the
// system's general font is used, which need not have Japanese glyphs.
QString japaneseFallbackFamily() {
    static const QString family = [] {
        for (const char* candidate :
             {"IPAGothic", "IPAPGothic", "Noto Sans CJK JP", "VL Gothic", "TakaoGothic"}) {
            if (isInstalled(QString::fromLatin1(candidate))) {
                return QString::fromLatin1(candidate);
            }
        }
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

void installFaceSubstitutions() {
    const QString fallback = japaneseFallbackFamily();
    QFont::insertSubstitution(QString::fromUtf8(cp932ToUtf8(DefaultFontFace)), fallback);
    QFont::insertSubstitution(QStringLiteral("MS Gothic"), fallback);
    QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), fallback);
    QFont::insertSubstitution(QStringLiteral("ＭＳ　ゴシック"), fallback); // the boxes' spelling
}

QString familyForFace(std::string_view cp932Face) {
    if (const auto it = resolvedFamilies.find(cp932Face); it != resolvedFamilies.end()) {
        return it->second;
    }
    const QString face = QString::fromStdString(cp932ToUtf8(cp932Face));
    const QString family =
        cp932Face == DefaultFontFace || !isInstalled(face) ? japaneseFallbackFamily() : face;
    resolvedFamilies.emplace(std::string(cp932Face), family);
    return family;
}

const QRawFont& rawFontFor(std::string_view cp932Face, int cellHeight) {
    auto key = std::make_pair(std::string(cp932Face), cellHeight);
    auto it = glyphFonts.find(key);
    if (it == glyphFonts.end()) {
        it = glyphFonts.emplace(std::move(key), loadRawFont(familyForFace(cp932Face), cellHeight))
                 .first;
    }
    return it->second;
}

void releaseGlyphFonts() {
    glyphFonts.clear();
    resolvedFamilies.clear();
}

} // namespace plandrax
