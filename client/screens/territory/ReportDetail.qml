import Kit

Panel {
    readonly property var a: vm.AttackerVm
    readonly property var d: vm.DefenderVm

    title: vm.BriefVm?.Title ?? ""
    preferredWidth: 860
    footer: ActionButton {
        text: "观看战斗录像"
        kind: "primary"
        visible: vm.HasBattle
        command: vm.观战战斗录像
    }

    ReportTabs {
    }
    With {
        object: vm.BriefVm
        HBox {
            Layout.fillWidth: true
            Stamp {
                text: it.Win ? "胜" : "败"
            }
            Label {
                Layout.fillWidth: true
                text: it.Lv + "    " + it.CreatedAt
                tone: "faded"
            }
        }
    }
    ScrollColumn {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 120

        TableRow {
            Layout.fillWidth: true
            cells: ["", "进攻方", "防守方"]
            header: true
            weights: [2, 3, 3]
        }
        ReportLine {
            what: "玩家"
            attacker: a?.OwnerName ?? ""
            defender: d?.OwnerName ?? ""
        }
        ReportLine {
            what: "帮派"
            attacker: a?.FactionShortName ?? ""
            defender: d?.FactionShortName ?? ""
        }
        ReportLine {
            what: "坐标"
            attacker: a?.Lv ?? ""
            defender: d?.Lv ?? ""
        }
        ReportLine {
            what: "人数"
            attacker: a?.PlayerAmount ?? ""
            defender: d?.PlayerAmount ?? ""
        }
        ReportLine {
            what: "武将"
            attacker: a?.AnimalAmount ?? ""
            defender: d?.AnimalAmount ?? ""
        }
        ReportLine {
            what: "参战士兵"
            attacker: a?.SoldierTotalAmount ?? ""
            defender: d?.SoldierTotalAmount ?? ""
        }
        ReportLine {
            what: "消灭"
            attacker: a?.SoldierEliminateAmount ?? ""
            defender: d?.SoldierEliminateAmount ?? ""
        }
        ReportLine {
            what: "损失"
            attacker: a?.SoldierLoseAmount ?? ""
            defender: d?.SoldierLoseAmount ?? ""
        }
        ReportLine {
            what: "受伤"
            attacker: a?.SoldierHurtAmount ?? ""
            defender: d?.SoldierHurtAmount ?? ""
        }
        ReportLine {
            what: "存活"
            attacker: a?.SoldierAliveAmount ?? ""
            defender: d?.SoldierAliveAmount ?? ""
        }
        ReportLine {
            what: "掠夺粮食"
            attacker: a?.GetGrain ?? ""
            defender: d?.GetGrain ?? ""
        }
        ReportLine {
            what: "掠夺木材"
            attacker: a?.GetWood ?? ""
            defender: d?.GetWood ?? ""
        }
    }
}
