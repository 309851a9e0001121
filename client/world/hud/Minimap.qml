import Kit

Panel {
    id: panel

    readonly property var driver: vm.MiniMapRect

    // A name above its dot, kept within the picture.
    component Name: Tappable {
        id: name

        required property var row
        property alias color: plate.color

        height: 24
        reach: Theme.touch
        width: words.implicitWidth + 14
        x: Math.round(Math.max(4, Math.min(picture.width - width - 4, (picture.width - width) / 2 + row.X)))
        y: Math.round(Math.max(4, picture.height / 2 - row.Y - height - 7))

        Plate {
            id: plate
            anchors.fill: parent
            color: Theme.inkVeil
            edgeColor: name.hovered ? Theme.goldLight : "transparent"
            radius: 12
        }
        Label {
            id: words
            anchors.centerIn: parent
            color: name.interactive ? Theme.goldLight : Theme.paperLight
            size: Theme.smallText
            text: name.row.Text
        }
    }

    closeOnScrim: true
    preferredWidth: Math.max(520, driver.Width + 2 * inset)
    spacing: Theme.smallGap
    title: vm.MapName

    Item {
        id: picture
        Layout.alignment: Qt.AlignHCenter
        implicitHeight: panel.driver.Height
        implicitWidth: panel.driver.Width

        CameraView {
            anchors.fill: parent
            camera: vm.MiniMapCamera
        }
        Plate {
            anchors.fill: parent
            anchors.margins: -2
            edgeColor: Theme.ink
            edgeWidth: 3
            radius: 3
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.CrossCursor
            objectName: "map picture"

            onClicked: mouse => {
                panel.driver.PointerX = mouse.x - width / 2;
                panel.driver.PointerY = height / 2 - mouse.y;
                panel.driver.Tap.run();
            }
        }
        Repeater {
            model: vm.npcItemList

            MapDot {
                required property var row

                across: row.X
                up: row.Y
            }
        }
        Repeater {
            model: vm.teleportList

            MapDot {
                required property var row

                across: row.X
                color: Theme.jadeLight
                size: 14
                up: row.Y
            }
        }
        Repeater {
            model: vm.teleportList

            Name {
                color: Qt.darker(Theme.jade, 1.2)
                command: row.ClickCommand
            }
        }
        Repeater {
            model: vm.npcItemList

            Name {
                command: row.ClickCommand

                onClicked: view.close()
            }
        }
        MapDot {
            across: vm.TargetTranform.X
            color: Qt.alpha(Theme.paperLight, 0.6)
            edgeColor: Theme.lacquer
            edgeWidth: 3
            size: 24
            up: vm.TargetTranform.Y
            visible: vm.TargetTranform.Placed
        }
        MapDot {
            across: vm.HeroTransform.X
            color: Theme.vermilion
            edgeColor: Theme.paperLight
            edgeWidth: 3
            size: 18
            up: vm.HeroTransform.Y
            visible: vm.HeroTransform.Placed
        }
    }
    HBox {
        spacing: Theme.padding

        Label {
            text: `当前 ${vm.CurrentX},${vm.CurrentY}`
            tone: "accent"
        }
        Label {
            text: `目标 ${vm.TargetX},${vm.TargetY}`
            visible: vm.TargetTranform.Placed
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            size: Theme.smallText + 1
            text: "点击地图或人名，自动前往"
            tone: "faded"
        }
    }
}
