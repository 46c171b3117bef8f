// What each fuzz target does with one input; shared by the fuzz programs and by the tests that
// replay the inputs fuzzing once broke.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace plandrax {

// Thrown by a target when the input breaks one of the properties it checks.
struct FuzzPropertyBroken : std::logic_error {
    using std::logic_error::logic_error;
};

// Decodes the bytes as a FigureText and encodes the record in both forms, checking that the
// stored form stays below the FigureText limit and is stable under decoding and encoding.
void fuzzDecodeFigure(const uint8_t* data, size_t size);

// Reads the bytes as a drawing file, checking that a native file's table holds no more than its
// bytes do and every text stays below the FigureText limit; a native drawing written and read
// again must hold the same figures in the same groups, and be written the same.
void fuzzReadDrawing(const uint8_t* data, size_t size);

// Reads the bytes as a transfer file into a drawing that the size of the input may fill close
// to its figure or group limit, checking that every figure, member and group number stays in
// its table; the pasted selection written again and read into a new drawing must give the same
// figure texts in the same groups, and an undo must take the whole paste away.
void fuzzReadTransfer(const uint8_t* data, size_t size);

// Reads the bytes as a settings file over the defaults.
void fuzzReadSettings(const uint8_t* data, size_t size);

// Reads the bytes as a drawing file, as they are and behind DXF headers that select a text
// encoding and a fit to the sheet; writes each result in DXF form and reads that again. Every
// figure text must stay below the FigureText limit.
void fuzzReadDxf(const uint8_t* data, size_t size);

// Reads the bytes as a drawing file, selects its first figures and paints the whole view onto a
// recording surface, tracing the coverage map beside it; the size of the input chooses the zoom
// and between screen and printer.
void fuzzPaintFigures(const uint8_t* data, size_t size);

// Reads the bytes as a part file's thumbnail and paints it into a grid cell of a recording
// surface, checking that at most PreviewRecordLimit figures are kept and the scale fits 0..100.
void fuzzPartPreview(const uint8_t* data, size_t size);

} // namespace plandrax
