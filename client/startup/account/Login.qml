import Kit

Item {
    // Below the game's name.
    Panel {
        anchors.fill: parent
        anchors.topMargin: Theme.portrait ? 330 : 190
        closable: false
        modal: false
        preferredWidth: Theme.portrait ? 600 : 860
        title: vm.TestMode ? "登录（测试模式）" : "欢迎主公"

        Notice {
            text: vm.Notice
        }
        Split {
            columnSpacing: 28

            Pane {
                Layout.fillHeight: false
                implicitHeight: account.implicitHeight
                weight: 3

                VBox {
                    id: account

                    TextField {
                        bind: vm.$Username
                        label: "账号"
                        placeholder: "请输入用户名"
                        submit: vm.点击账号登录按钮
                    }
                    TextField {
                        bind: vm.$Password
                        label: "密码"
                        password: true
                        placeholder: "请输入密码"
                        submit: vm.点击账号登录按钮
                    }
                    HBox {
                        ActionButton {
                            command: vm.点击注册按钮
                            kind: "secondary"
                            text: "手机注册"
                        }
                        ActionButton {
                            Layout.fillWidth: true
                            command: vm.点击账号登录按钮
                            text: "登录"
                        }
                    }
                    Toggle {
                        box: true
                        checked: vm.Accept
                        command: vm.TogglePrivate
                        text: "我已阅读并同意隐私协议"
                    }
                }
            }
            Pane {
                Layout.alignment: Qt.AlignTop
                Layout.fillHeight: false
                implicitHeight: others.implicitHeight
                weight: 2

                VBox {
                    id: others

                    Heading {
                        text: "一键登录"
                    }
                    ActionButton {
                        Layout.fillWidth: true
                        command: vm.TapTap登录
                        kind: "good"
                        text: "TapTap 登录"
                        visible: sources.ClientManager?.EnableTapLogin ?? false
                    }
                    HBox {
                        ActionButton {
                            Layout.fillWidth: true
                            command: vm.快速游戏
                            compact: true
                            kind: "secondary"
                            text: "快速游戏"
                        }
                        ActionButton {
                            Layout.fillWidth: true
                            command: vm.点击微信登录按钮
                            compact: true
                            kind: "secondary"
                            text: "微信登录"
                            visible: vm.ShowWxButton
                        }
                    }
                    Hint {
                        text: "快速游戏和微信的账号没有实名认证，还不能进入游戏。"
                    }
                }
            }
        }
    }
    // The corners, clockwise from the top left.
    Repeater {
        model: 4

        MouseArea {
            height: Theme.touch
            width: Theme.touch
            x: index === 1 || index === 2 ? parent.width - width : 0
            y: index < 2 ? 0 : parent.height - height

            onClicked: vm.点击测试按钮.run(`${index + 1}`)
        }
    }
}
