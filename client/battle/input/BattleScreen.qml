import Kit

Item {
    id: overlay

    readonly property var automatic: sources.视图_战斗_自动指令
    readonly property bool live: vm.Live
    readonly property bool replay: vm.Replay

    InkBox {
        padding: 8
        width: Theme.portrait ? parent.width - x - Theme.padding : 420
        x: Theme.portrait ? 336 : Math.round((parent.width - width) / 2)
        y: Theme.portrait ? 18 : 10

        HBox {
            Layout.leftMargin: Theme.smallGap
            Layout.preferredHeight: 36
            Layout.rightMargin: Theme.smallGap

            Label {
                size: Theme.largeText
                text: vm.RoundText
                tone: "gold"
            }
            RichLabel {
                Layout.fillWidth: true
                lines: 1
                rich: vm.Desc
                size: Theme.smallText + 2
            }
            Tag {
                color: Theme.jade
                text: overlay.replay ? "录像" : "观战"
                visible: !overlay.live
            }
            HBox {
                Layout.fillWidth: false
                spacing: Theme.smallGap
                visible: vm.IsWaitInput

                Glyph {
                    color: seconds.color
                    name: "clock"
                    size: 22
                }
                Label {
                    id: seconds
                    Layout.minimumWidth: 30
                    size: Theme.largeText
                    text: vm.Second
                    tone: vm.Hurry ? "bad" : ""
                }
            }
        }
    }
    Row {
        id: controls
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        spacing: 14
        y: Theme.portrait ? 82 : Theme.gap

        RoundButton {
            command: vm.EndBattle
            icon: "art/ui/team_flag.svg"
            size: 64
            text: "认输"
            visible: overlay.live
        }
        RoundButton {
            command: vm.战斗加速
            icon: "art/ui/speed.svg"
            objectName: "speed"
            selected: vm.SpedUp
            size: 64
            text: `${vm.Speed}倍速`
        }
        RoundButton {
            command: selected ? overlay.automatic.DisableAuto : overlay.automatic?.EnableAuto
            icon: "art/ui/auto.svg"
            selected: overlay.automatic?.IsEnableAuto ?? false
            size: 64
            text: selected ? "手动" : "自动"
            visible: overlay.live
        }
    }
    InkBox {
        anchors.right: Theme.portrait ? controls.left : controls.right
        anchors.rightMargin: Theme.portrait ? Theme.gap : 0
        padding: 0
        visible: overlay.live && vm.SupportContinuousCombat
        y: Theme.portrait ? controls.y + 8 : controls.y + controls.height + Theme.padding

        Toggle {
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            box: true
            checked: vm.EnableContinuousCombat
            handle: vm.ContinuousCombat
            objectName: "continuous"
            text: Theme.portrait ? "连战" : "连续战斗"
        }
    }
    BottomCorner {
        visible: !overlay.live

        ActionButton {
            command: vm.退出观战
            glyph: "back"
            text: overlay.replay ? "退出录像" : "退出观战"
        }
    }
}
