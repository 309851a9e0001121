import Kit
import "../../items"

Panel {
    id: page

    // The tabs by the names of their members, which ClickPageTab takes.
    readonly property var tabs: ["超值礼包", "限时礼包", "累积充值", "超级月卡", "成长基金"]

    preferredHeight: Theme.portrait ? 1120 : 660
    preferredWidth: 1180
    title: "充值中心"

    HBox {
        Amount {
            icon: "元宝"
            label: "元宝"
            value: `${vm.Gold}`
        }
        Amount {
            icon: "水晶"
            label: "水晶"
            value: `${vm.Crystal}`
        }
        Tag {
            color: Theme.jade
            text: "有待交付的物品"
            visible: vm.HasPendingItem
        }
        Spacer {
        }
        LinkButton {
            command: vm.元宝记录
            text: "元宝记录"
        }
    }
    Tabs {
        current: vm.PageIndex
        titles: page.tabs

        onPicked: index => vm.ClickPageTab.run(page.tabs[index])
    }
    Pages {
        current: vm.PageIndex

        ScrollColumn {
            // The packs are data of the layout: their serial numbers are what the buy buttons send, and their words
            // say what each serial number buys.
            Wrap {
                Layout.fillWidth: true
                spacing: Theme.gap

                PackCard {
                    detail: "元宝×60，另赠招募令×1"
                    note: vm.PayStep1Note
                    price: 6
                    sn: "B1"
                    title: "首充礼包"
                    visible: vm.ShowB1
                }
                PackCard {
                    detail: "元宝×300，另赠宝石×5"
                    note: vm.PayStep2Note
                    price: 30
                    sn: "B2"
                    title: "初露锋芒"
                    visible: vm.ShowB2
                }
                PackCard {
                    detail: "元宝×680，另赠补天神石×2"
                    note: vm.PayStep3Note
                    price: 68
                    sn: "B3"
                    title: "招兵买马"
                    visible: vm.ShowB3
                }
                PackCard {
                    detail: "元宝×1280，另赠超级幸运石×2"
                    note: vm.PayStep4Note
                    price: 128
                    sn: "B4"
                    title: "雄踞一方"
                    visible: vm.ShowB4
                }
                PackCard {
                    detail: "元宝×3280，另赠神将丹×1"
                    note: vm.PayStep5Note
                    price: 328
                    sn: "B5"
                    title: "问鼎中原"
                    visible: vm.ShowB5
                }
                PackCard {
                    detail: "元宝×6480，另赠仙将丹×1"
                    note: vm.PayStep6Note
                    price: 648
                    sn: "B6"
                    title: "一统天下"
                    visible: vm.ShowB6
                }
                PackCard {
                    detail: "元宝×10，另赠大袋银币×1"
                    note: vm.PayC1Note
                    price: 1
                    sn: "C1"
                    title: "每日特惠"
                    visible: vm.ShowC1
                }
                PackCard {
                    detail: "元宝×120，另赠招募令×2"
                    note: vm.PayC2Note
                    price: 12
                    sn: "C2"
                    title: "每周特惠"
                    visible: vm.ShowC2
                }
            }
            EmptyState {
                text: "礼包已全部购买"
                visible: vm.AllPacksBought
            }
        }
        ColumnLayout {
            spacing: Theme.gap

            ModelPreview {
                Layout.alignment: Qt.AlignHCenter
                implicitHeight: Theme.portrait ? 320 : 220
                implicitWidth: 200
                model: vm.ModelName
            }
            // The pack is data of the layout, as those of the first tab are.
            PackCard {
                Layout.alignment: Qt.AlignHCenter
                detail: "元宝×980，另赠赵云之魂×1"
                note: `剩余 ${vm.W1RemainAmount} 份`
                price: 98
                sn: "W1"
                title: "限时礼包"
                visible: vm.ShowW1
            }
            EmptyState {
                text: "暂无限时礼包"
                visible: !vm.ShowW1
            }
            Spacer {
            }
        }
        ColumnLayout {
            spacing: Theme.gap

            RichLabel {
                rich: `累计充值 <color=${Theme.lacquer}>${vm.TotalPay}</color> 元`
                size: Theme.largeText
            }
            ScrollList {
                Layout.fillHeight: true
                Layout.fillWidth: true
                emptyText: "暂无累充奖励"
                model: vm.TotalPayItemList

                TotalPayRow {
                }
            }
        }
        MonthCardPage {
        }
        FundPage {
        }
    }
}
