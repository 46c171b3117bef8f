// The whole paint of a view onto an image, as its window keeps it and headless runs make it.
#pragma once

#include "display/plandrax_view.h"

#include <QImage>

namespace plandrax {

// A white image of `size` with the view's OnDraw (and its side effects) on it.
QImage paintViewImage(CPlandraxView& view, QSize size);

} // namespace plandrax
