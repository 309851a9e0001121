import Kit

Panel {
    title: "福利抽奖"

    Split {
        Layout.fillHeight: true
        Layout.fillWidth: true

        Pane {
            weight: 3

            // The prizes stand round a circle; the highlight runs from cell to cell.
            Item {
                id: ring

                readonly property real reach: Math.min(width, height) / 2 - 52

                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.minimumHeight: 430

                Repeater {
                    model: vm.LotteryItemList

                    ItemIcon {
                        readonly property real turn: 2 * Math.PI * index / Math.max(1, vm.LotteryItemList.count)

                        command: row.ClickCommand
                        icon: row.Sprite
                        objectName: row.Name
                        quality: row.Quality
                        selected: row.Selected
                        size: 80
                        x: ring.width / 2 + ring.reach * Math.sin(turn) - width / 2
                        y: ring.height / 2 - ring.reach * Math.cos(turn) - height / 2
                    }
                }
                EmptyState {
                    anchors.centerIn: parent
                    text: "奖品准备中"
                    visible: vm.LotteryItemList.count === 0
                }
                VBox {
                    anchors.centerIn: parent
                    visible: vm.LotteryItemList.count > 0
                    width: Math.min(ring.reach * 1.3, 280)

                    RichLabel {
                        Layout.alignment: Qt.AlignHCenter
                        rich: `奖池 <color=${Theme.lacquer}>${vm.TotalBonus}</color>`
                        size: Theme.largeText
                    }
                    Label {
                        Layout.alignment: Qt.AlignHCenter
                        text: `今日已抽 ${vm.TodayAmount} 次`
                        tone: "faded"
                    }
                    ActionButton {
                        Layout.fillWidth: true
                        command: vm.BuySingleCommand
                        text: vm.Free ? "免费抽一次" : `抽一次  ${vm.PriceText}`
                    }
                    ActionButton {
                        Layout.fillWidth: true
                        command: vm.BuyTenCommand
                        kind: "gold"
                        text: "抽十次"
                    }
                    Toggle {
                        Layout.alignment: Qt.AlignHCenter
                        box: true
                        checked: vm.AutoBuy
                        command: vm.AutoBuyCommand
                        text: "抽奖券不足时自动购买"
                    }
                }
            }
            Wrap {
                Layout.fillWidth: true
                visible: vm.AnimalItemList.count > 0

                Label {
                    text: "获得武将"
                    tone: "gold"
                }
                Repeater {
                    model: vm.AnimalItemList

                    Portrait {
                        key: row.Sprite
                        objectName: row.Name
                        size: 56
                    }
                }
            }
        }
        Pane {
            weight: 2

            Tabs {
                id: tabs

                Layout.fillWidth: true
                commands: [null, vm.查看累充]
                titles: ["中奖记录", "累计奖励"]
            }
            Pages {
                Layout.fillHeight: true
                Layout.fillWidth: true
                current: tabs.current

                ScrollList {
                    emptyText: "暂无中奖记录"
                    model: vm.LogList

                    Label {
                        text: row.Log
                    }
                }
                VBox {
                    RichLabel {
                        rich: `累计抽奖 <color=${Theme.lacquer}>${vm.TotalPay}</color> 次`
                        size: Theme.largeText
                    }
                    ScrollList {
                        Layout.fillHeight: true
                        Layout.fillWidth: true
                        emptyText: "暂无累计奖励"
                        model: vm.TotalPayItemList

                        TotalPayRow {
                        }
                    }
                }
            }
        }
    }
}
