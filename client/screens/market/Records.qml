import Kit

// What the player sold and what the player bought, on either market, one list at a time.
Panel {
    id: records

    // The item's column is wide, the amount's narrow and the time's as wide as its text.
    function weights(columns) {
        return columns.map(column => column === "物品" ? (Theme.portrait ? 2 : 3) : column === "数量" ? 1 : column === "时间" ? (Theme.portrait ? 6 : 4) : 2);
    }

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
                weights: records.weights(vm.SellerColumns)
            }
            ScrollList {
                Layout.fillHeight: true
                Layout.fillWidth: true
                emptyText: vm.SellerEmptyText
                model: vm.SellerViewModelList

                TableRow {
                    cells: row.Cells
                    weights: records.weights(vm.SellerColumns)
                }
            }
        }
        VBox {
            TableRow {
                cells: vm.BuyerColumns
                header: true
                weights: records.weights(vm.BuyerColumns)
            }
            ScrollList {
                Layout.fillHeight: true
                Layout.fillWidth: true
                emptyText: vm.BuyerEmptyText
                model: vm.BuyerViewModelList

                TableRow {
                    cells: row.Cells
                    weights: records.weights(vm.BuyerColumns)
                }
            }
        }
    }
}
