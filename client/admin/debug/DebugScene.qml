import Kit

// The developers' debug scene: the frame rate, the debug buttons and a scrolling text on one side, the battle effects
// on the other. An effect plays in the middle of the field.
Item {
    id: scene

    readonly property var browser: sources.SpellDebuggerViewModel
    readonly property var meter: sources.FramesPerSecond
    readonly property int boxWidth: Theme.portrait ? width - 2 * Theme.margin : 420
    // The rate is data of the layout: the button sets the frame rate that it names.
    readonly property var rate: ({
            "framesPerSecond": 30,
            "text": "设置30帧"
        })

    InkBox {
        id: tools

        padding: Theme.padding
        spacing: Theme.gap
        width: scene.boxWidth
        x: Theme.margin
        y: Theme.margin

        HBox {
            Label {
                Layout.fillWidth: true
                size: Theme.titleText
                text: "调试场景"
                tone: "gold"
            }
            Label {
                objectName: "frame rate"
                size: Theme.largeText
                text: scene.meter?.Text || "测量中…"
            }
        }
        Wrap {
            Layout.fillWidth: true
            spacing: Theme.smallGap

            ActionButton {
                command: vm.查看内存
                compact: true
                kind: "secondary"
                text: "查看内存"
            }
            ActionButton {
                argument: scene.rate.framesPerSecond
                command: vm.设置30帧
                compact: true
                kind: "secondary"
                text: scene.rate.text
            }
            ActionButton {
                command: vm.测试反馈
                compact: true
                kind: "secondary"
                text: "测试反馈"
            }
            ActionButton {
                argument: lane.width
                command: vm.点击了
                compact: true
                kind: "secondary"
                text: "滚动文字"
            }
            ActionButton {
                command: vm.TestSkill
                compact: true
                kind: "secondary"
                text: "测试技能"
            }
            ActionButton {
                command: vm.test1
                compact: true
                kind: "secondary"
                text: "目标位置"
            }
            ActionButton {
                command: vm.debug_b1
                compact: true
                kind: "secondary"
                text: "活动请求"
            }
        }
        Item {
            id: lane

            Layout.fillWidth: true
            Layout.preferredHeight: 40
            clip: true

            Label {
                id: moving

                lines: 1
                size: 24
                text: vm.MyText
                width: implicitWidth
                x: lane.width + vm.TextX - implicitWidth
                y: 4
            }
            Hint {
                anchors.verticalCenter: parent.verticalCenter
                text: "点「滚动文字」，一段长文字会从右向左移过"
                visible: vm.MyText === ""
            }
        }
    }
    InkBox {
        padding: Theme.padding
        spacing: Theme.smallGap
        width: Theme.portrait ? scene.boxWidth : 360
        x: Theme.portrait ? Theme.margin : scene.width - width - Theme.margin
        y: Theme.portrait ? scene.height - height - Theme.margin : Theme.margin

        Heading {
            text: "技能特效"

            Label {
                text: scene.browser?.Current ?? ""
                tone: "gold"
            }
        }
        ScrollList {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.portrait ? 300 : 560
            emptyText: "没有可播放的特效"
            model: scene.browser?.ViewModelList ?? null
            spacing: Theme.smallGap

            ActionButton {
                command: row.ClickCommand
                compact: true
                kind: "ink"
                text: row.EffectName
            }
        }
    }
}
