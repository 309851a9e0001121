#pragma once

#include <QFont>
#include <QQuickItem>

namespace vesk::shell {

/// Plain text on one line, cut with an ellipsis where it does not fit. The lines that it lays out are kept by their
/// text and font for every such item, so that a refilled list whose rows show names already seen lays out nothing:
/// the names on cards change together when a list is pushed anew, and a laid-out text is most of what such a change
/// costs.
class TextLine : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text_ WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY colorChanged)
    Q_PROPERTY(QFont font MEMBER font_ WRITE SetFont NOTIFY fontChanged)
    /// Centred, or from the left.
    Q_PROPERTY(bool centered MEMBER centered_ NOTIFY centeredChanged)
    /// Whether the text was cut to fit.
    Q_PROPERTY(bool truncated READ Truncated NOTIFY truncatedChanged)

public:
    explicit TextLine(QQuickItem* parent = nullptr);

    void SetText(const QString& text);
    void SetFont(const QFont& font);
    bool Truncated() const { return truncated_; }

    struct Shaped;

signals:
    void textChanged();
    void colorChanged();
    void fontChanged();
    void centeredChanged();
    void truncatedChanged();

private:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void Measure();

    QString text_;
    QColor color_ = Qt::black;
    QFont font_;
    QString font_key_ = font_.key();
    bool centered_ = false;
    bool truncated_ = false;
    std::shared_ptr<const Shaped> whole_;
    std::shared_ptr<const Shaped> shown_;
};

}  // namespace vesk::shell
