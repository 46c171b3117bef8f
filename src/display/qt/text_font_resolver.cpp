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

bool isInstalled(const QString& family) {
    return QFontDatabase::hasFamily(family);
}

QRawFont loadRawFont(const QString& family, double pixelSize) {
    QFont font(family);
    font.setPixelSize(100);
    font.setStyleStrategy(QFont::NoFontMerging);
    QRawFont raw = QRawFont::fromFont(font);
    // Size the font so that its cell (ascent plus descent) is the wanted height.
    const double cell = raw.ascent() + raw.descent();
    if (cell > 0) {
        raw.setPixelSize(pixelSize * 100 / cell);
    }
    return raw;
}

} // namespace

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

// The caches are per thread: the bands of one paint resolve their fonts side by side, and a
// glyph font is used only on the thread that made it.
QString familyForFace(std::string_view cp932Face) {
    thread_local std::map<std::string, QString, std::less<>> resolved;
    if (const auto it = resolved.find(cp932Face); it != resolved.end()) {
        return it->second;
    }
    const QString face = QString::fromStdString(cp932ToUtf8(cp932Face));
    const QString family =
        cp932Face == DefaultFontFace || !isInstalled(face) ? japaneseFallbackFamily() : face;
    resolved.emplace(std::string(cp932Face), family);
    return family;
}

const QRawFont& rawFontFor(std::string_view cp932Face, int cellHeight) {
    thread_local std::map<std::pair<std::string, int>, QRawFont> fonts;
    auto key = std::make_pair(std::string(cp932Face), cellHeight);
    auto it = fonts.find(key);
    if (it == fonts.end()) {
        it = fonts.emplace(std::move(key), loadRawFont(familyForFace(cp932Face), cellHeight)).first;
    }
    return it->second;
}

} // namespace plandrax
