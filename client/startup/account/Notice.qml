import Kit

// What the deployment has to say to those who sign in, if anything.
Card {
    property alias text: label.text

    color: Theme.goldLight
    padding: 8
    visible: text !== ""

    Label {
        id: label
        centered: true
        size: Theme.bodyText - 2
    }
}
