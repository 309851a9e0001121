import Kit

Item {
    id: mask

    // The view model counts y from the bottom.
    function onScreen(area) {
        return Qt.rect(area.X, height - area.Y - area.Height, area.Width, area.Height);
    }
    // One of the four pieces that cover all but `area`: above, below, left, right.
    function around(area, side) {
        const r = onScreen(area);
        return [Qt.rect(0, 0, width, r.top), Qt.rect(0, r.bottom, width, height - r.bottom), Qt.rect(0, r.top, r.left, r.height), Qt.rect(r.right, r.top, width - r.right, r.height)][side];
    }

    Repeater {
        model: 4

        Item {
            readonly property rect shaded: mask.around(vm.Hole, index)
            readonly property rect closed: mask.around(vm.Opening, index)

            Rectangle {
                color: Theme.scrim
                height: Math.max(0, shaded.height)
                width: Math.max(0, shaded.width)
                x: shaded.x
                y: shaded.y
            }
            Blocker {
                anchors.fill: undefined
                height: closed.height
                width: closed.width
                x: closed.x
                y: closed.y

                onClicked: vm.点击空白.run()
            }
        }
    }
    Plate {
        id: marker

        readonly property rect target: mask.onScreen(vm.Focus)
        property real halo: 3

        edgeColor: Theme.goldLight
        edgeWidth: 3
        color: "transparent"
        height: target.height + 2 * halo
        radius: Theme.radius + halo
        visible: target.width > 0
        width: target.width + 2 * halo
        x: target.x - halo
        y: target.y - halo

        SequentialAnimation on halo  {
            loops: Animation.Infinite
            running: marker.visible

            NumberAnimation {
                duration: 550
                easing.type: Easing.InOutSine
                to: 9
            }
            NumberAnimation {
                duration: 550
                easing.type: Easing.InOutSine
                to: 3
            }
        }
    }
    Sheet {
        height: hint.implicitHeight + 52
        width: Math.min(680, mask.width - 2 * Theme.margin)
        x: (mask.width - width) / 2
        y: 28 + (mask.height - height - 56) * (1 - vm.TextContainer)

        HBox {
            id: hint
            anchors.fill: parent
            anchors.margins: 26
            spacing: Theme.padding

            Portrait {
                key: "老者"
                size: 96
            }
            VBox {
                RichLabel {
                    rich: vm.Text.Message
                    size: Theme.bodyText + 2
                }
                HBox {
                    LinkButton {
                        command: vm.跳过教程
                        text: "跳过教程"
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    Label {
                        text: "请点击高亮位置"
                        tone: "accent"
                        visible: vm.Text.ForceClickTarget
                    }
                    ActionButton {
                        command: vm.我知道了
                        compact: true
                        text: "我知道了"
                        visible: !vm.Text.ForceClickTarget
                    }
                }
            }
        }
    }
}
