import Kit

// The bracket of the peak contest, from the last sixteen to the final; a tap on a place shows its match again.
Panel {
    title: "巅峰赛"

    Card {
        Layout.fillWidth: true
        dark: true

        HBox {
            Label {
                text: "本届冠军"
                tone: "gold"
            }
            BracketSlot {
                Layout.fillWidth: true
                slot: vm.champion
            }
        }
    }
    Hint {
        text: "点击对阵席位可观看该场比赛的录像"
    }
    ScrollColumn {
        Layout.fillHeight: true
        Layout.fillWidth: true

        Heading {
            text: "决赛"
        }
        GridLayout {
            Layout.fillWidth: true
            columnSpacing: Theme.smallGap
            columns: Theme.portrait ? 2 : 2
            rowSpacing: Theme.smallGap

            BracketSlot {
                Layout.fillWidth: true
                slot: vm.model29
            }
            BracketSlot {
                Layout.fillWidth: true
                slot: vm.model30
            }
        }
        Heading {
            text: "四强赛"
        }
        GridLayout {
            Layout.fillWidth: true
            columnSpacing: Theme.smallGap
            columns: Theme.portrait ? 2 : 4
            rowSpacing: Theme.smallGap

            BracketSlot {
                Layout.fillWidth: true
                slot: vm.model25
            }
            BracketSlot {
                Layout.fillWidth: true
                slot: vm.model26
            }
            BracketSlot {
                Layout.fillWidth: true
                slot: vm.model27
            }
            BracketSlot {
                Layout.fillWidth: true
                slot: vm.model28
            }
        }
        Heading {
            text: "八强赛"
        }
        GridLayout {
            Layout.fillWidth: true
            columnSpacing: Theme.smallGap
            columns: Theme.portrait ? 2 : 4
            rowSpacing: Theme.smallGap

            BracketSlot {
                Layout.fillWidth: true
                slot: vm.model17
            }
            BracketSlot {
                Layout.fillWidth: true
                slot: vm.model18
            }
            BracketSlot {
                Layout.fillWidth: true
                slot: vm.model19
            }
            BracketSlot {
                Layout.fillWidth: true
                slot: vm.model20
            }
            BracketSlot {
                Layout.fillWidth: true
                slot: vm.model21
            }
            BracketSlot {
                Layout.fillWidth: true
                slot: vm.model22
            }
            BracketSlot {
                Layout.fillWidth: true
                slot: vm.model23
            }
            BracketSlot {
                Layout.fillWidth: true
                slot: vm.model24
            }
        }
        Heading {
            text: "十六强赛"
        }
        GridLayout {
            Layout.fillWidth: true
            columnSpacing: Theme.smallGap
            columns: Theme.portrait ? 2 : 4
            rowSpacing: Theme.smallGap

            BracketSlot {
                Layout.fillWidth: true
                slot: vm.model1
            }
            BracketSlot {
                Layout.fillWidth: true
                slot: vm.model2
            }
            BracketSlot {
                Layout.fillWidth: true
                slot: vm.model3
            }
            BracketSlot {
                Layout.fillWidth: true
                slot: vm.model4
            }
            BracketSlot {
                Layout.fillWidth: true
                slot: vm.model5
            }
            BracketSlot {
                Layout.fillWidth: true
                slot: vm.model6
            }
            BracketSlot {
                Layout.fillWidth: true
                slot: vm.model7
            }
            BracketSlot {
                Layout.fillWidth: true
                slot: vm.model8
            }
            BracketSlot {
                Layout.fillWidth: true
                slot: vm.model9
            }
            BracketSlot {
                Layout.fillWidth: true
                slot: vm.model10
            }
            BracketSlot {
                Layout.fillWidth: true
                slot: vm.model11
            }
            BracketSlot {
                Layout.fillWidth: true
                slot: vm.model12
            }
            BracketSlot {
                Layout.fillWidth: true
                slot: vm.model13
            }
            BracketSlot {
                Layout.fillWidth: true
                slot: vm.model14
            }
            BracketSlot {
                Layout.fillWidth: true
                slot: vm.model15
            }
            BracketSlot {
                Layout.fillWidth: true
                slot: vm.model16
            }
        }
    }
}
