import Kit

Item {
    id: story

    // Escape skips the rest.
    function back() {
        vm.GoEndCommand.run();
        return true;
    }

    component Speaker: VBox {
        id: speaker

        property string name
        property alias sprite: face.key
        property bool speaking
        property bool facesLeft

        scale: speaking ? 1 : 0.72
        spacing: -10
        transformOrigin: Item.Bottom

        Behavior on scale  {
            NumberAnimation {
                duration: Theme.gentle
            }
        }

        Portrait {
            id: face
            Layout.alignment: Qt.AlignHCenter
            frame: speaker.speaking ? Theme.goldLight : Theme.fadedInk
            size: 168

            transform: Scale {
                origin.x: face.width / 2
                xScale: speaker.facesLeft ? -1 : 1
            }
        }
        Toast {
            color: speaker.speaking ? Theme.lacquer : Theme.ink
            rich: speaker.name
        }
    }

    Rectangle {
        anchors.fill: parent

        gradient: Gradient {
            GradientStop {
                color: Theme.shadow
                position: 0
            }
            GradientStop {
                color: Theme.scrim
                position: 1
            }
        }
    }
    Sheet {
        id: page
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.portrait ? 120 : 28
        anchors.horizontalCenter: parent.horizontalCenter
        height: Math.min(story.height / 2, Math.max(Theme.portrait ? 250 : 190, line.implicitHeight + 110))
        width: Math.min(1080, parent.width - 2 * Theme.margin)

        RichLabel {
            id: line
            height: parent.height - 100
            lineHeight: 1.25
            lines: 12
            rich: vm.Content
            size: Theme.largeText + 2
            verticalAlignment: Text.AlignTop
            width: parent.width - 88
            x: 44
            y: 46
        }
        Label {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 22
            anchors.right: parent.right
            anchors.rightMargin: 40
            text: "点击继续"
            tone: "faded"
        }
    }
    Speaker {
        anchors.bottom: page.top
        anchors.bottomMargin: -22
        name: vm.TargetName
        speaking: !vm.IsSelf
        sprite: vm.TargetSprite
        x: page.x + 36
    }
    Speaker {
        anchors.bottom: page.top
        anchors.bottomMargin: -22
        facesLeft: true
        name: vm.SelfName
        speaking: vm.IsSelf
        sprite: vm.SelfSprite
        x: page.x + page.width - width - 36
    }
    Blocker {
        onClicked: vm.NextCommand.run()
    }
    // On the page, and not in a corner of the screen, where the HUD's controls are.
    ActionButton {
        anchors.bottom: page.bottom
        anchors.bottomMargin: 14
        anchors.left: page.left
        anchors.leftMargin: 36
        command: vm.GoEndCommand
        compact: true
        kind: "ink"
        text: "跳过"
    }
}
