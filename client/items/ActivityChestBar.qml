import Kit

// The activity score, its bar and its five chests, as the screens that show them name them: ActivityScore,
// ActiveDayAmount, ActivityProgress and Chests.
Card {
    dark: true

    HBox {
        RichLabel {
            rich: `活跃度 <color=${Theme.gold}>${vm.ActivityScore}</color>`
            size: Theme.largeText
        }
        Spacer {
        }
        Label {
            text: `已活跃 ${vm.ActiveDayAmount} 天`
            tone: "faded"
        }
    }
    Bar {
        Layout.fillWidth: true
        maximum: 1
        value: vm.ActivityProgress
    }
    HBox {
        Layout.fillWidth: true

        Repeater {
            model: vm.Chests

            Item {
                Layout.fillWidth: true
                implicitHeight: chest.implicitHeight

                RoundButton {
                    id: chest

                    anchors.horizontalCenter: parent.horizontalCenter
                    badge: row.Claimable
                    command: row.ClickCommand
                    icon: "宝箱"
                    selected: row.Claimed
                    text: row.Tag
                }
            }
        }
    }
}
