import Kit

// The generals screen's page of training: five attributes, each with its level and what its next level costs, against
// the silver held.
VBox {
    Hint {
        text: "修炼可永久提升武将的属性，每次修炼消耗银币"
    }
    KeyValue {
        label: "现有"
        value: vm.HeldText
        visible: vm.HeldText !== ""
    }
    ScrollColumn {
        Layout.fillHeight: true

        Repeater {
            model: vm.TrainingList

            ListRow {
                Layout.fillWidth: true
                detail: row.LevelText
                title: row.Name

                Label {
                    text: row.CostText
                    tone: row.Affordable ? "" : "bad"
                }
                ActionButton {
                    command: row.ClickCommand
                    compact: true
                    text: "提升"
                }
            }
        }
    }
}
