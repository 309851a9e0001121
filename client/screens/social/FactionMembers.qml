import Kit

Panel {
    title: "帮派成员"

    HBox {
        Label {
            Layout.fillWidth: true
            text: "成员 " + vm.TotalAmount + "　" + vm.NationText
        }
        ActionButton {
            badge: vm.NewMemberAlert
            command: vm.OpenApplications
            compact: true
            text: "入帮申请"
            visible: vm.MayManage
        }
        ActionButton {
            command: vm.FactionSetting
            compact: true
            kind: "secondary"
            text: "帮派设置"
            visible: vm.MayManage
        }
    }
    RichLabel {
        Layout.fillWidth: true
        rich: vm.AnnouncementText
        visible: vm.AnnouncementText !== ""
    }
    ScrollList {
        Layout.fillHeight: true
        Layout.fillWidth: true
        emptyText: "帮派里还没有成员"
        model: vm.ViewModelList

        ListRow {
            command: row.ClickCommand
            padding: Theme.padding
            detail: row.Detail
            selected: row.Selected
            title: row.Title

            Tag {
                text: row.RoleText
            }
        }
    }
}
