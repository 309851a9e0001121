import Kit

Panel {
    title: "帮派内政"

    EmptyState {
        Layout.fillHeight: true
        text: "你还没有加入帮派"
        visible: !vm.HasFaction
    }
    HBox {
        visible: !vm.HasFaction

        ActionButton {
            Layout.fillWidth: true
            command: vm.OpenList
            text: "去帮派列表看看"
        }
    }
    Split {
        visible: vm.HasFaction

        Pane {
            Layout.preferredWidth: 400
            weight: 0

            Card {
                Layout.fillWidth: true

                Label {
                    lines: 1
                    size: Theme.largeText
                    text: vm.FactionName
                    tone: "accent"
                }
                KeyValue {
                    label: "等级"
                    value: vm.FactionLevel
                }
                KeyValue {
                    label: "成员"
                    value: vm.AmountText
                }
                KeyValue {
                    label: "帮派资金"
                    value: vm.FactionCost
                }
                KeyValue {
                    label: "帮派贡献"
                    value: vm.FactionContribution
                }
                KeyValue {
                    label: "帮战积分"
                    value: vm.FactionBattleScore
                }
                Divider {
                }
                KeyValue {
                    label: "我的职位"
                    value: vm.MyRoleText
                }
                KeyValue {
                    label: "入帮日期"
                    value: vm.MyCreatedAt
                }
                KeyValue {
                    label: "我的贡献"
                    tone: "gold"
                    value: vm.MyContribution
                }
            }
            HBox {
                ActionButton {
                    Layout.fillWidth: true
                    command: vm.捐献资金
                    kind: "gold"
                    text: "捐献资金"
                }
                ActionButton {
                    Layout.fillWidth: true
                    command: vm.OpenMembers
                    text: "帮派成员"
                }
            }
            HBox {
                ActionButton {
                    Layout.fillWidth: true
                    command: vm.OpenWar
                    kind: "secondary"
                    text: "帮派帮战"
                }
                ActionButton {
                    Layout.fillWidth: true
                    command: vm.脱离帮派
                    kind: "ink"
                    text: "脱离帮派"
                }
            }
        }
        Pane {
            weight: 3

            Heading {
                text: "帮派公告"
            }
            RichLabel {
                Layout.fillWidth: true
                rich: vm.Announcement || "帮主还没有写下公告"
            }
            Heading {
                text: "帮派大事记"
            }
            ScrollText {
                Layout.fillHeight: true
                Layout.fillWidth: true
                rich: vm.EventLogText || "暂无记录"
            }
        }
    }
}
