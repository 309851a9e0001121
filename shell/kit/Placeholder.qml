import Kit

// What an empty list shows: that it waits, or that there is nothing.
Loader {
    id: placeholder

    property bool busy: false
    property string text

    anchors.centerIn: parent
    sourceComponent: busy ? waiting : text !== "" ? nothing : null

    Component {
        id: waiting
        Busy {
        }
    }
    Component {
        id: nothing
        EmptyState {
            pictured: placeholder.parent.height > 170
            text: placeholder.text
        }
    }
}
