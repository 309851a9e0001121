import Kit

// The ladder mini-app: the player's points and rank, the rows around them, and the controls that earn and show them.
// Its close button and Escape lead back to the home screen.
Panel {
    closeCommand: vm.返回
    preferredHeight: Theme.portrait ? 1180 : 680
    preferredWidth: Theme.portrait ? 680 : 1160
    title: "zozur 手机天梯"

    Split {
        Layout.fillHeight: true
        Layout.fillWidth: true

        Pane {
            weight: 0

            Card {
                Layout.fillWidth: true

                Heading {
                    text: "我的手机战力"
                }
                Label {
                    size: Theme.largeText
                    text: vm.MyScoreText
                    tone: "gold"
                }
                Label {
                    text: vm.MyRankText
                    tone: "faded"
                }
                ActionButton {
                    command: vm.开始登录
                    text: "登录"
                    visible: !vm.IsLogin
                }
                LinkButton {
                    command: vm.退出登录
                    text: "退出登录"
                    visible: vm.IsLogin
                }
            }
            ActionButton {
                Layout.fillWidth: true
                command: vm.看广告
                enabled: vm.IsLogin && !vm.LoadingAd
                kind: "good"
                text: "看广告 得战力"
            }
            Columns {
                Layout.fillWidth: true

                ActionButton {
                    Layout.fillWidth: true
                    command: vm.打开成就
                    kind: "secondary"
                    text: "成就"
                }
                ActionButton {
                    Layout.fillWidth: true
                    argument: true
                    command: vm.打开介绍
                    kind: "secondary"
                    text: "玩法"
                }
                ActionButton {
                    Layout.fillWidth: true
                    command: vm.一键发布
                    enabled: vm.IsLogin
                    kind: "secondary"
                    text: "晒战绩"
                }
                ActionButton {
                    Layout.fillWidth: true
                    argument: true
                    command: vm.打开评论
                    kind: "secondary"
                    text: "评价"
                }
                ActionButton {
                    Layout.fillWidth: true
                    command: vm.打开动态
                    kind: "secondary"
                    text: "社区"
                }
            }
        }
        Pane {
            weight: 1

            // The mode's notes open here, beside the controls, so that none of these moves away from under a tap.
            Card {
                Layout.fillWidth: true
                visible: vm.LoadingAd

                Heading {
                    text: "广告加载中"
                }
                Label {
                    size: Theme.largeText
                    text: `${vm.AdLoadingSecond} 秒`
                    tone: "gold"
                }
                Hint {
                    text: "两段广告之间需稍等片刻，广告准备好后会自动播放。"
                }
                ActionButton {
                    command: vm.停止加载
                    kind: "secondary"
                    text: "不看了"
                }
            }
            Card {
                Layout.fillWidth: true
                visible: vm.ShowGuide

                Heading {
                    text: "玩法介绍"
                }
                Label {
                    text: vm.GuideContent
                }
                ActionButton {
                    argument: false
                    command: vm.打开介绍
                    kind: "secondary"
                    text: "知道了"
                }
            }
            Card {
                Layout.fillWidth: true
                visible: vm.ShowComment

                Heading {
                    text: "给个好评"
                }
                Label {
                    text: vm.CommentConfirmContent
                }
                HBox {
                    ActionButton {
                        command: vm.去评论
                        text: "去评价"
                    }
                    ActionButton {
                        argument: false
                        command: vm.打开评论
                        kind: "secondary"
                        text: "下次吧"
                    }
                }
            }
            Card {
                Layout.fillWidth: true
                visible: vm.ShowUpdate

                Heading {
                    text: "发现新版本"
                }
                Label {
                    text: vm.UpdateConfirmContent
                }
                HBox {
                    ActionButton {
                        command: vm.去更新
                        text: "去更新"
                    }
                    ActionButton {
                        argument: false
                        command: vm.打开更新
                        kind: "secondary"
                        text: "稍后"
                    }
                }
            }
            Heading {
                text: "天梯排行"
            }
            ScrollList {
                Layout.fillHeight: true
                Layout.fillWidth: true
                emptyText: vm.IsLogin ? "排行榜还在加载" : "登录后查看你附近的对手"
                model: vm.ItemList

                ListRow {
                    detail: `第 ${row.Rank} 名`
                    selected: row.IsMe
                    title: row.Username

                    Label {
                        text: `${row.Score}`
                        tone: row.IsMe ? "gold" : "accent"
                    }
                }
            }
        }
    }
}
