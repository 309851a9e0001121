import Kit

SkillRerollPanel {
    extras: [
        HBox {
            Layout.fillWidth: true

            ActionButton {
                compact: true
                handle: vm.技能书按钮
                kind: "secondary"
                text: "技能书"
            }
            Hint {
                Layout.fillWidth: true
                text: vm.BookItemList.count > 0 ? "点一本技能书，让武将习得书中的技能" : "用技能书可直接习得技能"
            }
        },
        Repeater {
            model: vm.BookItemList

            ListRow {
                Layout.fillWidth: true
                title: row.Desc

                ActionButton {
                    command: row.ClickCommand
                    compact: true
                    text: "使用"
                }
            }
        }
    ]
    header: [
        HBox {
            Layout.fillWidth: true
            spacing: Theme.padding

            Label {
                text: vm.AnimalName !== "" ? `${vm.AnimalName}的洗练技能` : "洗练技能"
                tone: "accent"
            }
            Tabs {
                Layout.fillWidth: true
                commands: [vm.切换技能1, vm.切换技能2]
                current: vm.Group2Active ? 1 : 0
                titles: ["技能组一", "技能组二"]
            }
        }
    ]
    lockRows: vm.LockList.rows
    title: "洗练技能"
}
