import Kit

Dialog {
    closeOnScrim: true
    preferredWidth: 600
    title: "装备详情"

    Card {
        dark: true

        HBox {
            spacing: Theme.padding

            ItemIcon {
                icon: vm.Sprite
                size: 88
            }
            VBox {
                Label {
                    lines: 1
                    size: Theme.largeText + 2
                    text: vm.EquipmentName
                    tone: "gold"
                }
                Wrap {
                    spacing: Theme.smallGap

                    Tag {
                        color: Theme.jade
                        text: vm.Category
                    }
                    Tag {
                        text: `${vm.Level}级`
                    }
                }
            }
        }
    }
    ScrollColumn {
        implicitHeight: contentHeight

        RichLabel {
            rich: vm.EquipmentDesc
        }
        GainLines {
            model: vm.BaseGain
            title: "基础属性"
        }
        GainLines {
            emptyText: "还没有炼化属性"
            model: vm.RefineGain
            title: "炼化属性"
        }
    }

    footer: ActionButton {
        command: vm.点击装备炼化按钮
        kind: vm.RefineOpen ? "primary" : "secondary"
        text: vm.RefineText
    }
}
