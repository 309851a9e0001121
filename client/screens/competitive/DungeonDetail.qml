import Kit

// One dungeon: its enemy, its difficulties, and the challenge and the sweep.
Panel {
    footer: [
        ActionButton {
            command: vm.ClickFastCommand
            kind: "secondary"
            text: "扫荡"
            visible: vm.ShowFast
        },
        ActionButton {
            command: vm.ClickCommand
            text: "开始挑战"
        }
    ]
    title: vm.ActivityName === "" ? "副本" : vm.ActivityName

    Split {
        Layout.fillHeight: true
        Layout.fillWidth: true

        Pane {
            weight: 1

            ModelPreview {
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.minimumHeight: 200
                model: vm.ModelName
            }
            Label {
                Layout.alignment: Qt.AlignHCenter
                size: Theme.largeText
                text: vm.EnemyName
                tone: "accent"
            }
        }
        Pane {
            weight: 1

            HBox {
                Tag {
                    color: Theme.jade
                    text: vm.Tag1
                    visible: vm.Tag1 !== ""
                }
                Tag {
                    color: Theme.azure
                    text: vm.Tag2
                    visible: vm.Tag2 !== ""
                }
            }
            Label {
                Layout.fillWidth: true
                text: vm.Content
            }
            Spacer {
            }
            Heading {
                text: "难度"
            }
            HBox {
                ActionButton {
                    command: vm.ClickHard0
                    kind: vm.Hard0Selected ? "primary" : "secondary"
                    text: "普通"
                }
                ActionButton {
                    command: vm.ClickHard1
                    kind: vm.Hard1Selected ? "primary" : "secondary"
                    text: "困难"
                    visible: vm.ShowHard1
                }
                ActionButton {
                    command: vm.ClickHard2
                    kind: vm.Hard2Selected ? "primary" : "secondary"
                    text: "地狱"
                    visible: vm.ShowHard2
                }
            }
        }
    }
}
