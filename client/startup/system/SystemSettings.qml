import Kit

Panel {
    preferredHeight: contentHeight + chrome
    preferredWidth: 980
    title: "系统设置"

    footer: ActionButton {
        command: vm.测试断开
        text: "退出到首页"
    }

    Heading {
        text: "声音与画面"
    }
    Columns {
        columnSpacing: Theme.gap
        rowSpacing: 8

        SettingRow {
            Layout.preferredWidth: 100
            name: "音乐"

            Slider {
                bind: vm.$MusicBar
                enabled: vm.EnableMusic
                from: vm.MusicMin
                objectName: "music level"
                to: vm.MusicMax
            }
            Toggle {
                checked: vm.EnableMusic
                command: vm.ClickMusicCommand
                objectName: "music switch"
            }
        }
        SettingRow {
            Layout.preferredWidth: 100
            name: "音效"

            Slider {
                bind: vm.$SoundBar
                enabled: vm.EnableSound
                from: vm.SoundMin
                to: vm.SoundMax
            }
            Toggle {
                checked: vm.EnableSound
                command: vm.ClickSoundCommand
            }
        }
        SettingRow {
            Layout.preferredWidth: 100
            name: "同屏人数"

            Slider {
                bind: vm.$MmoBar
                from: vm.MmoMin
                objectName: "crowd"
                step: 1
                to: vm.MmoMax
            }
            Label {
                Layout.preferredWidth: 60
                centered: true
                text: `${Math.ceil(vm.MmoBar)} 人`
            }
        }
        SettingRow {
            Layout.preferredWidth: 100
            name: "特效"

            Hint {
                Layout.fillWidth: true
                text: "关闭后，战斗中不播放技能特效"
            }
            Toggle {
                checked: vm.EnableEffect
                command: vm.ClickEffectCommand
                objectName: "effect switch"
            }
        }
    }
    Heading {
        Layout.topMargin: Theme.smallGap
        text: "服务"
    }
    GridLayout {
        columnSpacing: Theme.gap
        columns: Theme.portrait ? 2 : 4
        rowSpacing: Theme.gap

        Service {
            command: vm.解决卡机
            text: "解决卡机"
        }
        Service {
            command: vm.检查更新
            text: "检查更新"
        }
        Service {
            handle: vm.升级正式版
            text: "升级正式版"
        }
        Service {
            command: vm.清空缓存
            text: "清空缓存"
        }
        Service {
            command: vm.打开评论区
            text: "评价游戏"
        }
        Service {
            command: vm.微信分享网页
            text: "邀请好友"
        }
        Service {
            handle: vm.绑定TapTap
            text: "绑定TapTap"
        }
        Service {
            command: vm.测试反馈
            text: "测试反馈"
            visible: vm.AdminModel
        }
    }
    Hint {
        centered: true
        text: `服务器时间　${vm.RemainString}`
    }

    component Service: ActionButton {
        Layout.fillWidth: true
        Layout.preferredWidth: 100
        kind: "secondary"
    }
}
