// Which face a text's font number selects from the drawing's font list.
#include "display/text_fonts.h"

namespace plandrax {

std::string_view faceOfFont(const FontFaces& faces, int32_t fontNumber) {
    if (fontNumber < 1 || fontNumber > FontCount || faces[fontNumber].empty()) {
        return DefaultFontFace;
    }
    return faces[fontNumber];
}

} // namespace plandrax
