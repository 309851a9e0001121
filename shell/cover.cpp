/*
 * Keeps a static list of the covers whose parent is an item, from completion to destruction, and
 * maps those visible in the same window into a given item's space.
 */
#include "shell/cover.h"

namespace vesk::shell {
namespace {

/// Less opaque than this, a control is as good as gone.
constexpr qreal kLeastOpacity = 0.05;

std::vector<Cover*>& All() {
    static std::vector<Cover*> all;
    return all;
}

// An item's own opacity leaves out its ancestors': 0.2 inside 0.2 shows at 0.04, which `Over`
// skips.
qreal Opacity(const QQuickItem& item) {
    qreal opacity = 1;
    for (const QQuickItem* above = &item; above; above = above->parentItem()) opacity *= above->opacity();
    return opacity;
}

}  // namespace

Cover::~Cover() {
    std::erase(All(), this);
}

void Cover::componentComplete() {
    item_ = qobject_cast<QQuickItem*>(parent());
    if (item_) All().push_back(this);
}

std::vector<Rect> Cover::Over(const QQuickItem& item) {
    std::vector<Rect> covers;
    for (const Cover* cover : All()) {
        const QQuickItem* control = cover->item_;
        if (!control || control->window() != item.window() || !control->isVisible() ||
            Opacity(*control) < kLeastOpacity) {
            continue;
        }
        // Qt's y runs down, so the bottom edge is subtracted from the item's height.
        const QRectF area = control->mapRectToItem(&item, {0, 0, control->width(), control->height()});
        covers.push_back(
            {float(area.x()), float(item.height() - area.bottom()), float(area.width()), float(area.height())});
    }
    return covers;
}

}  // namespace vesk::shell
