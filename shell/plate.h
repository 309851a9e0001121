#pragma once

#include <QQuickItem>

namespace vesk::shell {

/// A rounded rectangle that is sharp at any size of the window. The renderer's own is drawn from corners made for
/// one scale, and at any other it comes out jagged and seamed.
class Plate : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY colorChanged)
    /// If set, the fill turns to this towards the bottom.
    Q_PROPERTY(QColor lowerColor MEMBER lower_color_ NOTIFY lookChanged)
    /// A line along the inside of the edge, if set.
    Q_PROPERTY(QColor edgeColor MEMBER edge_color_ NOTIFY lookChanged)
    Q_PROPERTY(qreal edgeWidth MEMBER edge_width_ NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY radiusChanged)

public:
    explicit Plate(QQuickItem* parent = nullptr);

signals:
    void colorChanged();
    void lookChanged();
    void radiusChanged();

private:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

    QColor color_ = Qt::transparent;
    QColor lower_color_;
    QColor edge_color_;
    qreal edge_width_ = 1;
    qreal radius_ = 0;
};

}  // namespace vesk::shell
