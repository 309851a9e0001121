/*
 * Paints a rounded rectangle, with an optional gradient and edge, through the QPainter of Qt
 * Quick's software renderer. Plate copies its properties into a render node on each update, and
 * the node chooses how to paint when the frame is drawn. Rotated plates are painted directly under
 * their transform, and large ones directly on whole pixels. The rest are painted once into an
 * image and kept as runs, in a cache that all nodes share, to be drawn again from there.
 */
#include "shell/plate.h"

#include <QCache>
#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>

#include "shell/scene/raster.h"

namespace vesk::shell {
namespace {

// The bound itself still qualifies: 400 by 300 is kept, 401 by 300 is painted afresh each time.
constexpr qint64 kMostKeptPixels = 120'000;
constexpr qsizetype kKeptBytes = 3 << 20;

struct PlateNode final : QSGRenderNode {
    // Promises the scene graph that nothing is drawn outside rect(), so rect() must cover all that
    // render paints.
    RenderingFlags flags() const override { return BoundedRectRendering; }
    /// With room for the edges' moving to whole pixels.
    QRectF rect() const override { return area.adjusted(-1, -1, 1, 1); }
    void render(const RenderState* state) override;
    void Paint(QPainter& painter, const QRectF& outer, qreal scale) const;
    /// A plate without corners on whole pixels, as rectangles: smoothing them would change no pixel, and a smoothed
    /// outline costs its whole length under a clip of many pieces, as a sheet's gold line has under changing cards.
    void PaintSquare(QPainter& painter, const QRect& outer, int edge) const;
    /// Plates over the world are painted in every frame, and many look alike. Kept as their painted runs, so that a
    /// plate's flat middle is filled row by row rather than blended pixel by pixel.
    std::shared_ptr<const PaintedRuns> Kept(QSize size, qreal scale) const;

    QQuickWindow* window = nullptr;
    QRectF area;
    QColor color, lower_color, edge_color;
    qreal edge_width = 0;
    qreal radius = 0;
};

void PlateNode::render(const RenderState* state) {
    auto& painter = *static_cast<QPainter*>(
        window->rendererInterface()->getResource(window, QSGRendererInterface::PainterResource));
    painter.resetTransform();
    painter.setOpacity(inheritedOpacity());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QRegion& clip = *state->clipRegion();

    const QTransform transform = matrix()->toTransform();
    if (transform.isRotating()) {
        // The clip is in the window's coordinates, so it has to be set before the transform, which
        // would move it.
        painter.setClipRegion(clip);
        painter.setTransform(transform);
        return Paint(painter, area, 1);
    }
    // Straight edges fall on whole pixels, or thin lines would blur.
    const QRectF exact = transform.mapRect(area);
    // The corners are rounded, not the position and the size, so plates that share an edge still
    // meet. A plate from 10.4 to 30.6 comes to lie from 10 to 31, 21 pixels wide.
    const QRect outer = QRectF(exact.topLeft().toPoint(), exact.bottomRight().toPoint()).normalized().toRect();
    // Edge and radius are in the item's units and follow its horizontal scale, taken as positive
    // even when the item is mirrored.
    const qreal scale = std::abs(transform.m11());
    if (painter.device()->devicePixelRatio() != 1 || qint64{outer.width()} * outer.height() > kMostKeptPixels) {
        painter.setClipRegion(clip);
        return Paint(painter, outer, scale);
    }
    // A plate that rounds to no width or height has no runs, and nothing is drawn.
    if (const auto runs = Kept(outer.size(), scale)) Blitter(painter, outer, clip).Draw(outer.topLeft(), *runs);
}

std::shared_ptr<const PaintedRuns> PlateNode::Kept(QSize size, qreal scale) const {
    using Runs = std::shared_ptr<const PaintedRuns>;
    static QCache<QList<qreal>, Runs> kept(kKeptBytes);
    // An unset colour reports the same rgba as opaque black, so it gets -1, which no real colour
    // has.
    const auto code = [](const QColor& one) { return one.isValid() ? qreal(one.rgba()) : -1; };
    // Everything that Paint reads must be in the key, or plates that look different would share an
    // entry. The position is left out, so like plates in different places do share one.
    const QList<qreal> key{qreal(size.width()), qreal(size.height()), scale,           edge_width, radius,
                           code(color),         code(lower_color),    code(edge_color)};
    if (const Runs* known = kept.object(key)) return *known;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return nullptr;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    Paint(painter, image.rect(), scale);
    painter.end();
    auto runs = std::make_shared<const PaintedRuns>(image);
    // The cache may drop the entry at once if it is too large, so it gets a shared pointer of its
    // own and the caller's stays good.
    kept.insert(key, new Runs(runs), runs->Bytes());
    return runs;
}

void PlateNode::Paint(QPainter& painter, const QRectF& outer, qreal scale) const {
    painter.setRenderHint(QPainter::Antialiasing);
    // An edge is a whole number of pixels and never fades out: a width of 1 at scale 0.4 is still
    // 1 pixel.
    const qreal edge = edge_color.isValid() && edge_width > 0 ? std::max(1.0, std::round(edge_width * scale)) : 0;
    const QRectF middle = outer.adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2);
    // A stroke lies half on each side of its path, so path and radius shrink by half the edge.
    // With radius 10 and edge 2 on a plate of 30 by 12, the radius is held to 6 and the path gets
    // 5.
    const qreal corner = std::max(0.0, std::min({radius * scale, outer.width() / 2, outer.height() / 2}) - edge / 2);
    if (corner == 0 && painter.transform().type() == QTransform::TxNone && outer == QRectF(outer.toRect()))
        return PaintSquare(painter, outer.toRect(), static_cast<int>(edge));
    painter.setPen(edge > 0 ? QPen(edge_color, edge, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin) : QPen(Qt::NoPen));
    if (lower_color.isValid()) {
        QLinearGradient fill(outer.topLeft(), outer.bottomLeft());
        fill.setStops({{0, color}, {1, lower_color}});
        painter.setBrush(fill);
    } else {
        painter.setBrush(color.alpha() > 0 ? QBrush(color) : QBrush());
    }
    painter.drawRoundedRect(middle, corner, corner);
}

void PlateNode::PaintSquare(QPainter& painter, const QRect& outer, int edge) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The fill reaches under the inner half of the edge, as it does under a stroked outline.
    const int under = edge / 2;
    if (lower_color.isValid()) {
        // QRect's bottom is the last row inside, so one is added to end the gradient where Paint's
        // would.
        QLinearGradient fill(outer.topLeft(), outer.bottomLeft() + QPoint(0, 1));
        fill.setStops({{0, color}, {1, lower_color}});
        painter.fillRect(outer.adjusted(under, under, -under, -under), fill);
    } else if (color.alpha() > 0) {
        painter.fillRect(outer.adjusted(under, under, -under, -under), color);
    }
    if (edge == 0) return;
    const int width = outer.width(), height = outer.height();
    // Top and bottom take the full width and the sides only what is between, so a translucent edge
    // isn't painted twice at the corners. On a low plate the sides have no height left and are
    // passed over.
    for (const QRect& side :
         {QRect(outer.left(), outer.top(), width, edge), QRect(outer.left(), outer.bottom() + 1 - edge, width, edge),
          QRect(outer.left(), outer.top() + edge, edge, height - 2 * edge),
          QRect(outer.right() + 1 - edge, outer.top() + edge, edge, height - 2 * edge)}) {
        if (side.isValid()) painter.fillRect(side, edge_color);
    }
}

}  // namespace

Plate::Plate(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    for (const auto signal : {&Plate::colorChanged, &Plate::lookChanged, &Plate::radiusChanged}) {
        connect(this, signal, this, &QQuickItem::update);
    }
}

QSGNode* Plate::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (size().isEmpty()) {
        // A node that isn't returned is no longer the scene graph's to delete.
        delete old;
        return nullptr;
    }
    auto* node = old ? static_cast<PlateNode*>(old) : new PlateNode;
    // The GUI thread is held during this call, so the properties can be copied here; render then
    // needs only the node.
    node->window = window();
    node->area = boundingRect();
    node->color = color_;
    node->lower_color = lower_color_;
    node->edge_color = edge_color_;
    node->edge_width = edge_width_;
    node->radius = radius_;
    // The scene graph can't see that plain fields have changed and has to be told to draw the node
    // again.
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
}

void Plate::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    // A move alone reaches the node through its matrix and needs no new copy.
    if (now.size() != before.size()) update();
}

}  // namespace vesk::shell
