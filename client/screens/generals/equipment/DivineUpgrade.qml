import Kit

TreasureUpgradePanel {
    extras: [
        Label {
            text: `幸运值 ${vm.LuckAmount}，放入幸运石可提高成功的几率`
            tone: "faded"
        },
        Wrap {
            Layout.fillWidth: true
            spacing: Theme.gap

            Toggle {
                checked: vm.UseLuckProp
                text: "幸运石"

                onClicked: vm.OnClickLuckCommand.run()
            }
            Toggle {
                checked: vm.UseSuperLuckProp
                text: "超级幸运石"

                onClicked: vm.OnClickSuperLuckCommand.run()
            }
        }
    ]
    noun: "神兵"
    verb: "升级"
}
