import Kit

// What the player sold and what the player bought, on either market, one list at a time.
Panel {
    preferredHeight: Theme.portrait ? 1000 : 600
    preferredWidth: 1000
    title: vm.Title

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
                cells: vm.SellerColumns
                header: true
                weights: vm.SellerWeights.map(Number)
            }
            ScrollList {
                Layout.fillHeight: true
                Layout.fillWidth: true
                emptyText: vm.SellerEmptyText
                model: vm.SellerViewModelList

                TableRow {
                    cells: row.Cells
                    weights: vm.SellerWeights.map(Number)
                }
            }
        }
        VBox {
            TableRow {
                cells: vm.BuyerColumns
                header: true
                weights: vm.BuyerWeights.map(Number)
            }
            ScrollList {
                Layout.fillHeight: true
                Layout.fillWidth: true
                emptyText: vm.BuyerEmptyText
                model: vm.BuyerViewModelList

                TableRow {
                    cells: row.Cells
                    weights: vm.BuyerWeights.map(Number)
                }
            }
        }
    }
}
