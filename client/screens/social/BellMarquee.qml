import Kit

// The bell's strip: the latest shout crosses it once.
Item {
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        height: 48
        width: Theme.portrait ? parent.width - 2 * Theme.padding : 620
        y: Theme.portrait ? 440 : 156

        Plate {
            anchors.fill: parent
            color: Theme.inkVeil
            edgeColor: Theme.gold
            edgeWidth: 1
            radius: Theme.radius
        }
        Picture {
            anchors.verticalCenter: parent.verticalCenter
            key: "号角"
            size: 36
            x: 6
            z: 1
        }
        Item {
            anchors.fill: parent
            anchors.leftMargin: 48
            anchors.rightMargin: 8
            clip: true

            WidgetLink {
                handle: vm.ScrollView
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.goldLight
                lines: 1
                objectName: "bell line"
                text: vm.MyText.Text
                x: vm.MyText.X

                WidgetLink {
                    handle: vm.MyText
                }
            }
        }
    }
}
