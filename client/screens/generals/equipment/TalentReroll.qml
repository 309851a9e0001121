import Kit

SkillRerollPanel {
    grades: false
    header: [
        HBox {
            Layout.fillWidth: true
            spacing: Theme.padding

            Tabs {
                Layout.fillWidth: true
                commands: [vm.切换方案1按钮, vm.切换方案2按钮, vm.切换方案3按钮]
                current: vm.ViewedPlan - 1
                titles: ["方案一", "方案二", "方案三"]
            }
            ActionButton {
                command: vm.激活此方案按钮
                compact: true
                kind: "gold"
                text: vm.ViewedPlanActive ? "已启用" : "启用此方案"
            }
        }
    ]
    title: "天赋洗练"
}
