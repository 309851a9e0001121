#pragma once

#include <QQmlEngine>
#include <QQuickItem>
#include <QVariantAnimation>
#include <set>
#include <typeindex>

#include "engine/views/view.h"

namespace vesk::shell {

class Bridge;
class ObjectLink;
class Window;

/// Holds one view's layout, as large as the stage. The layout knows it as `view`.
class ViewItem final : public QQuickItem {
    Q_OBJECT
    /// From 0 (hidden) to 1 (shown).
    Q_PROPERTY(qreal presence READ opacity NOTIFY presenceChanged)
    Q_PROPERTY(bool viewLayer READ IsViewLayer CONSTANT)

public:
    ViewItem(UiView& view, Window& window);
    ~ViewItem() override;

    void Build(QQmlComponent& layout, Bridge& bridge);
    /// Frees the layouts of the views that are gone.
    void DropDestroyed();
    /// Catches up with the view's state.
    void Follow();
    UiView* View() const { return view_; }
    /// The layout's root, if it is a panel.
    QQuickItem* Panel() const;

    Q_INVOKABLE void close();

signals:
    void presenceChanged();

private:
    static bool IsViewLayer() { return true; }
    bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;

    Handle<UiView> view_;
    std::shared_ptr<const Owner> view_model_;
    /// The layout's `vm`, held while the view is hidden.
    std::unique_ptr<ObjectLink> link_;
    Window& window_;
    QQuickItem* root_ = nullptr;
    ViewState state_ = ViewState::Hidden;
    QVariantAnimation fade_;
};

/// Builds each view's layout when it is first shown, stacks them, and frees them with their views.
class ViewStack final : public Owner {
public:
    ViewStack(Window& window, QQmlEngine& qml, Bridge& bridge);

    /// Frees the layouts of the views that are gone.
    void DropDestroyed();
    /// Catches up with the views that have changed.
    void Synchronize();
    /// Escape: does what the foremost panel's close button does, or else leaves it to the engine.
    void Back();

private:
    void Follow(UiView& view);

    Window& window_;
    QQmlEngine& qml_;
    Bridge& bridge_;
    std::vector<Handle<UiView>> changed_;
    std::vector<std::unique_ptr<ViewItem>> items_;  ///< from the back to the front
    /// The layouts whose names have been checked against their view models' classes.
    std::set<std::pair<std::string, std::type_index>> checked_;
};

}  // namespace vesk::shell
