import Kit

// Builds its one child only while `object` is there. The child reads it as `it`.
Loader {
    id: scope

    default property Component content
    property var object
    // Stays until the child is gone, so that its bindings never read from nothing.
    property var it

    Layout.fillWidth: true
    active: false
    sourceComponent: content
    visible: active

    onObjectChanged: {
        if (object)
            it = object;
        active = !!object;
    }
}
