pragma Singleton
import QtQuick

// The titles (each `Ribbon`) that can be seen, so that the app-wide messages keep out of their way.
QtObject {
    // Where the ribbons stand in the window, as they stood when one last came or went. Reading a ribbon's place in a
    // binding would wake it in the middle of layouts; the titles of open panels don't move once shown.
    property var places: []
    // Where a message goes when a title is in its way: titles stand at the top of centred panels, and none that is
    // in a message's way reaches this low.
    readonly property real lowLane: 0.6

    // The ribbons that stand, changed in place so that it wakes no binding.
    property var ribbons: []

    function show(ribbon, shown) {
        const index = ribbons.indexOf(ribbon);
        if ((index >= 0) === shown)
            return;
        if (shown)
            ribbons.push(ribbon);
        else
            ribbons.splice(index, 1);
        Qt.callLater(measure);
    }

    function measure() {
        places = ribbons.filter(ribbon => ribbon.width > 0).map(ribbon => ribbon.mapToItem(null, 0, 0, ribbon.width, ribbon.height));
    }

    // Whether a title lies in or near this area of `item`, which fills the window.
    function near(item, x, y, width, height) {
        const margin = 24;
        return places.some(place => place.x < x + width + margin && x < place.x + place.width + margin && place.y < y + height + margin && y < place.y + place.height + margin);
    }
}
