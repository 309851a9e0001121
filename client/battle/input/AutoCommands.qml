import Kit

// What auto mode will repeat. In manual mode the field is left clear while a round plays.
Item {
    component Repeated: VBox {
        property var action
        property string owner

        Layout.fillWidth: false
        Layout.preferredWidth: 84
        spacing: 0

        Hint {
            text: `${parent.owner} ${parent.action.RemainText}`
        }
        Label {
            lines: 1
            text: parent.action.FunctionName
        }
    }

    BottomCorner {
        visible: vm.IsEnableAuto

        InkBox {
            HBox {
                spacing: Theme.gap

                Picture {
                    key: "art/ui/auto.svg"
                    size: 44
                }
                Label {
                    size: Theme.bodyText + 2
                    text: "自动战斗中"
                    tone: "gold"
                }
                Repeated {
                    action: vm.CharacterAction
                    owner: "人物"
                }
                Repeated {
                    action: vm.AnimalAction
                    owner: "武将"
                }
                ActionButton {
                    command: vm.DisableAuto
                    compact: true
                    kind: "secondary"
                    text: "取消自动"
                }
            }
        }
    }
}
