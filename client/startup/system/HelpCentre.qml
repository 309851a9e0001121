import Kit

Panel {
    preferredHeight: Theme.portrait ? 860 : 580
    title: "帮助中心"

    Tabs {
        commands: vm.CategoryList.rows.map(row => row.ClickCommand)
        current: vm.CategoryList.rows.findIndex(row => row.Selected)
        titles: vm.CategoryList.rows.map(row => row.Category)
        visible: vm.CategoryList.count > 0
    }
    HBox {
        spacing: Theme.gap

        ScrollList {
            Layout.fillWidth: vm.TitleList.count === 0
            Layout.preferredWidth: Theme.portrait ? 180 : 240
            emptyText: "暂无帮助"
            model: vm.TitleList

            Card {
                command: row.ClickCommand
                padding: Theme.padding
                selected: row.Selected

                Label {
                    centered: true
                    lines: 2
                    text: row.Title
                    tone: row.Selected ? "accent" : ""
                }
            }
        }
        Card {
            Layout.fillHeight: true
            color: Theme.paperLight
            padding: Theme.margin
            spacing: Theme.gap
            visible: vm.TitleList.count > 0

            Heading {
                text: vm.Title
            }
            ScrollText {
                rich: vm.Content
                size: Theme.bodyText + 1
            }
        }
    }
}
