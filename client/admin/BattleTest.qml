import Kit

// The battle-test scene's corner: the round being watched, and the two buttons that drive the battles.
Item {
    readonly property var manager: sources.GameManager3

    InkBox {
        anchors.centerIn: parent
        padding: Theme.padding
        visible: vm.Prompt !== ""

        EmptyState {
            text: vm.Prompt
        }
    }

    InkBox {
        padding: Theme.padding
        spacing: Theme.smallGap
        width: Theme.portrait ? parent.width - 2 * Theme.margin : 460
        x: Theme.margin
        y: Theme.margin

        HBox {
            Label {
                Layout.fillWidth: true
                size: Theme.titleText
                text: "战斗测试"
                tone: "gold"
            }
            Label {
                size: Theme.largeText
                text: vm.Status
            }
        }
        Hint {
            text: `服务器模拟的战斗，以两倍速播放。已看完 ${vm.BattlesWatched} 场。`
        }
        HBox {
            spacing: Theme.gap

            ActionButton {
                Layout.fillWidth: true
                command: vm.ToggleAutoBattle
                kind: vm.AutoBattle ? "primary" : "secondary"
                text: vm.AutoBattle ? "停止连战" : "自动连战"
            }
            ActionButton {
                Layout.fillWidth: true
                command: manager?.模拟战斗 ?? null
                enabled: !vm.Fighting
                kind: "gold"
                text: "模拟战斗"
            }
        }
    }
}
