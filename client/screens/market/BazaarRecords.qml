import Kit

// What the player sold and bought on the bazaar.
Panel {
    preferredWidth: 900
    title: "集市记录"

    Columns {
        Layout.fillHeight: true

        VBox {
            Layout.fillHeight: true

            Heading {
                text: "卖出"
            }
            ScrollList {
                emptyText: "还没有卖出过商品"
                model: vm.SellerViewModelList

                ListRow {
                    detail: "×" + row.Amount + "  ¥" + row.Price
                    icon: row.Sprite
                    title: row.Name
                }
            }
        }
        VBox {
            Layout.fillHeight: true

            Heading {
                text: "买入"
            }
            ScrollList {
                emptyText: "还没有买过商品"
                model: vm.BuyerViewModelList

                ListRow {
                    detail: "×" + row.Amount + "  ¥" + row.Price
                    icon: row.Sprite
                    title: row.Name
                }
            }
        }
    }
}
