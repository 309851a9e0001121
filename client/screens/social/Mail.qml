import Kit
import "../../items"

// The mailbox: the mails on one side, the open one with its items and its battle on the other.
Panel {
    preferredWidth: 1100
    title: "邮件"

    FriendsTabs {
    }
    Split {
        Pane {
            weight: 2

            HBox {
                Hint {
                    Layout.fillWidth: true
                    text: "共 " + vm.TotalAmount + " 封　未读 " + vm.UnreadAmount + " 封"
                }
                LinkButton {
                    command: vm.DeleteUnreadCommand
                    text: "删除已读"
                }
                LinkButton {
                    command: vm.ReceiveAllCommand
                    text: "一键领取"
                }
            }
            ListRow {
                dark: true
                detail: "与各路高手切磋心得"
                icon: "art/ui/chat.svg"
                title: "官方玩家群"
                visible: vm.ShowQqGroup
            }
            ScrollList {
                emptyText: "邮箱空空如也"
                model: vm.ViewModelList

                ListRow {
                    command: row.ClickCommand
                    detail: row.CreatedAtText

                    leading: Picture {
                        key: "art/ui/mail.svg"
                        opacity: row.IsRead ? 0.5 : 1
                        size: 60
                    }
                    objectName: row.Title
                    selected: row.Selected
                    title: row.Title

                    Tag {
                        color: row.IsRead ? Theme.fadedInk : Theme.lacquer
                        text: row.Tag
                    }
                }
            }
            LinkButton {
                Layout.alignment: Qt.AlignRight
                command: vm.测试添加
                text: "试寄一封"
            }
        }
        Pane {
            weight: 3

            EmptyState {
                Layout.fillHeight: true
                text: "选择一封邮件查看"
                visible: !vm.ShowDetail
            }
            Card {
                Layout.fillHeight: true
                Layout.fillWidth: true
                spacing: Theme.gap
                visible: vm.ShowDetail

                Heading {
                    text: vm.Title
                }
                Hint {
                    text: vm.CreatedAtText
                }
                Divider {
                }
                ScrollText {
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    rich: vm.Content
                }
                Label {
                    text: "附件"
                    tone: "faded"
                    visible: vm.HasProp
                }
                Wrap {
                    Layout.fillWidth: true
                    visible: vm.HasProp

                    Repeater {
                        model: vm.PropList

                        PropIcon {
                            corner: row.Corner
                        }
                    }
                }
                HBox {
                    LinkButton {
                        command: vm.复制邮件内容
                        text: "复制"
                    }
                    Spacer {
                    }
                    ActionButton {
                        command: vm.观战战斗录像
                        compact: true
                        kind: "gold"
                        text: "观看录像"
                        visible: vm.HasBattle
                    }
                    ActionButton {
                        command: vm.DeleteCommand
                        compact: true
                        kind: "secondary"
                        text: "删除"
                    }
                    ActionButton {
                        command: vm.ReceiveCommand
                        compact: true
                        enabled: vm.CanReceive
                        text: vm.ReceiveText
                        visible: vm.HasProp
                    }
                }
            }
        }
    }
}
