// The installed family that draws a drawing's face name, and the glyph fonts for texts.
#pragma once

#include <string_view>

#include <QRawFont>
#include <QString>

namespace plandrax {

// The family an installed Japanese face provides for "ＭＳ ゴシック" and for faces this
// machine lacks.
QString japaneseFallbackFamily();

// Maps "ＭＳ ゴシック" (and its half-width spelling) to the Japanese fallback for every QFont
// of the program. Safe to call more than once.
void installFaceSubstitutions();

// The installed family that draws the CP932 face name: itself when installed, else the
// Japanese fallback.
QString familyForFace(std::string_view cp932Face);

// A glyph font of the face whose ascent plus descent is `cellHeight` pixels, cached.
const QRawFont& rawFontFor(std::string_view cp932Face, int cellHeight);

// Drops the calling thread's cached fonts, which are made again when next asked for: the main
// thread's go so before the application ends.
void releaseGlyphFonts();

} // namespace plandrax
