import Kit
import "../../items"

// The generals screen's page of skins: those on offer, and the chosen one with its gains.
Split {
    Pane {
        Layout.preferredWidth: 270
        weight: 0

        ScrollList {
            Layout.fillHeight: !Theme.portrait
            Layout.preferredHeight: Theme.portrait ? 150 : -1
            emptyText: "皮肤载入中"
            horizontal: Theme.portrait
            model: vm.SkinItemList

            ListRow {
                command: row.ClickCommand
                detail: row.Active ? "使用中" : row.Received ? "已拥有" : row.CanBuy ? `${row.Price} 元宝` : "不出售"
                icon: row.Sprite
                implicitWidth: 250
                selected: row.Selected
                title: row.SkinName
            }
        }
    }
    Pane {
        ScrollColumn {
            With {
                object: vm.CurrentSkin

                VBox {
                    Heading {
                        text: it.SkinName
                    }
                    ModelPreview {
                        Layout.fillWidth: true
                        implicitHeight: 200
                        model: it.ModelName
                    }
                    Label {
                        text: it.Desc
                        tone: "faded"
                    }
                    KeyValue {
                        label: "价格"
                        value: it.CanBuy ? `${it.Price} 元宝（原价 ${it.ListPrice}）` : "不出售"
                    }
                    GainList {
                        model: it.PvpGainList
                        title: "对玩家"
                    }
                    GainList {
                        model: it.PveGainList
                        title: "对怪物"
                    }
                    HBox {
                        ActionButton {
                            command: vm.BuySkinCommand
                            kind: "gold"
                            text: "购买"
                            visible: !it.Received && it.CanBuy
                        }
                        ActionButton {
                            command: vm.ActiveSkinCommand
                            text: it.Active ? "使用中" : "穿戴"
                            enabled: !it.Active
                            visible: it.Received
                        }
                    }
                }
            }
        }
    }
}
