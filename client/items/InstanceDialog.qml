import Kit

Dialog {
    closeOnScrim: true
    preferredWidth: vm.ShowMenu && !Theme.portrait ? 720 : 600
    title: "道具详情"

    Split {
        VBox {
            Layout.alignment: Qt.AlignTop

            ItemHeader {
                icon: vm.Sprite
                name: vm.EquipmentName
                quality: vm.Quality

                Tag {
                    color: Theme.jade
                    text: vm.Category
                    visible: vm.ShowEquipment
                }
                Tag {
                    color: Theme.azure
                    text: vm.Part
                    visible: vm.ShowPart
                }
                Tag {
                    text: "已绑定"
                    visible: vm.Bind
                }
            }
            ScrollColumn {
                implicitHeight: Math.max(96, contentHeight)

                RichLabel {
                    rich: vm.StaticContent
                }
                RichLabel {
                    rich: vm.DynamicContent
                    tone: "faded"
                    visible: rich !== ""
                }
                GainList {
                    model: vm.BaseGain
                    title: "基础属性"
                    visible: vm.ShowBaseGain
                }
                GainList {
                    bars: true
                    model: vm.SBGain
                    title: "神兵属性"
                    visible: vm.ShowSBGain
                }
                GainList {
                    bars: true
                    model: vm.XQGain
                    title: "仙器属性"
                    visible: vm.ShowXQGain
                }
                GainList {
                    bars: true
                    model: vm.RefineGain
                    title: "炼化属性"
                    visible: vm.ShowRefineGain
                }
            }
        }
        CellGrid {
            Layout.fillWidth: Theme.portrait
            cellHeight: 52
            columns: Theme.portrait ? Math.max(1, Math.min(3, count)) : 1
            handle: vm.MenuArea
            implicitHeight: Math.ceil(count / columns) * (cellHeight + spacing) - spacing
            implicitWidth: 150
            model: vm.MenuItems
            visible: vm.ShowMenu

            ActionButton {
                command: row.ClickCommand
                handle: row.MenuButton
                kind: index === 0 ? "primary" : "secondary"
                text: row.MenuCode
            }
        }
    }
    ActionButton {
        Layout.alignment: Qt.AlignHCenter
        command: vm.DeleteProp
        kind: "ink"
        text: "丢弃"
        visible: vm.ShowDrop
    }
}
