import Kit

// The generals screen's page of skills: those that the star gives, and those that were rerolled.
ScrollColumn {
    Heading {
        text: "天赋技能"
    }
    Wrap {
        Repeater {
            model: vm.FixSpells

            SpellCell {
            }
        }
    }
    Hint {
        text: "升星可解锁更多天赋技能"
        visible: vm.FixSpells.count === 0
    }
    Heading {
        text: "洗练技能"

        ActionButton {
            command: vm.点击洗练技能按钮
            compact: true
            kind: "secondary"
            text: "洗练"
        }
    }
    Wrap {
        Repeater {
            model: vm.RandomSpells

            SpellCell {
            }
        }
    }
    Hint {
        text: "还没有洗练技能"
        visible: vm.RandomSpells.count === 0
    }
}
