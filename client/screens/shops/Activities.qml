import Kit
import "../../items"

Panel {
    title: "活动"

    ActivityChestBar {
        Layout.fillWidth: true
    }
    ScrollList {
        Layout.fillHeight: true
        Layout.fillWidth: true
        emptyText: "暂无活动"
        handle: vm.ScrollRect
        model: vm.ItemList

        ListRow {
            detail: row.ShortDesc
            handle: row.Row
            icon: row.Sprite
            title: row.Name

            Tag {
                color: Theme.jade
                text: row.Tag1
                visible: row.Tag1 !== ""
            }
            Tag {
                color: Theme.fadedInk
                text: row.Tag2
                visible: row.Tag2 !== ""
            }
            ActionButton {
                command: row.ShowDetailCommand
                compact: true
                kind: "secondary"
                text: "详情"
            }
            ActionButton {
                command: row.ClickCommand
                compact: true
                handle: row.JoinButton
                kind: row.Available ? "primary" : "ink"
                text: row.Available ? "参加" : row.UnAvailableAlert
            }
        }
    }
}
