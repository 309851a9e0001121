/*
 * Draws the marks that go with a scene's figures: text labels with or without a speech bubble,
 * status bars and soft shadows. Each is worked out round an anchor at (0, 0), y down, and
 * rasterised at its final pixel size. A label goes through the most steps: its text becomes glyph
 * outlines at a fixed layout size, a bubble is fitted round them if wanted, and both are scaled
 * together while painting.
 */
#include "shell/scene/marks.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include "shell/kit_services.h"

namespace vesk::shell {
namespace {

constexpr QColor kInk(0x24, 0x1d, 0x1a);
constexpr qsizetype kLongestLabel = 200;
/// Text is laid out at this size and then scaled, so that it breaks at the same places in every window.
constexpr int kLayoutSize = 48;
constexpr qreal kLineHeight = 58;
constexpr qreal kOutline = 10;
constexpr qreal kBoldness = 1.2;
constexpr qreal kBubblePadding = 20;
constexpr qreal kBubbleTail = 18;
constexpr QSizeF kShadowRadii(1.55, 0.55);

/// Centred lines whose last one ends at y = 0.
QPainterPath Outlines(const QString& text, qreal width) {
    QFont font(KitServices::FontFamily());
    font.setPixelSize(kLayoutSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Cut before layout, so a longer text ends after 200 UTF-16 units. The layout breaks lines at
    // a line separator, not at '\n'.
    QTextLayout layout(text.left(kLongestLabel).replace('\n', QChar::LineSeparator), font);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides where the next line starts, so it is set before another is created.
        line.setLineWidth(width);
        line.setPosition({-width / 2, line.lineNumber() * kLineHeight});
    }
    layout.endLayout();

    QPainterPath path;
    // Where glyph contours overlap they stay solid; the odd-even rule would leave holes there.
    path.setFillRule(Qt::WindingFill);
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> places = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            path.addPath(run.rawFont().pathForGlyph(glyphs[i]).translated(places[i]));
        }
    }
    // Two lines start at 0 and 58 and are moved up by 116, to -116 and -58.
    return path.translated(0, -layout.lineCount() * kLineHeight);
}

QPainterPath BubbleAround(const QRectF& text) {
    const QRectF box = text + QMarginsF(kBubblePadding, kBubblePadding, kBubblePadding, kBubblePadding);
    QPainterPath bubble, tail;
    bubble.addRoundedRect(box, kBubblePadding, kBubblePadding);
    // The tip is the anchor itself. The base lies 1 inside the box, so that the union merges both
    // into one outline.
    tail.addPolygon(QList<QPointF>{{-kBubbleTail, box.bottom() - 1}, {0, 0}, {kBubbleTail, box.bottom() - 1}});
    return bubble | tail;
}

QPen RoundPen(const QColor& color, qreal width) {
    return {color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

}  // namespace

// The composer caches the result by the label's text, sizes, colours and unit: any other field
// read here must join that key. FontSize must be above zero, as it divides.
Raster DrawLabel(const TextLabel& label, qreal unit) {
    QPainterPath text = Outlines(QString::fromStdString(label.Text), label.MaxWidth / label.FontSize * kLayoutSize);
    if (text.isEmpty()) return {};
    QPainterPath bubble;
    if (label.Bubble) {
        text.translate(0, -text.boundingRect().bottom() - kBubblePadding - kBubbleTail);
        bubble = BubbleAround(text.boundingRect());
    }
    const QRectF bounds =
        (text.boundingRect() | bubble.boundingRect()) + QMarginsF(kOutline, kOutline, kOutline, kOutline);
    // With a FontSize of 0.5, a MaxWidth of 4 is laid out 384 wide; at a unit of 96 the scale is
    // 1, giving 384 pixels, or 4 units.
    const qreal scale = label.FontSize * unit / kLayoutSize;
    // The tint's alpha is left out, since the composer applies it to the whole blit.
    const QColor color(label.Tint.r, label.Tint.g, label.Tint.b);

    return Rasterise(QTransform::fromScale(scale, scale).mapRect(bounds), [&](QPainter& painter) {
        painter.scale(scale, scale);
        if (label.Bubble) {
            painter.fillPath(bubble, ToQt(*label.Bubble));
            painter.strokePath(bubble, RoundPen(kInk, kOutline / 3));
        } else {
            // Stroked before the letters are filled, which then cover the inner half of the
            // outline.
            painter.strokePath(text, RoundPen(kInk, kOutline));
        }
        painter.setPen(RoundPen(color, kBoldness));
        painter.setBrush(color);
        painter.drawPath(text);
    });
}

// At 60 by 12 pixels the rim is 2 and the gauge 56 by 8, so a `fill` of 0.5 makes it 28 wide.
Raster DrawBar(QSizeF pixels, qreal fill, Color color) {
    const QRectF track(QPointF(-pixels.width() / 2, -pixels.height() / 2).toPoint(), pixels);
    return Rasterise(track, [&](QPainter& painter) {
        const qreal rim = std::max(std::round(pixels.height() / 6), 1.0);
        QRectF gauge = track.adjusted(rim, rim, -rim, -rim);
        gauge.setWidth(gauge.width() * fill);
        QLinearGradient sheen(gauge.topLeft(), gauge.bottomLeft());
        sheen.setStops({{0, QColor(color.r, color.g, color.b).lighter(130)}, {1, QColor(color.r, color.g, color.b)}});
        painter.setPen(Qt::NoPen);
        painter.setBrush(kInk);
        painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);
        painter.setBrush(sheen);
        if (fill > 0) painter.drawRoundedRect(gauge, gauge.height() / 2, gauge.height() / 2);
    });
}

Raster DrawShadow(qreal unit) {
    const QSizeF radii = kShadowRadii * unit;
    return Rasterise({QPointF(-radii.width(), -radii.height()), radii * 2}, [&](QPainter& painter) {
        QRadialGradient shade({0, 0}, 1);
        shade.setStops({{0.45, QColor(0x24, 0x1d, 0x1a, 76)}, {1, QColor(0x24, 0x1d, 0x1a, 0)}});
        painter.scale(radii.width(), radii.height());
        // The gradient's circle of radius 1 is stretched into an ellipse by the scale; beyond it
        // the last, clear stop goes on, so the corners stay empty.
        painter.fillRect(QRectF(-1, -1, 2, 2), shade);
    });
}

}  // namespace vesk::shell
