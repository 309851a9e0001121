pragma Singleton
import QtQuick

// How many titles can be seen, so that the app-wide messages keep out of their way.
QtObject {
    property int shown: 0
    // Where a message goes while there are: titles stand at the top of centred panels, and none reaches this low.
    readonly property real lowLane: 0.6
}
