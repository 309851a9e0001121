import Kit

Panel {
    readonly property var channels: vm.ChannelViewModelList.rows

    preferredWidth: 860
    title: "聊天"

    Tabs {
        commands: channels.map(tab => tab.ClickCommand)
        current: channels.findIndex(tab => tab.Selected)
        titles: channels.map(tab => tab.ChannelName)
    }
    Repeater {
        model: vm.ChannelViewModelList

        ScrollList {
            required property var row

            dragCommand: vm.开始拖动
            emptyText: "还没有人说话"
            // A tall line is laid out after it arrives: the list follows its growth too.
            followEnd: vm.AutoDown
            handle: row.ScrollRect
            model: row.MessageList
            visible: row.Selected

            ChatLine {
            }
        }
    }
    HBox {
        spacing: Theme.padding

        Toggle {
            bind: vm.$显示当前频道
            box: true
            text: "显示当前"
            visible: vm.ShowFilters
        }
        Toggle {
            bind: vm.$显示世界频道
            box: true
            text: "显示世界"
            visible: vm.ShowFilters
        }
        Spacer {
            Layout.fillHeight: false
        }
        Toggle {
            box: true
            checked: vm.AutoDown
            command: vm.ClickAutoDownCommand
            text: "自动滚动"
        }
    }
    HBox {
        ActionButton {
            command: vm.打开千里传音
            compact: true
            kind: "gold"
            text: "千里传音"
        }
        TextField {
            bind: vm.$InputField
            objectName: "message"
            placeholder: "说点什么……"
            submit: vm.PressReturn
        }
        ActionButton {
            command: vm.SendMessage
            compact: true
            text: "发送"
        }
    }
}
