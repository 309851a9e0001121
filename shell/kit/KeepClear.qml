pragma Singleton
import QtQuick

// What the app-wide messages (the toasts, the top message, the attribute tips) keep clear of: the titles and tab
// strips, what is selected or named as a message's subject, and the control last tapped with the card that holds it.
// A message asks for the first of its lanes that hides none of them.
QtObject {
    // The items that stand for as long as they are shown, changed in place so that it wakes no binding.
    property var held: []
    // Where the control last tapped stood, and the card that holds it, such as the row of a list.
    property var tapped: []
    // Where they stand in the window, as they stood when a message last settled. Reading places in a binding would
    // wake them in the middle of layouts, so a message measures when it settles, after a change.
    property var places: []
    // A message settles again when this changes.
    signal changed

    function hold(item, shown) {
        const index = held.indexOf(item);
        if ((index >= 0) === shown)
            return;
        if (shown)
            held.push(item);
        else
            held.splice(index, 1);
        Qt.callLater(changed);
    }

    // Called by a control as it is tapped. Its place is taken at once: the row may be rebuilt by what the tap does.
    function tap(control) {
        let card = control.parent;
        while (card && card.isCard !== true)
            card = card.parent;
        tapped = [control, card].filter(item => item && item.width > 0).map(item => item.mapToItem(null, 0, 0, item.width, item.height));
        Qt.callLater(changed);
    }

    function measure() {
        places = held.filter(item => item && item.visible && item.width > 0).map(item => item.mapToItem(null, 0, 0, item.width, item.height)).concat(tapped);
    }

    // Whether anything to keep clear of lies in or near this area of `item`, which fills the window.
    function near(item, x, y, width, height) {
        const margin = 12;
        const area = item.mapToItem(null, x, y, width, height);
        return places.some(place => place.x < area.x + area.width + margin && area.x < place.x + place.width + margin && place.y < area.y + area.height + margin && area.y < place.y + place.height + margin);
    }

    // The first of `lanes` (the tops that a message of this area of `item` may have) that is clear, or else the
    // first. A message that stands clear where it is stays there, so that it doesn't jump while it is read.
    function lane(item, x, width, height, lanes, current) {
        measure();
        if (current >= 0 && current < lanes.length && !near(item, x, lanes[current], width, height))
            return current;
        const free = lanes.findIndex(top => !near(item, x, top, width, height));
        return free >= 0 ? free : 0;
    }
}
