import Kit

// What the player sold, with the tax and what came in, and what the player bought.
Panel {
    preferredHeight: Theme.portrait ? 1000 : 600
    preferredWidth: 1000
    title: "交易记录"

    Tabs {
        current: vm.ShowSellLog ? 0 : 1
        handles: [vm.卖出记录按钮, vm.买入记录按钮]
        titles: ["卖出记录", "买入记录"]
    }
    Pages {
        Layout.fillHeight: true
        Layout.fillWidth: true
        current: vm.ShowSellLog ? 0 : 1

        VBox {
            TableRow {
                cells: ["物品", "数量", "单价", "税", "实收", "时间"]
                header: true
                weights: Theme.portrait ? [2, 1, 2, 2, 2, 6] : [3, 1, 2, 2, 2, 4]
            }
            ScrollList {
                Layout.fillHeight: true
                Layout.fillWidth: true
                emptyText: "暂无卖出记录"
                model: vm.SellerViewModelList

                TableRow {
                    cells: [row.PropName, `${row.Amount}`, row.PriceText, row.TotalTaxText, row.TotalReceivedText, row.CreatedAt]
                    weights: Theme.portrait ? [2, 1, 2, 2, 2, 6] : [3, 1, 2, 2, 2, 4]
                }
            }
        }
        VBox {
            TableRow {
                cells: ["物品", "数量", "单价", "总价", "时间"]
                header: true
                weights: Theme.portrait ? [2, 1, 2, 2, 5] : [3, 1, 2, 2, 4]
            }
            ScrollList {
                Layout.fillHeight: true
                Layout.fillWidth: true
                emptyText: "暂无买入记录"
                model: vm.BuyerViewModelList

                TableRow {
                    cells: [row.PropName, `${row.Amount}`, row.PriceText, row.TotalPriceText, row.CreatedAt]
                    weights: Theme.portrait ? [2, 1, 2, 2, 5] : [3, 1, 2, 2, 4]
                }
            }
        }
    }
}
