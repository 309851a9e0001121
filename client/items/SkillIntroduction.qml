import Kit

// One skill at its level.
Dialog {
    title: "技能介绍"

    HBox {
        ItemIcon {
            icon: vm.Sprite
            size: 84
        }
        VBox {
            Label {
                size: Theme.largeText
                text: vm.SpellName
            }
            Label {
                text: vm.Level + "级"
                tone: "gold"
            }
        }
    }
    Label {
        Layout.fillWidth: true
        text: vm.SpellDesc
    }
}
