import Kit

Panel {
    title: "管理员面板"

    // The tabs are data of the layout: each sends the name of its member of the panel's tab enumeration.
    readonly property var tabNames: ["首页", "机器人", "联赛"]
    // The jobs are data of the layout: each button bears the name of its command, which is the server's time for it.
    readonly property var jobs: ["每日凌晨5点", "每日晚上6点", "每日晚上10点", "周一早晨9点", "周日晚上9点", "每小时执行", "刷新抽奖", "刷新签到"]

    Tabs {
        id: tabs

        titles: tabNames

        onPicked: index => vm.ClickPageTab.run(tabNames[index])
    }
    HBox {
        KeyValue {
            label: "服务器"
            value: vm.ServerName === "" ? "未选择" : vm.ServerName
        }
        KeyValue {
            label: "总人数"
            value: vm.TotalActor
        }
        KeyValue {
            label: "在线"
            tone: "good"
            value: vm.OnlineActor
        }
        KeyValue {
            label: "离线"
            tone: "faded"
            value: vm.OfflineActor
        }
    }
    Pages {
        Layout.fillHeight: true
        Layout.fillWidth: true
        Layout.minimumHeight: 0
        current: tabs.current

        ScrollColumn {
            Heading {
                text: "玩家"
            }
            Wrap {
                TextField {
                    allowed: /-?\d*/
                    bind: vm.$PlayerId
                    label: "玩家编号"
                    objectName: "player number"
                }
                TextField {
                    bind: vm.$PropName
                    label: "道具名"
                    objectName: "prop name"
                }
                TextField {
                    allowed: /\d*/
                    bind: vm.$PropAmount
                    label: "数量"
                    objectName: "prop amount"
                }
            }
            Wrap {
                ActionButton {
                    command: vm.发送道具
                    kind: "gold"
                    text: "发送道具"
                }
                ActionButton {
                    command: vm.管理员_禁言
                    kind: "secondary"
                    text: "禁言"
                }
                ActionButton {
                    command: vm.管理员_解除禁言
                    kind: "secondary"
                    text: "解除禁言"
                }
                ActionButton {
                    command: vm.管理员_封号
                    kind: "secondary"
                    text: "封号"
                }
                ActionButton {
                    command: vm.管理员_解除封号
                    kind: "secondary"
                    text: "解除封号"
                }
                ActionButton {
                    command: vm.管理员_踢人
                    kind: "secondary"
                    text: "踢人"
                }
                ActionButton {
                    command: vm.解锁战斗
                    kind: "secondary"
                    text: "解锁战斗"
                }
            }
            Heading {
                text: "子请求"
            }
            Wrap {
                TextField {
                    allowed: /[-+ \d]*/
                    bind: vm.$子请求输入
                    label: "子请求编号"
                    objectName: "sub-operation"
                }
                ActionButton {
                    command: vm.发送子请求
                    text: "发送子请求"
                }
                ActionButton {
                    command: vm.发送攻城战子请求
                    text: "发送攻城战子请求"
                }
            }
            Heading {
                text: "定时任务"
            }
            Wrap {
                Repeater {
                    model: jobs

                    ActionButton {
                        required property string modelData

                        command: vm[modelData]
                        kind: "ink"
                        text: modelData
                    }
                }
            }
            Heading {
                text: "角色与测试"
            }
            Wrap {
                ActionButton {
                    command: vm.角色升级
                    kind: "secondary"
                    text: "角色升级"
                }
                ActionButton {
                    command: vm.角色降级
                    kind: "secondary"
                    text: "角色降级"
                }
                ActionButton {
                    command: vm.我要自杀
                    kind: "secondary"
                    text: "我要自杀"
                }
                ActionButton {
                    command: vm.测试断开
                    kind: "secondary"
                    text: "测试断开"
                }
                ActionButton {
                    command: vm.计算路径
                    kind: "gold"
                    text: "计算路径"
                }
            }
            Wrap {
                TextField {
                    bind: vm.$服务器名
                    label: "服务器名"
                    objectName: "listing server"
                }
                TextField {
                    bind: vm.$组名
                    label: "组名"
                    objectName: "listing group"
                }
                ActionButton {
                    command: vm.辅助上架
                    text: "辅助上架"
                }
            }
        }
        Split {
            Pane {
                ScrollList {
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    emptyText: "暂无机器人"
                    model: vm.RobotList

                    ListRow {
                        command: row.ClickCommand
                        detail: row.Detail
                        portrait: row.Sprite
                        selected: row.Selected
                        title: row.Title

                        Tag {
                            color: row.Online ? Theme.jade : Theme.fadedInk
                            text: row.Online ? "在线" : "离线"
                        }
                    }
                }
            }
            Pane {
                weight: 0

                Wrap {
                    ActionButton {
                        command: vm.切换机器人身份
                        text: "附身"
                    }
                    ActionButton {
                        command: vm.机器人上线
                        kind: "secondary"
                        text: "上线"
                    }
                    ActionButton {
                        command: vm.机器人下线
                        kind: "secondary"
                        text: "下线"
                    }
                    ActionButton {
                        command: vm.机器人组队
                        kind: "secondary"
                        text: "组队"
                    }
                    ActionButton {
                        command: vm.机器人离队
                        kind: "secondary"
                        text: "离队"
                    }
                    ActionButton {
                        command: vm.机器人通天塔加层
                        kind: "secondary"
                        text: "通天塔加层"
                    }
                    ActionButton {
                        command: vm.机器人通天塔减层
                        kind: "secondary"
                        text: "通天塔减层"
                    }
                    ActionButton {
                        command: vm.机器人移动
                        kind: "ink"
                        text: "机器人移动"
                    }
                }
                HBox {
                    TextField {
                        bind: vm.$RobotName
                        label: "机器人名字"
                        objectName: "robot name"
                    }
                    TextField {
                        allowed: /\d*/
                        bind: vm.$RobotType
                        label: "角色"
                        objectName: "robot class"
                    }
                    ActionButton {
                        command: vm.创建机器人
                        kind: "gold"
                        text: "创建机器人"
                    }
                }
            }
        }
        ScrollColumn {
            Hint {
                text: "联赛：让选中的机器人参加或退出联赛，或发起一场模拟战斗"
            }
            Wrap {
                ActionButton {
                    command: vm.机器人参加联赛
                    text: "参加联赛"
                }
                ActionButton {
                    command: vm.机器人退出联赛
                    kind: "secondary"
                    text: "退出联赛"
                }
                TextField {
                    allowed: /-?\d*/
                    bind: vm.$BattleId
                    label: "战斗编号"
                    objectName: "battle id"
                }
                ActionButton {
                    command: vm.模拟战斗
                    kind: "gold"
                    text: "模拟战斗"
                }
            }
        }
    }
}
