import Kit

Dialog {
    closeOnScrim: true
    preferredWidth: 560
    title: "道具介绍"

    ItemHeader {
        icon: vm.Sprite
        name: vm.PropName
        quality: vm.Quality

        Tag {
            color: Theme.jade
            text: vm.Category
            visible: text !== ""
        }
    }
    ScrollColumn {
        implicitHeight: contentHeight

        RichLabel {
            rich: vm.PropDesc
        }
        GainList {
            model: vm.BaseGain
            title: "基础属性"
            visible: vm.ShowEquipment
        }
        Heading {
            text: "获取途径"
            visible: vm.ShowFromList
        }
        Repeater {
            model: vm.FromItemList

            ListRow {
                command: row.ClickCommand
                icon: row.Sprite
                title: row.FromCode

                Tag {
                    text: "前往"
                }
            }
        }
    }
}
