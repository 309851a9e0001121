import Kit

// The friends, and the private chat with the one chosen.
Panel {
    readonly property var chat: sources.ActiveChatViewModel
    readonly property var community: sources.视图_玩家交流

    preferredWidth: 1100
    title: "好友"

    FriendsTabs {
        badges: [false, vm.HasNewCandidate, false, false, vm.MailAlert]
    }
    Split {
        Pane {
            weight: Theme.portrait ? 1 : 2

            HBox {
                Hint {
                    Layout.fillWidth: true
                    text: "好友 " + vm.TotalFriends + "　在线 " + vm.OnlineFriends
                }
                ActionButton {
                    badge: vm.MailAlert
                    command: vm.ClickAlertCommand
                    compact: true
                    kind: "secondary"
                    text: "新邮件"
                    visible: vm.MailAlert
                }
            }
            ListRow {
                dark: true
                detail: "与各路高手切磋心得"
                icon: "art/ui/chat.svg"
                title: "官方玩家群"
                visible: community ? community.ShowQQ : false
            }
            ScrollList {
                emptyText: "还没有好友，去推荐或搜索里找找吧"
                model: vm.ViewModelList

                ListRow {
                    command: row.ClickCommand
                    detail: row.LevelText + "　" + row.OnlineStatus
                    objectName: row.Name
                    portrait: row.Sprite
                    selected: row.Selected
                    title: row.Title

                    RedDot {
                        visible: row.HasUnread
                    }
                    RoundButton {
                        command: row.GetMenuCommand
                        glyph: "menu"
                        objectName: "menu"
                    }
                }
            }
        }
        Pane {
            weight: Theme.portrait ? 1 : 3

            EmptyState {
                Layout.fillHeight: true
                text: "选择一位好友开始聊天"
                visible: !vm.HasChosen
            }
            HBox {
                visible: vm.HasChosen

                Heading {
                    Layout.fillWidth: true
                    text: chat ? chat.Name : ""
                }
                LinkButton {
                    command: vm.ClearMessage
                    text: "清空记录"
                }
            }
            ScrollList {
                emptyText: "还没有聊天记录"
                handle: vm.scrollRect
                model: chat ? chat.ChatList : null
                visible: vm.HasChosen

                FriendChatLine {
                }
            }
            HBox {
                TextField {
                    bind: vm.$inputField
                    objectName: "friendMessage"
                    placeholder: "对好友说点什么……"
                    submit: vm.PressReturn
                }
                ActionButton {
                    command: vm.发送消息
                    compact: true
                    text: "发送"
                }
            }
        }
    }
}
