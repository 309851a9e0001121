#pragma once

#include <QQuickItem>
#include <QQuickWindow>

namespace vesk::shell {

/// The game's window. All that it shows stands on a stage that is measured in layout units: 1280×720 or 720×1280, and
/// longer on one side when the window's shape asks for it.
class Window final : public QQuickWindow {
    Q_OBJECT

public:
    explicit Window(bool portrait);

    QQuickItem& Stage() { return *stage_; }
    /// Under all views, and as large as the stage: the place for the scene.
    QQuickItem& Backdrop() { return *backdrop_; }
    qreal PixelRatio() const { return stage_->scale() * devicePixelRatio(); }

    /// Lays out and paints what has changed, now. A window that can't be seen is left as it is.
    void Present();
    /// Ends the editing of a text field, with what the input method has composed so far.
    void EndEditing();

signals:
    void stageChanged();
    /// A press that no control has taken, in layout units.
    void groundTapped(QPointF position);
    void groundZoomed(float notches);
    /// A key that no text field has taken.
    void keyChanged(int key, bool down);

private:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void FitStage();

    QSize design_size_;
    QQuickItem* stage_;
    QQuickItem* backdrop_;
};

/// Makes `item` a child of `parent` that always has its size.
void Fill(QQuickItem& item, QQuickItem& parent);

}  // namespace vesk::shell
