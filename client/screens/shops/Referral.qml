import Kit

Panel {
    title: "推广礼包"

    Card {
        Layout.fillWidth: true
        dark: true

        HBox {
            KeyValue {
                label: "我的推广码"
                value: vm.UserId
            }
            Spacer {
            }
            ActionButton {
                command: vm.分享
                compact: true
                enabled: !vm.IsCapturing
                kind: "gold"
                text: "分享"
            }
        }
        HBox {
            RichLabel {
                Layout.fillWidth: true
                rich: `待领取 <color=${Theme.gold}>${vm.PendCrystalAmount}</color> 元宝　已领取 ${vm.TotalReceivedCrystal} 元宝`
            }
            ActionButton {
                command: vm.领取元宝
                compact: true
                text: "领取元宝"
            }
        }
    }
    HBox {
        Heading {
            Layout.fillWidth: true
            text: "我的徒弟"
        }
        ActionButton {
            command: vm.更新推广数据
            compact: true
            kind: "secondary"
            text: "刷新"
        }
    }
    ScrollList {
        Layout.fillHeight: true
        Layout.fillWidth: true
        emptyText: "点击刷新查看徒弟"
        model: vm.ItemList

        TableRow {
            cells: [`玩家 ${row.UserId}`, `已看广告 ${row.AdAmount} 次`]
        }
    }
    HBox {
        Layout.alignment: Qt.AlignHCenter

        ActionButton {
            command: vm.上一页
            compact: true
            kind: "secondary"
            text: "上一页"
        }
        Label {
            text: vm.PageText
        }
        ActionButton {
            command: vm.下一页
            compact: true
            kind: "secondary"
            text: "下一页"
        }
    }
}
