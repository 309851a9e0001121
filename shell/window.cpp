/*
 * Keeps one stage of layout units fitted to whatever size the window has, and turns raw input into
 * the window's signals. A resize runs through FitStage, which sets the stage's scale and size; the
 * backdrop follows because Fill ties its size to its parent's. Presses and wheel turns come in
 * through the backdrop item, keys through the window's own handlers.
 */
#include "shell/window.h"

#include <QGuiApplication>
#include <QScreen>

namespace vesk::shell {
namespace {

constexpr QSize kLandscape(1280, 720);
constexpr QColor kInk(0x24, 0x1d, 0x1a);
/// How much of the display a new window may take.
constexpr qreal kLargestShare = 0.92;

/// Lies under everything, and so gets the presses that nothing else wants.
class Ground final : public QQuickItem {
public:
    explicit Ground(Window& window) : window_(window) { setAcceptedMouseButtons(Qt::LeftButton); }

private:
    void mousePressEvent(QMouseEvent* event) override {
        window_.EndEditing();
        emit window_.groundTapped(event->position());
    }
    void wheelEvent(QWheelEvent* event) override {
        emit window_.groundZoomed(float(event->angleDelta().y()) / int{QWheelEvent::DefaultDeltasPerStep});
    }

    Window& window_;
};

}  // namespace

void Fill(QQuickItem& item, QQuickItem& parent) {
    item.setParentItem(&parent);
    // An item that already has an owner keeps it; otherwise the parent will delete it.
    if (!item.parent()) item.setParent(&parent);
    const auto follow = [&item, &parent] { item.setSize(parent.size()); };
    // With the item as context, the connection ends when either object dies, so the captured
    // references don't outlive their objects.
    QObject::connect(&parent, &QQuickItem::widthChanged, &item, follow);
    QObject::connect(&parent, &QQuickItem::heightChanged, &item, follow);
    follow();
}

Window::Window(bool portrait)
    : design_size_(portrait ? kLandscape.transposed() : kLandscape),
      stage_(new QQuickItem(contentItem())),
      backdrop_(new Ground(*this)) {
    setTitle(QStringLiteral("Vesk"));
    setColor(kInk);
    setMinimumSize(design_size_ / 3);
    const QSize room = screen()->availableSize() * kLargestShare;
    // Offscreen keeps the design size whatever the screen reports. Elsewhere a 1000×1000 display
    // leaves 920×920, into which the landscape design shrinks to 920×517.
    const bool fits = design_size_.boundedTo(room) == design_size_ || QGuiApplication::platformName() == "offscreen";
    resize(fits ? design_size_ : design_size_.scaled(room, Qt::KeepAspectRatio));

    stage_->setTransformOrigin(QQuickItem::TopLeft);
    Fill(*backdrop_, *stage_);
    backdrop_->setZ(std::numeric_limits<qreal>::lowest());
    FitStage();
}

void Window::Present() {
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(this, &request);
}

void Window::EndEditing() {
    // Committed before the focus moves, while the input method still has the field as its target.
    QGuiApplication::inputMethod()->commit();
    stage_->forceActiveFocus();
}

void Window::resizeEvent(QResizeEvent* event) {
    QQuickWindow::resizeEvent(event);
    FitStage();
}

void Window::keyPressEvent(QKeyEvent* event) {
    QQuickWindow::keyPressEvent(event);
    // Read after the base class has delivered the key, so a key that moves the focus is judged by
    // where the focus ends up.
    const bool typing = activeFocusItem() && activeFocusItem()->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
    const bool escape = event->key() == Qt::Key_Escape;
    if (typing && escape) EndEditing();
    if ((!typing || escape) && !event->isAutoRepeat()) emit keyChanged(event->key(), true);
}

void Window::keyReleaseEvent(QKeyEvent* event) {
    QQuickWindow::keyReleaseEvent(event);
    if (!event->isAutoRepeat()) emit keyChanged(event->key(), false);
}

void Window::FitStage() {
    // An empty size would give a scale of 0, by which the stage's size is divided below.
    if (size().isEmpty()) return;
    // The smaller ratio wins, so the whole design fits and the stage grows along the other side:
    // landscape in a 1920×720 window gives min(1.5, 1) = 1 and a stage of 1920×720.
    const qreal scale = std::min(qreal(width()) / design_size_.width(), qreal(height()) / design_size_.height());
    stage_->setScale(scale);
    stage_->setSize(QSizeF(size()) / scale);
    emit stageChanged();
}

}  // namespace vesk::shell
