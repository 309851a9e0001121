import Kit

Dialog {
    // Closing it is confirming it, so that the next one comes.
    closeCommand: vm.ClickCommand
    preferredWidth: 620
    title: "获得武将"

    footer: ActionButton {
        command: vm.ClickCommand
        kind: "primary"
        text: vm.HasNext ? "下一位" : "收下"
    }

    Card {
        dark: true
        spacing: Theme.smallGap

        ModelPreview {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: true
            implicitHeight: Theme.portrait ? 420 : 300
            model: vm.ModelName
        }
        Label {
            centered: true
            color: Shell.readable(Theme.quality(vm.Quality), true)
            size: Theme.titleText
            text: vm.AnimalName
        }
        HBox {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false

            Tag {
                color: Theme.quality(vm.Quality)
                text: vm.AnimalDesc
            }
        }
    }
    Heading {
        text: "初始技能"
    }
    Wrap {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        spacing: Theme.gap

        Repeater {
            model: vm.FixSpellList

            VBox {
                spacing: 2

                ItemIcon {
                    Layout.alignment: Qt.AlignHCenter
                    icon: row.Sprite
                    size: 72
                }
                Label {
                    centered: true
                    size: Theme.smallText
                    text: row.Level + "级"
                    tone: "faded"
                }
            }
        }
    }
    Hint {
        centered: true
        text: "这位武将还没有技能"
        visible: vm.FixSpellList.count === 0
    }
}
