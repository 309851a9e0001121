pragma Singleton
import QtQuick

// The titles (each `Ribbon`) that can be seen, so that the app-wide messages keep out of their way.
QtObject {
    property var ribbons: []
    // Where a message goes when a title is in its way: titles stand at the top of centred panels, and none that is
    // in a message's way reaches this low.
    readonly property real lowLane: 0.6

    function show(ribbon, shown) {
        const others = ribbons.filter(one => one !== ribbon);
        ribbons = shown ? others.concat([ribbon]) : others;
    }

    // Whether a title lies in or near this area of `item`.
    function near(item, x, y, width, height) {
        const margin = 24;
        return ribbons.some(ribbon => {
                const place = ribbon.mapToItem(item, 0, 0, ribbon.width, ribbon.height);
                return place.x < x + width + margin && x < place.x + place.width + margin && place.y < y + height + margin && y < place.y + place.height + margin;
            });
    }
}
