import Kit
import "../../items"

// The dungeons of the upright game, each a button that opens its detail, under the activity score's chests.
Panel {
    title: "副本"

    ActivityChestBar {
        Layout.fillWidth: true
    }
    CellGrid {
        Layout.fillHeight: true
        Layout.fillWidth: true
        cellHeight: 124
        cellWidth: Theme.portrait ? 320 : 280
        emptyText: "暂无副本"
        model: vm.ActivityList

        Card {
            color: row.HeroImage
            command: row.ClickCommand

            HBox {
                Picture {
                    key: row.Sprite
                    size: 72
                }
                VBox {
                    Layout.fillWidth: true

                    Label {
                        Layout.fillWidth: true
                        size: Theme.largeText
                        text: row.Name
                    }
                    Label {
                        Layout.fillWidth: true
                        lines: 1
                        size: Theme.smallText
                        text: row.ShortDesc
                        tone: "faded"
                    }
                    Tag {
                        color: Theme.lacquer
                        text: row.Tag
                        visible: row.Tag !== ""
                    }
                }
            }
        }
    }
}
