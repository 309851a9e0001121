import Kit

Panel {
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
            KeyValue {
                label: "地点"
                value: it.Lv
            }
            KeyValue {
                label: "时间"
                value: it.CreatedAt
            }
        }
    }
    Split {
        Pane {
            ReportSide {
                side: vm.AttackerVm
                heading: "进攻方"
            }
        }
        Pane {
            ReportSide {
                side: vm.DefenderVm
                heading: "防守方"
            }
        }
    }
}
