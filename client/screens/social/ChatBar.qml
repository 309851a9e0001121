import Kit

Item {
    InkBox {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.padding
        command: vm.OnClickChatPanel
        height: Theme.portrait ? 108 : 84
        padding: 6
        width: Theme.portrait ? parent.width - 2 * Theme.padding : 480
        x: Theme.portrait ? Theme.padding : 236

        HBox {
            Layout.fillHeight: true
            spacing: Theme.smallGap

            RoundButton {
                command: vm.OnClickChatPanel
                glyph: "chat"
            }
            ScrollList {
                emptyText: ""
                handle: vm.ScrollRect
                implicitHeight: 72
                model: vm.ViewModelList
                spacing: 0

                Tappable {
                    command: row.ClickCommand
                    height: words.height

                    RichLabel {
                        id: words
                        lineHeight: 24
                        lineHeightMode: Text.FixedHeight
                        lines: 1
                        rich: row.Content
                        size: Theme.smallText
                        width: parent.width
                    }
                    ChannelTag {
                        fromSystem: row.FromSystem
                        fromWorld: row.FromWorld
                        text: row.ChatChannel
                    }
                }
            }
            RoundButton {
                glyph: "voice"
                handle: vm.Microphone
            }
        }
    }
}
