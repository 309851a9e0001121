import Kit

// Shows the one of its children that `current` counts to.
StackLayout {
    id: pages

    property alias current: pages.currentIndex

    Layout.fillHeight: true
    Layout.fillWidth: true
}
