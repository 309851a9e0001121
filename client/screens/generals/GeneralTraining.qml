import Kit

// The generals screen's page of training: five attributes, each with its level.
ScrollColumn {
    Hint {
        text: "修炼可永久提升武将的属性，每次修炼消耗银币"
    }
    Repeater {
        model: [{
                "name": "气血",
                "level": vm.XL_HP,
                "command": vm.修炼_气血
            }, {
                "name": "速度",
                "level": vm.XL_SP,
                "command": vm.修炼_速度
            }, {
                "name": "伤害",
                "level": vm.XL_AP,
                "command": vm.修炼_伤害
            }, {
                "name": "物理免伤",
                "level": vm.XL_IDF,
                "command": vm.修炼_物理免伤
            }, {
                "name": "法术免伤",
                "level": vm.XL_IMF,
                "command": vm.修炼_法术免伤
            }]

        ListRow {
            required property var modelData

            Layout.fillWidth: true
            detail: `修炼等级 ${modelData.level}`
            title: modelData.name

            ActionButton {
                command: modelData.command
                compact: true
                text: "提升"
            }
        }
    }
}
