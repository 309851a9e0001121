#pragma once

#include <QQuickItem>
#include <string>
#include <vector>

namespace vesk::test {

/// What a window shows at one moment.
class Sight {
public:
    explicit Sight(QQuickWindow& window);

    /// The items that show `name` as their text or have it as their object name, the topmost first. With `partly`,
    /// and if there are none, those whose text contains it. Some may be scrolled out of view.
    std::vector<QQuickItem*> Named(const QString& name, bool partly) const;
    /// The part of the window in which the item can be seen.
    static QRectF VisibleArea(const QQuickItem& item);
    /// Whether a tap on the item would go to something else that lies over it.
    bool IsCovered(QQuickItem& item) const;
    /// The text input of the field that the item is, or is part of.
    static QQuickItem* InputOf(QQuickItem& item);
    /// Whether the item is, or is part of, something that answers a tap.
    static bool IsControl(const QQuickItem& item);
    /// The lists and other areas that can be scrolled now.
    std::vector<QQuickItem*> ScrollAreas() const;

    /// Every text in view, from back to front.
    std::string Describe() const;
    /// The texts that are cut by the window's edge or too small to read.
    std::vector<std::string> Flaws() const;

private:
    void Collect(QQuickItem& item);

    std::vector<QQuickItem*> items_;  ///< in the order of painting
};

}  // namespace vesk::test
