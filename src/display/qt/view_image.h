// The whole paint of a view onto an image, as its window keeps it and headless runs make it.
#pragma once

#include "display/plandrax_view.h"

#include <QImage>

namespace plandrax {

// Makes `image` a white image of `size` with the view's OnDraw (and its side effects) on it. An
// image of that size already is painted over, which spares allocating and faulting in a
// screen-sized buffer on every repaint. The figures are painted in bands of rows side by side,
// which gives the same pixels as one pass.
void paintViewImage(CPlandraxView& view, QSize size, QImage& image);

} // namespace plandrax
