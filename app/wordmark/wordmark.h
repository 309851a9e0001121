#pragma once

#include <QColor>
#include <QImage>

namespace vesk {

// Both need a QGuiApplication and the shell's `Prepare`, and throw if the layout can't be made.

/// The title's wordmark as the game's own layout paints it at one pixel a unit, on a ground of one colour.
QImage PaintWordmark(const QColor& ground);

/// The wordmark on nothing: what it covers of each pixel, and in what colour.
QImage DrawWordmark();

}  // namespace vesk
