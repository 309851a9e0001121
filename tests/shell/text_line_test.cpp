#include <QImage>
#include <QQuickItem>

#include "engine/binding/bindable.h"
#include "shell/window.h"
#include "tests/support/journey/stage_test.h"

namespace vesk::test {
namespace {

using LineLabels = StageTest;
VESK_IN_LANDSCAPE(LineLabels);

/// Where `image` is lit, within `area`.
QRect Ink(const QImage& image, const QRect& area) {
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) > 96) ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

QQuickItem* Named(QQuickItem& item, const QString& name) {
    if (item.objectName() == name) return &item;
    for (QQuickItem* child : item.childItems()) {
        if (QQuickItem* found = Named(*child, name)) return found;
    }
    return nullptr;
}

struct Texts : Bindable {
    Property<std::string> Text{this, "Text", "黄芪"};
};

// A one-line label stands in for a Label of one line on the cards of refilled lists: it must take the same room and
// put its text in the same place, or a card would change its look with it.
TEST_P(LineLabels, TakeTheRoomOfALabelAndDrawTheirTextWhereItDoes) {
    Texts texts;
    Open("tests/shell/fixtures/LineLabels.qml", texts);
    const auto item = [&](const QString& name) { return Named(*shell.GetWindow().contentItem(), name); };
    QImage image;
    Await("the labels", [&] {
        image = shell.GetWindow().grabWindow().convertToFormat(QImage::Format_RGB32);
        return item("line0") && !Ink(image, image.rect()).isEmpty();
    });
    const auto area = [&](QQuickItem& one) {
        return one.mapRectToScene({0, 0, one.width(), one.height()}).toAlignedRect();
    };
    for (const QString index : {"0", "1", "2", "3"}) {
        QQuickItem& line = *item("line" + index);
        QQuickItem& label = *item("label" + index);
        EXPECT_EQ(line.implicitWidth(), label.implicitWidth()) << index.toStdString();
        EXPECT_EQ(line.implicitHeight(), label.implicitHeight()) << index.toStdString();
        const QRect ours = Ink(image, area(line)), theirs = Ink(image, area(label));
        ASSERT_FALSE(ours.isEmpty()) << index.toStdString();
        EXPECT_EQ(ours.topLeft() - area(line).topLeft(), theirs.topLeft() - area(label).topLeft())
            << index.toStdString();
        EXPECT_EQ(image.copy(ours), image.copy(theirs)) << index.toStdString();
    }
    // A line is drawn only within its clip.
    const QRect clipped = area(*item("clipped"));
    EXPECT_FALSE(Ink(image, clipped).isEmpty());
    EXPECT_TRUE(Ink(image, clipped.translated(clipped.width(), 0).adjusted(0, 0, 60, 0)).isEmpty());
    // A text too long for its room is cut where the Label cuts it.
    EXPECT_TRUE(item("line2")->property("truncated").toBool());
    EXPECT_FALSE(item("line0")->property("truncated").toBool());

    // A new text is laid out and drawn in place of the old.
    texts.Text = "锦囊";
    Await("the new text", [&] {
        const QImage now = shell.GetWindow().grabWindow().convertToFormat(QImage::Format_RGB32);
        return now.copy(area(*item("line0"))) != image.copy(area(*item("line0")));
    });
}

}  // namespace
}  // namespace vesk::test
