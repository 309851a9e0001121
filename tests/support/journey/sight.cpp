/*
 * Takes a snapshot of a Qt Quick window's item tree and answers questions about texts, places and
 * layering. The constructor walks the tree once, and the searches, cover checks and reports then
 * read that list: forward for back to front, backward for what lies on top. It holds bare
 * pointers, so a snapshot must not outlive its items, and items added later are not in it.
 * Geometry and text are read from the items at each call.
 */
#include "tests/support/journey/sight.h"

#include <QQuickWindow>
#include <ranges>

#include "foundation/text/rich_text.h"

namespace vesk::test {
namespace {

constexpr int kSmallestText = 16;

QString TextOf(const QQuickItem& item) {
    if (item.inherits("QQuickTextInput")) return item.property("displayText").toString();
    if (item.inherits("vesk::shell::TextLine")) return item.property("text").toString();
    if (!item.inherits("QQuickText")) return {};
    const QVariant rich = item.property("rich");
    if (!rich.isValid()) return item.property("text").toString();
    return QString::fromStdString(RichTextToPlain(rich.toString().toStdString()));
}

QRectF AreaOf(const QQuickItem& item) {
    return item.mapRectToScene({0, 0, item.width(), item.height()});
}

bool IsClipped(const QQuickItem& item) {
    return item.clip() || (item.parentItem() && IsClipped(*item.parentItem()));
}

}  // namespace

Sight::Sight(QQuickWindow& window) {
    Collect(*window.contentItem());
}

void Sight::Collect(QQuickItem& item) {
    // An opacity of 0 hides the whole subtree, since Qt multiplies opacity downwards. The root has
    // no parent item and is kept even then.
    if (!item.isVisible() || (item.opacity() == 0 && item.parentItem())) return;
    items_.push_back(&item);
    QList<QQuickItem*> children = item.childItems();
    // Siblings with equal z keep their order as children, which is how Qt paints them, so the sort
    // has to be stable.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children) Collect(*child);
}

std::vector<QQuickItem*> Sight::Named(const QString& name, bool partly) const {
    std::vector<QQuickItem*> whole, parts;
    for (QQuickItem* item : items_) {
        const QString text = TextOf(*item);
        if (text == name || item->objectName() == name) whole.push_back(item);
        if (partly && text.contains(name)) parts.push_back(item);
    }
    // A whole match shuts out partial ones: "Play" finds only the item "Play", even if "Play
    // again" is also shown.
    std::vector<QQuickItem*> found = whole.empty() ? parts : whole;
    // Layers from the top down, but within one in reading order, so that a list's first match comes first.
    const auto layer = [](QQuickItem* item) {
        while (item->parentItem() && !item->property("viewLayer").toBool()) item = item->parentItem();
        return item;
    };
    // The distance from the end of the list puts upper layers first: of 100 items, a layer at
    // index 40 ranks 60 and one at index 10 ranks 90. Tops are rounded so that 99.8 and 100.2
    // count as one row, in which the left edge decides.
    const auto rank = [&](QQuickItem* item) {
        const QRectF area = AreaOf(*item);
        return std::tuple(items_.end() - std::ranges::find(items_, layer(item)), qRound(area.top()), area.left());
    };
    std::ranges::stable_sort(found, {}, rank);
    return found;
}

QRectF Sight::VisibleArea(const QQuickItem& item) {
    QRectF area = AreaOf(item) & QRectF({}, item.window()->size());
    // Each clipping ancestor narrows the area: an item from 100 to 160 in a list that ends at 130
    // is seen from 100 to 130.
    for (const QQuickItem* above = item.parentItem(); above; above = above->parentItem()) {
        if (above->clip()) area &= AreaOf(*above);
    }
    return area;
}

bool Sight::IsCovered(QQuickItem& item) const {
    const QPointF point = VisibleArea(item).center();
    for (auto it = items_.rbegin(); it != items_.rend() && *it != &item; ++it) {
        QQuickItem& over = **it;
        const bool takes_taps = over.inherits("QQuickMouseArea") || over.inherits("QQuickTextInput");
        if (!takes_taps || !over.isEnabled() || !VisibleArea(over).contains(point)) continue;
        // The bounding rectangle of a rotated item is larger than the item, so the item itself is
        // asked too.
        if (!over.contains(over.mapFromScene(point))) continue;
        // The topmost taker at that point decides. It doesn't count as a cover if it lies inside
        // the item or if its parent holds the item, as with a button's mouse area over its own
        // label.
        return !item.isAncestorOf(&over) && !over.parentItem()->isAncestorOf(&item);
    }
    return false;
}

QQuickItem* Sight::InputOf(QQuickItem& item) {
    // The children come first, then the siblings, so a label beside the input finds it as well.
    for (const QQuickItem* field : {&item, item.parentItem()}) {
        for (QQuickItem* part : field->childItems()) {
            if (part->inherits("QQuickTextInput")) return part;
        }
    }
    return nullptr;
}

bool Sight::IsControl(const QQuickItem& item) {
    // A Flickable has an `interactive` property of its own, so `usable` must exist too. Its value
    // doesn't matter here.
    if (item.property("usable").isValid() && item.property("interactive").toBool()) return true;
    return item.parentItem() && IsControl(*item.parentItem());
}

std::vector<QQuickItem*> Sight::ScrollAreas() const {
    std::vector<QQuickItem*> areas;
    for (QQuickItem* item : items_) {
        if (item->inherits("QQuickFlickable") && !IsCovered(*item)) areas.push_back(item);
    }
    return areas;
}

std::string Sight::Describe() const {
    std::string description;
    for (QQuickItem* item : items_) {
        if (item->property("viewLayer").toBool()) description += "\n  " + item->objectName().toStdString() + ":";
        const QString text = TextOf(*item);
        if (text.isEmpty() || VisibleArea(*item).isEmpty()) continue;
        description += " [" + text.toStdString() + (IsCovered(*item) ? "](covered)" : "]");
    }
    return description;
}

std::vector<std::string> Sight::Flaws() const {
    std::vector<std::string> flaws;
    for (QQuickItem* item : items_) {
        const std::string text = TextOf(*item).toStdString();
        const QRectF seen = VisibleArea(*item);
        if (text.empty() || seen.isEmpty()) continue;
        // Texts under a clip are exempt, since a list cuts them as it scrolls. For the rest 2
        // units are tolerated: a text that starts at -1 passes, one at -3 is reported.
        if (!IsClipped(*item) && !seen.adjusted(-2, -2, 2, 2).contains(AreaOf(*item))) {
            flaws.push_back("[" + text + "] runs off the screen");
        }
        if (item->property("font").value<QFont>().pixelSize() < kSmallestText) {
            flaws.push_back("[" + text + "] is too small to read");
        }
    }
    return flaws;
}

}  // namespace vesk::test
