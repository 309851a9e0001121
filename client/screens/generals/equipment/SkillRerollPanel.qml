import Kit

// A reroll of random skills: the current ones beside the rerolled ones not yet saved, the pearls owned against those
// needed, and the grade. The general's and the character's screens add their own choices.
Panel {
    id: page

    // Beside each current skill, the lock of its position, if the screen has locks.
    property var lockRows: []
    // Whether the grade is chosen here.
    property bool grades: true
    property alias header: headerBox.data
    property alias extras: extraBox.data

    footer: [
        ActionButton {
            command: vm.保存新技能
            enabled: vm.HasUnsaved
            kind: "secondary"
            text: "保存新技能"
        },
        ActionButton {
            command: vm.开始洗练
            text: "洗练"
        }
    ]
    preferredWidth: 1180

    VBox {
        id: headerBox
        Layout.fillWidth: true
    }
    Split {
        Pane {
            weight: 1

            Label {
                text: "当前技能"
                tone: "gold"
            }
            EmptyState {
                Layout.fillWidth: true
                text: "还没有洗练技能"
                visible: vm.RandomSpells.count === 0
            }
            Repeater {
                model: vm.RandomSpells

                ListRow {
                    Layout.fillWidth: true
                    command: row.ClickCommand.enabled ? row.ClickCommand : null
                    detail: row.SpellDesc
                    icon: row.Sprite
                    title: `${row.SpellName} ${row.Level}级`

                    Toggle {
                        readonly property var lock: page.lockRows[index] ?? null

                        box: true
                        checked: lock ? lock.Locked : false
                        command: lock ? lock.ClickCommand : null
                        text: "锁定"
                        visible: lock !== null
                    }
                }
            }
        }
        Pane {
            weight: 1

            Label {
                text: "洗练结果（未保存）"
                tone: "gold"
            }
            Hint {
                Layout.fillWidth: true
                text: "洗练出的技能先显示在这里，保存后才替换当前技能"
                visible: !vm.HasUnsaved
            }
            Repeater {
                model: vm.UnsavedRandomSpells

                ListRow {
                    Layout.fillWidth: true
                    detail: row.SpellDesc
                    icon: row.Sprite
                    title: `${row.SpellName} ${row.Level}级`
                }
            }
            Spacer {
            }
            Wrap {
                Layout.fillWidth: true
                spacing: Theme.gap

                Toggle {
                    checked: vm.Medium
                    text: "中级洗练"
                    visible: page.grades

                    onClicked: vm.切换中级洗练.run()
                }
                Toggle {
                    checked: vm.Advanced
                    text: "高级洗练"
                    visible: page.grades

                    onClicked: vm.切换高级洗练.run()
                }
                Amount {
                    icon: "龙珠"
                    label: "九彩云龙珠"
                    value: `<color=${Shell.readable(vm.PropAmountColor, true)}>${vm.PropAmountText}</color>`
                }
            }
            VBox {
                id: extraBox
                Layout.fillWidth: true
            }
        }
    }
}
