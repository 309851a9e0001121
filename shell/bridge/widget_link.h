#pragma once

#include <QJSValue>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>

#include "engine/views/widgets.h"

namespace vesk::shell {

/// Attaches a layout's `item` to a widget `handle` of its view model. Without a handle it does nothing.
class WidgetLink : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QJSValue handle READ ScriptHandle WRITE SetHandle)
    Q_PROPERTY(QQuickItem* item MEMBER item_)
    /// What takes the keyboard, and what scrolls, if the item has such parts.
    Q_PROPERTY(QQuickItem* focusItem MEMBER focus_item_)
    Q_PROPERTY(QQuickItem* scrollArea MEMBER scroll_area_)
    Q_PROPERTY(bool interactable READ IsInteractable NOTIFY stateChanged)
    Q_PROPERTY(bool badge READ HasBadge NOTIFY stateChanged)

public:
    using QObject::QObject;
    ~WidgetLink() override { Detach(); }

    Q_INVOKABLE void click();
    /// Whether anyone listens for long presses; if not, the press may still become a tap.
    Q_INVOKABLE bool longPress();
    Q_INVOKABLE void setPressed(bool pressed);

signals:
    void stateChanged();

private:
    /// Owns all that listens on behalf of one handle.
    struct Attachment : QObject, Owner {
        std::optional<float> wanted_position;
        int wanted_row = -1;
        bool reporting = false;
    };

    void classBegin() override {}
    void componentComplete() override;

    QJSValue ScriptHandle() const { return script_handle_; }
    void SetHandle(const QJSValue& handle);
    Button* AsButton() const { return dynamic_cast<Button*>(widget_.Get()); }
    bool IsInteractable() const { return !AsButton() || AsButton()->Interactable; }
    bool HasBadge() const { return AsButton() && AsButton()->Badge; }

    void Attach();
    void Detach();
    void OfferBounds();
    void AttachFocus();
    void AttachScrolling(ScrollArea& area);
    void Scroll();

    QJSValue script_handle_;
    Handle<Widget> widget_;
    std::unique_ptr<Attachment> attachment_;
    QQuickItem* item_ = nullptr;
    QQuickItem* focus_item_ = nullptr;
    QQuickItem* scroll_area_ = nullptr;
    bool complete_ = false;
};

}  // namespace vesk::shell
