// One printed page of a drawing at true size, on a printer or a PDF writer.
#pragma once

#include "display/plandrax_view.h"

#include <QPagedPaintDevice>

class QPrinter;

namespace plandrax {

// Forces the device's page to the drawing's paper size and orientation, whole page, no margins.
void setPrintedPage(QPagedPaintDevice& device, int32_t paperKind);

// Paints the drawing of `shown` on the device's page as it is printed: one sheet unit 0.1 mm,
// no border, grid or marks, with the view's options. False when the page could not be begun.
bool paintPrintedPage(QPagedPaintDevice& device, const CPlandraxView& shown);

// Prints the drawing of `shown` on the page of `printer`. A print to a file is written to a
// scratch file first, which replaces the chosen file only once the page is whole; a failure is
// told through the view's host and leaves the chosen file as it was.
void printDrawing(QPrinter& printer, const CPlandraxView& shown);

} // namespace plandrax
