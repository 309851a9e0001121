import Kit

Item {
    Tappable {
        id: dial
        anchors.right: parent.right
        anchors.rightMargin: Theme.padding
        command: vm.OpenMap
        height: 152
        objectName: "minimap"
        width: 152
        y: 12

        Cover {
        }

        Plate {
            anchors.fill: parent
            color: Theme.inkRaised
            radius: width / 2
        }
        CameraView {
            anchors.fill: parent
            anchors.margins: 6
            camera: vm.DialCamera
            round: true
        }
        Repeater {
            model: vm.Npcs

            MapDot {
                required property var row

                across: row.X * 70
                up: row.Y * 70
            }
        }
        MapDot {
            color: Theme.vermilion
            edgeColor: Theme.paperLight
            size: 14
        }
        Plate {
            anchors.fill: parent
            edgeColor: Theme.ink
            edgeWidth: 10
            radius: width / 2
        }
        Plate {
            anchors.fill: parent
            anchors.margins: 4
            edgeColor: dial.hovered ? Theme.goldLight : Theme.gold
            edgeWidth: 2
            radius: width / 2
        }
        Plate {
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.ink
            edgeColor: Theme.gold
            height: 32
            radius: 16
            visible: vm.MapName !== ""
            width: Math.max(132, readout.width + 24)
            y: parent.height - 16

            Cover {
            }

            Row {
                id: readout
                anchors.centerIn: parent
                spacing: 8

                Label {
                    height: 32
                    size: Theme.bodyText - 2
                    text: vm.MapName
                }
                Label {
                    height: 32
                    size: Theme.smallText
                    text: `${vm.CurrentX},${vm.CurrentY}`
                    tone: "gold"
                }
            }
        }
    }
}
