import Kit

// The root of most screens: a titled sheet over a scrim, whose children form a column. It is as tall as the screen
// allows if a child can grow (a list, a Pane, a Spacer), and otherwise as tall as its content.
Item {
    id: panel

    default property alias content: column.data
    property string title
    // Buttons, centred under the content.
    property alias footer: footerRow.data
    property bool closable: true
    // What the close button and Escape do; without it they close the view.
    property var closeCommand
    property alias closeHandle: closeButton.handle
    property bool closeOnScrim: false
    // A modal panel darkens what lies behind and keeps taps from it.
    property bool modal: true
    // Veils the content while an answer is awaited.
    property bool busy: false
    property real preferredWidth: 1040
    property real preferredHeight: Math.min(Theme.portrait ? 1040 : 660, column.Layout.maximumHeight + chrome)
    property alias spacing: column.spacing
    readonly property real contentHeight: column.implicitHeight
    readonly property real chrome: column.y + inset + (footerRow.children.length > 0 ? footerRow.height + Theme.padding : 0)
    readonly property int inset: Theme.portrait ? 24 : 28

    // The shell calls this on Escape. The result tells whether the key is used up.
    function back() {
        if (closable)
            closeButton.click();
        return closable || modal;
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        visible: panel.modal

        Blocker {
            onClicked: if (panel.closeOnScrim)
                panel.back()
        }
    }
    Sheet {
        height: Math.ceil(Math.min(panel.preferredHeight, panel.height - 2 * Theme.margin - 24))
        scale: 0.94 + 0.06 * view.presence
        width: Math.min(panel.preferredWidth, panel.width - 2 * Theme.margin)
        x: Math.round((panel.width - width) / 2)
        y: Math.round((panel.height - height) / 2) + 12

        VBox {
            id: column
            height: Math.min(parent.height - panel.chrome, Layout.maximumHeight)
            width: parent.width - 2 * panel.inset
            x: panel.inset
            y: panel.title !== "" ? 46 : panel.inset
        }
        HBox {
            id: footerRow
            anchors.bottom: parent.bottom
            anchors.bottomMargin: panel.inset
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.padding
            width: Math.min(implicitWidth, column.width)
        }
        Loader {
            active: panel.busy
            anchors.fill: parent
            anchors.margins: 10

            sourceComponent: Rectangle {
                color: Qt.alpha(Theme.paper, 0.8)

                Blocker {
                }
                Busy {
                    anchors.centerIn: parent
                }
            }
        }
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            text: panel.title
            visible: panel.title !== ""
            y: -24
        }
        RoundButton {
            id: closeButton
            command: panel.closeCommand
            glyph: "close"
            visible: panel.closable
            x: parent.width - width + 14
            y: -14

            onClicked: if (!panel.closeCommand && !handle)
                view.close()
        }
    }
}
