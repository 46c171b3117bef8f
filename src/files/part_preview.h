// A part file read for its thumbnail, and the thumbnail drawn into a cell of the parts grid.
#pragma once

#include "files/transfer_format.h"
#include "model/figure.h"
#include "platform/host.h"
#include "platform/point.h"
#include "platform/surface.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plandrax {

// A thumbnail draws at most this many figures of its part.
inline constexpr size_t PreviewRecordLimit = 5000;
// The largest part file read for a thumbnail: more than ten thousand records of the longest
// figure text, with every group.
inline constexpr size_t PartFileMaxBytes = size_t(16) << 20;

// What a thumbnail shows of a part file.
struct PartPreview {
    int32_t result = 0; // 0 drawn, -1 the file cannot be read, -2 not a part file
    // What the user is told of this file ("ファイルが読めません" and the like), or empty.
    std::string message;
    MessageIcon messageIcon = MessageIcon::None;
    int32_t version = 0;
    std::vector<Figure> figures;
    // The box of the figures' key points.
    int32_t xmin = 0;
    int32_t xmax = 0;
    int32_t ymin = 0;
    int32_t ymax = 0;
    // The insertion point (placement field and the two bytes after it), or a frame's mark.
    int32_t placement = 0;
    int32_t placementY = 0;
    std::string name; // CP932, from the name line

    bool isFrame() const { return placement >= FramePlacementMin; }
};

// Reads a part file's bytes (any bytes: counts, lengths and groups are checked before use).
PartPreview parsePartPreview(std::string_view bytes);
// Reads the file at `path`; a file that cannot be read gives result -1 with its message.
PartPreview loadPartPreview(const std::string& path);

// The percentage at which the part fits a cell: nine tenths of its width, nine tenths of its
// height.
int32_t previewScale(const PartPreview& preview);

// Draws the thumbnail centred on `centre` (client pixels, y up, one unit a pixel): the figures,
// the insertion point as an orange square or "図枠" for a frame, and the part's name.
void paintPartPreview(Surface& surface, const PartPreview& preview, Point centre);

} // namespace plandrax
