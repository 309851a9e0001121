#pragma once

#include <QColor>
#include <QObject>
#include <QSizeF>
#include <QUrl>

namespace vesk::shell {

/// What the kit's controls ask of the shell. Layouts know it as `Shell`.
class KitServices final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool portrait MEMBER portrait_ CONSTANT)
    Q_PROPERTY(QString fontFamily READ FontFamily CONSTANT)
    Q_PROPERTY(qreal pixelRatio MEMBER pixel_ratio_ NOTIFY pixelRatioChanged)

public:
    KitServices(QObject* parent, bool portrait) : QObject(parent), portrait_(portrait) {}

    static QString FontFamily() { return QStringLiteral("LXGW WenKai"); }
    /// How many pixels of the display make one unit of a layout.
    void SetPixelRatio(qreal ratio);

    /// A label's markup for the game's rich text, in colours that can be read on ink or on paper.
    Q_INVOKABLE QString markup(const QString& rich, bool on_dark) const;
    Q_INVOKABLE QColor readable(const QColor& color, bool on_dark) const;
    Q_INVOKABLE QUrl art(const QString& key, QSizeF pixels, bool cover, bool round) const;
    Q_INVOKABLE QUrl drawing(const QString& svg, QSizeF box, QSizeF pixels) const;
    /// What the engine's named converter makes of a value.
    Q_INVOKABLE QVariant convert(const QString& converter, const QVariant& value) const;
    /// Tells the engine where a named stick stands: each axis from -1 to 1, y up.
    Q_INVOKABLE void tilt(const QString& stick, float x, float y) const;
    /// A control has been tapped and is about to act.
    Q_INVOKABLE void acknowledgeTap() { emit tapped(); }

signals:
    void pixelRatioChanged();
    void tapped();

private:
    bool portrait_;
    qreal pixel_ratio_ = 1;
};

}  // namespace vesk::shell
