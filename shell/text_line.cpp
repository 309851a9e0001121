/*
 * Lays out a single line of text and draws its glyphs with the software renderer's painter. A
 * change of text, font or width leads to `Measure`, which takes the whole line, and if need be a
 * shortened one, from a cache shared by all items. The paint step passes the chosen layout to a
 * node, which holds it by shared pointer, so neither a later change of the item nor an eviction
 * from the cache takes it away while it is drawn.
 */
#include "shell/text_line.h"

#include <QCache>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <QTextLayout>
#include <algorithm>

namespace vesk::shell {

struct TextLine::Shaped {
    QList<QGlyphRun> runs;
    qreal width = 0;
    qreal height = 0;
};

namespace {

/// The most characters of the texts kept laid out, a cost that a text from outside cannot raise.
constexpr int kKeptCharacters = 1 << 18;
/// Wider than any line is laid out.
constexpr qreal kUnbounded = 1e6;

/// `font_key` is the font's own, made once for the font: making it is slower than laying out a short text.
std::shared_ptr<const TextLine::Shaped> Shape(const QString& text, const QFont& font, const QString& font_key) {
    using Kept = std::shared_ptr<const TextLine::Shaped>;
    static QCache<QString, Kept> kept(kKeptCharacters);
    // The null character parts font from text, so that no two pairs run together into one key, as
    // "a" with "bc" and "ab" with "c" would.
    const QString key = font_key + QChar(0) + text;
    if (const Kept* known = kept.object(key)) return *known;
    QTextLayout layout(text, font);
    layout.setCacheEnabled(false);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    auto shaped = std::make_shared<TextLine::Shaped>();
    if (line.isValid()) {
        line.setLineWidth(kUnbounded);
        line.setPosition({0, 0});
        shaped->width = line.naturalTextWidth();
        shaped->height = line.height();
    } else {
        // Without a line the width stays 0, but the item still gets the height of its font.
        shaped->height = QFontMetricsF(font).height();
    }
    layout.endLayout();
    shaped->runs = layout.glyphRuns();
    // The cache owns the new pointer and may delete it within this call, if the key alone costs
    // more than the whole limit. Hence `shaped` is returned, not the cache's entry.
    kept.insert(key, new Kept(shaped), key.size());
    return shaped;
}

struct LineNode final : QSGRenderNode {
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return area; }
    void render(const RenderState* state) override {
        auto& painter = *static_cast<QPainter*>(
            window->rendererInterface()->getResource(window, QSGRendererInterface::PainterResource));
        painter.resetTransform();
        const QTransform transform = matrix()->toTransform();
        // A line drawn anew is all within its clip, which then costs each glyph for nothing.
        const QRegion& clip = *state->clipRegion();
        const QRect drawn = transform.mapRect(area).toAlignedRect();
        // One piece of the clip must hold the whole line: a line that spans two adjoining pieces
        // is still clipped.
        if (std::ranges::any_of(clip, [&](const QRect& piece) { return piece.contains(drawn); })) {
            painter.setClipping(false);
        } else {
            painter.setClipRegion(clip);
        }
        painter.setOpacity(inheritedOpacity());
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setTransform(transform);
        painter.setPen(color);
        for (const QGlyphRun& run : shaped->runs) painter.drawGlyphRun(origin, run);
    }

    QQuickWindow* window = nullptr;
    std::shared_ptr<const TextLine::Shaped> shaped;
    QPointF origin;
    QRectF area;
    QColor color;
};

}  // namespace

TextLine::TextLine(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &TextLine::colorChanged, this, &QQuickItem::update);
    connect(this, &TextLine::centeredChanged, this, &QQuickItem::update);
    // Fills `whole_` and `shown_` even for an empty text, so later code uses them without a null
    // check.
    Measure();
}

void TextLine::SetText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    Measure();
    emit textChanged();
}

void TextLine::SetFont(const QFont& font) {
    if (font == font_) return;
    font_ = font;
    // Must precede `Measure`, which would otherwise find or keep the layout under the former
    // font's key.
    font_key_ = font.key();
    Measure();
    emit fontChanged();
}

void TextLine::Measure() {
    whole_ = Shape(text_, font_, font_key_);
    // Where no width is set, this can resize the item and so enter `Measure` again through
    // `geometryChange`; the inner call sets the same size and goes no deeper.
    setImplicitSize(whole_->width, whole_->height);
    // Only a width set from outside cuts the text. The margin absorbs rounding: at width 100, a
    // text of 100.005 stays whole and one of 100.5 is cut.
    const bool cut = widthValid() && whole_->width > width() + 0.01;
    shown_ = cut ? Shape(QFontMetricsF(font_).elidedText(text_, Qt::ElideRight, width()), font_, font_key_) : whole_;
    if (std::exchange(truncated_, cut) != cut) emit truncatedChanged();
    update();
}

void TextLine::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    // The height only moves the line, which is centred vertically, so a change of it needs a
    // repaint but no new layout.
    if (now.width() != before.width())
        Measure();
    else if (now.size() != before.size())
        update();
}

QSGNode* TextLine::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (text_.isEmpty() || size().isEmpty()) {
        delete old;
        return nullptr;
    }
    auto* node = old ? static_cast<LineNode*>(old) : new LineNode;
    node->window = window();
    node->shaped = shown_;
    const qreal x = centered_ ? (width() - shown_->width) / 2 : 0;
    const qreal y = (height() - shown_->height) / 2;
    node->origin = {x, y};
    // One unit of margin around the text, limited to the item with the same margin: a text 60 wide
    // centred in 100 starts at 20, and its area runs from 19 to 81.
    node->area =
        QRectF(x, y, shown_->width, shown_->height).adjusted(-1, -1, 1, 1) & boundingRect().adjusted(-1, -1, 1, 1);
    node->color = color_;
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
}

}  // namespace vesk::shell
