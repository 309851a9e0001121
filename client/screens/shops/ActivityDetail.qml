import Kit

Dialog {
    title: vm.Category

    HBox {
        ItemIcon {
            icon: vm.Sprite
        }
        VBox {
            Layout.fillWidth: true

            Heading {
                text: vm.ItemName
            }
            Label {
                text: vm.Schedule
                tone: "faded"
            }
        }
    }
    Label {
        Layout.fillWidth: true
        text: vm.ItemDesc
    }
    Label {
        Layout.fillWidth: true
        text: `奖励：${vm.PropList}`
        tone: "gold"
    }
}
