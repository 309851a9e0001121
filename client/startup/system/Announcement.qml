import Kit

Panel {
    preferredHeight: Theme.portrait ? 860 : 620
    preferredWidth: 820
    title: "公告"

    footer: ActionButton {
        text: "我知道了"

        onClicked: view.close()
    }

    Pages {
        current: vm.Title !== "" || vm.Content !== "" ? 0 : 1

        VBox {
            Label {
                centered: true
                lines: 2
                size: Theme.largeText + 2
                text: vm.Title
                tone: "accent"
            }
            Divider {
            }
            ScrollText {
                rich: vm.Content
            }
        }
        Item {
            Placeholder {
                active: true
                busy: vm.Loading
                text: "暂无公告"
            }
        }
    }
}
