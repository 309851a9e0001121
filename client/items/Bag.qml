import Kit

Panel {
    preferredWidth: 1140
    title: "背包"

    Split {
        Card {
            Layout.fillHeight: !Theme.portrait
            Layout.fillWidth: Theme.portrait
            Layout.preferredWidth: 280
            dark: true

            GridLayout {
                columnSpacing: Theme.padding
                columns: Theme.portrait ? 2 : 1

                ModelPreview {
                    Layout.fillHeight: true
                    Layout.fillWidth: !Theme.portrait
                    implicitHeight: 170
                    implicitWidth: 200
                    model: vm.ModelName
                }
                VBox {
                    Layout.fillHeight: false
                    spacing: Theme.smallGap

                    KeyValue {
                        label: "编号"
                        value: vm.PlayerId
                    }
                    KeyValue {
                        label: "等级"
                        value: vm.LevelText
                    }
                    KeyValue {
                        label: "角色战力"
                        value: vm.PlayerPower
                    }
                    KeyValue {
                        label: "总战力"
                        tone: "gold"
                        value: vm.TotalPower
                    }
                }
            }
        }
        Pane {
            Tabs {
                id: tabs
                commands: [vm.ClickInventory1, vm.ClickInventory2, vm.ClickInventory3, vm.ClickInventory4, vm.ClickInventoryTemp]
                current: vm.InventoryIndex
                titles: ["全部", "武将", "装备", "其他", "临时"]
            }
            Pages {
                current: tabs.current

                SlotGrid {
                    model: vm.FullViewModelList
                }
                SlotGrid {
                    emptyText: "还没有武将之魂或碎片"
                    model: vm.SlotViewModelList1
                }
                SlotGrid {
                    emptyText: "还没有神兵或仙器"
                    model: vm.SlotViewModelList2
                }
                SlotGrid {
                    emptyText: "还没有其他道具"
                    model: vm.SlotViewModelList3
                }
                VBox {
                    CellGrid {
                        cellWidth: 140
                        emptyText: "临时背包是空的"
                        model: vm.SlotViewModelListTemp

                        ItemCell {
                            amount: row.ShowAmount ? row.Amount : ""
                            caption: row.Name
                            command: row.ClickCommand
                            corner: row.Label
                            icon: row.Sprite
                            iconSize: 76
                            quality: row.Quality
                        }
                    }
                    Hint {
                        centered: true
                        text: "背包放不下的道具暂存在这里，点击即可取回"
                    }
                }
            }
            HBox {
                Amount {
                    label: "容量"
                    value: `${vm.UsedSlotAmount}/${vm.FreeSlotAmount}`
                }
                Spacer {
                    Layout.fillHeight: false
                }
                ActionButton {
                    command: vm.点击扩展背包按钮
                    kind: "secondary"
                    text: "扩展"
                }
                ActionButton {
                    command: vm.整理背包
                    text: "整理"
                }
            }
        }
    }
}
