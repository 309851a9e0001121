/*
 * Renders the wordmark's layout in a window that is never shown, once on black and once on white,
 * and works out its transparency from the difference.
 */
#include "app/wordmark/wordmark.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "shell/kit_services.h"
#include "shell/layouts.h"

namespace vesk {
namespace {

/// What was painted over black and over white gives how much of each pixel the paint covers, and in what colour.
QImage Unblend(const QImage& on_black, const QImage& on_white) {
    // Both pictures must be of one size, as only the first sets the bounds. Empty ones give a null
    // picture.
    QImage picture(on_black.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb black = on_black.pixel(x, y);
            const QRgb white = on_white.pixel(x, y);
            const int ground_seen =
                qRed(white) - qRed(black) + qGreen(white) - qGreen(black) + qBlue(white) - qBlue(black);
            // Each channel differs by 255 - alpha, so the sum is three times that, and adding 1
            // rounds it to the nearest. Half-covering red is (128,0,0) on black and (255,127,127)
            // on white: the sum is 381, 382 / 3 is 127, and alpha is 128.
            const int alpha = std::clamp(255 - (ground_seen + 1) / 3, 0, 255);
            // The colour on black is already multiplied by alpha; the limit keeps every channel
            // within alpha, as this format requires.
            picture.setPixel(x, y,
                             qRgba(std::min(qRed(black), alpha), std::min(qGreen(black), alpha),
                                   std::min(qBlue(black), alpha), alpha));
        }
    }
    return picture;
}

}  // namespace

QImage PaintWordmark(const QColor& ground) {
    QQmlEngine qml;
    qml.addImportPath(shell::kLayoutsImportPath);
    new shell::KitServices(&qml, false);
    QQmlComponent layout(&qml, shell::LayoutAddress("client/startup/Wordmark.qml"));
    const std::unique_ptr<QQuickItem> wordmark(qobject_cast<QQuickItem*>(layout.create()));
    if (!wordmark) throw std::runtime_error("the wordmark can't be made: " + layout.errorString().toStdString());

    QQuickWindow window;
    window.setColor(ground);
    // Sets the visual parent only; the unique_ptr still owns the item.
    wordmark->setParentItem(window.contentItem());
    window.resize(static_cast<int>(std::ceil(wordmark->width())), static_cast<int>(std::ceil(wordmark->height())));
    return window.grabWindow();
}

// The renderer paints only on an opaque window.
QImage DrawWordmark() {
    return Unblend(PaintWordmark(Qt::black), PaintWordmark(Qt::white));
}

}  // namespace vesk
