import Kit
import ".."

Item {
    visible: vm.IsLogin

    MouseArea {
        anchors.fill: parent
        objectName: "scenery"

        onPressAndHold: vm.OnLongClick.run()
    }
    InkBox {
        padding: 10
        visible: !vm.ShowLoad
        x: Theme.portrait ? Theme.margin : parent.width - width - Theme.margin
        y: Theme.margin

        // The account that the greeting names.
        Subject {
        }

        HBox {
            Portrait {
                size: 64
            }
            VBox {
                spacing: 0

                Label {
                    Layout.leftMargin: 6
                    Layout.maximumWidth: 190
                    lines: 1
                    text: vm.NickName || `账号 ${vm.UserId}`
                }
                HBox {
                    spacing: 4

                    LinkButton {
                        argument: "设定密码"
                        command: vm.Open
                        text: "设定密码"
                    }
                    LinkButton {
                        command: vm.退出登录
                        text: "退出登录"
                    }
                }
            }
        }
    }
    GridLayout {
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        columnSpacing: Theme.gap
        flow: Theme.portrait ? GridLayout.LeftToRight : GridLayout.TopToBottom
        rowSpacing: Theme.gap
        visible: !vm.ShowLoad
        y: Theme.portrait ? 26 : 130

        RoundButton {
            argument: "公告"
            command: vm.Open
            text: "公告"
        }
        RoundButton {
            argument: "游戏基本信息"
            command: vm.Open
            text: "版本"
        }
        RoundButton {
            command: vm.天梯小程序
            text: "天梯"
        }
        RoundButton {
            command: vm.退出游戏
            text: "退出游戏"
        }
    }
    VBox {
        anchors.bottom: foot.top
        anchors.bottomMargin: Theme.padding
        anchors.horizontalCenter: parent.horizontalCenter
        width: 440

        InkBox {
            visible: vm.AdminModel && !vm.ShowLoad

            Label {
                text: "管理模式"
                tone: "gold"
            }
            HBox {
                TextField {
                    id: address
                    placeholder: "测试服地址:端口"
                }
                ActionButton {
                    argument: address.text
                    command: vm.EnterTestServer
                    compact: true
                    enabled: address.text !== ""
                    text: "连接"
                }
            }
        }
        InkBox {
            visible: vm.ShowError || vm.LacksRealName

            Label {
                centered: true
                text: vm.ShowError ? "无法连接服务器，请稍后再试，或换一个服务器。" : "此账号无法完成实名认证。请退出登录，改用 TapTap、手机号或账号密码登录。"
                tone: "bad"
            }
            ActionButton {
                Layout.alignment: Qt.AlignHCenter
                command: vm.退出登录
                compact: true
                kind: "secondary"
                text: "退出登录，换个方式"
                visible: !vm.ShowError
            }
        }
        Card {
            argument: "服务器列表"
            color: hovered ? Theme.inkRaised : Theme.inkVeil
            command: vm.Open
            dark: true
            padding: 14
            visible: !vm.ShowLoad

            HBox {
                Label {
                    text: "服务器"
                    tone: "faded"
                }
                Label {
                    Layout.fillWidth: true
                    centered: true
                    lines: 1
                    size: Theme.largeText
                    text: vm.ServerName
                }
                Label {
                    text: "换区"
                    tone: "gold"
                }
                Glyph {
                    color: Theme.goldLight
                    name: "next"
                    size: 20
                }
            }
        }
        EnterButton {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: vm.ShowLoad ? 70 : 0
            handle: vm.EnterGameButton
            text: vm.EnterText
        }
    }
    Plate {
        id: foot

        readonly property bool dark: true

        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.portrait ? 56 : Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.inkVeil
        height: Theme.touch
        radius: height / 2
        visible: !vm.ShowLoad
        width: agreement.width + 2 * Theme.margin

        Toggle {
            id: agreement
            anchors.centerIn: parent
            box: true
            checked: vm.Accept
            command: vm.ToggleAccept
            text: "我已阅读并同意隐私协议"
        }
    }
    LoadingBar {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 56
        anchors.horizontalCenter: parent.horizontalCenter
        caption: `正在前往 ${vm.ServerName}…`
        detail: vm.LoadProgressText
        progress: vm.LoadProgress
        visible: vm.ShowLoad
    }
}
