import Kit

// The developers' debug scene: the frame rate, the debug buttons and a scrolling text on one side, the battle effects
// on the other. An effect plays in the middle of the field.
Item {
    id: scene

    readonly property var animation: sources.DebugAnimation
    readonly property var browser: sources.SpellDebuggerViewModel
    readonly property var follower: sources.TestUiBind
    readonly property var health: sources.GameInput
    readonly property var icons: sources.IconLoaderTest
    readonly property var levels: sources.LevelSelector
    readonly property var binding: sources.TestBind
    readonly property var meter: sources.FramesPerSecond
    readonly property int boxWidth: Theme.portrait ? width - 2 * Theme.margin : 420
    // The rate is data of the layout: the button sets the frame rate that it names.
    readonly property var rate: ({
            "framesPerSecond": 30,
            "text": "设置30帧"
        })
    // The level, too, is data of the layout: the button loads the level that it names.
    readonly property var level: ({
            "number": 1,
            "text": "载入第1关"
        })

    // The field behind the boxes: the text that follows a figure lies in it.
    Item {
        id: field

        anchors.fill: parent

        WidgetLink {
            handle: scene.follower?.textParent ?? null
            item: field
        }
        Tag {
            id: following

            color: Theme.ink
            objectName: "following text"
            text: scene.binding ? scene.binding.PlayerName + " · " + scene.binding.ModelName : ""
            visible: scene.follower?.Following ?? false
            x: visible ? scene.follower.TextX - width / 2 : 0
            y: visible ? scene.follower.TextY + Theme.smallGap : 0

            WidgetLink {
                handle: scene.follower?.textRect ?? null
                item: following
            }
        }
    }
    InkBox {
        id: tools

        padding: Theme.padding
        spacing: Theme.gap
        width: scene.boxWidth
        x: Theme.margin
        y: Theme.margin

        HBox {
            Label {
                Layout.fillWidth: true
                size: Theme.titleText
                text: "调试场景"
                tone: "gold"
            }
            Label {
                objectName: "frame rate"
                size: Theme.largeText
                text: scene.meter?.Text || "测量中…"
            }
        }
        Tabs {
            id: pages

            titles: ["调试按钮", "测试组件"]
        }
        Wrap {
            Layout.fillWidth: true
            spacing: Theme.smallGap
            visible: pages.current === 0

            ActionButton {
                command: vm.查看内存
                compact: true
                kind: "secondary"
                text: "查看内存"
            }
            ActionButton {
                argument: scene.rate.framesPerSecond
                command: vm.设置30帧
                compact: true
                kind: "secondary"
                text: scene.rate.text
            }
            ActionButton {
                command: vm.测试反馈
                compact: true
                kind: "secondary"
                text: "测试反馈"
            }
            ActionButton {
                argument: lane.width
                command: vm.点击了
                compact: true
                kind: "secondary"
                text: "滚动文字"
            }
            ActionButton {
                command: vm.TestSkill
                compact: true
                kind: "secondary"
                text: "测试技能"
            }
            ActionButton {
                command: vm.test1
                compact: true
                kind: "secondary"
                text: "目标位置"
            }
            ActionButton {
                command: vm.debug_b1
                compact: true
                kind: "secondary"
                text: "活动请求"
            }
            ActionButton {
                command: vm.高亮
                compact: true
                kind: "secondary"
                text: "高亮"
            }
            ActionButton {
                command: sources.debuger?.OnClickButton2 ?? null
                compact: true
                handle: vm.测试目标按钮
                kind: "secondary"
                text: "清除高亮"
            }
            ActionButton {
                command: vm.Test11
                compact: true
                kind: "secondary"
                text: "图表路径"
            }
            ActionButton {
                command: vm.CreatePlayer
                compact: true
                kind: "secondary"
                text: "创建角色"
            }
        }
        VBox {
            Layout.fillWidth: true
            spacing: Theme.smallGap
            visible: pages.current === 1

            Heading {
                text: "动作"
            }
            Wrap {
                Layout.fillWidth: true
                spacing: Theme.smallGap

                Repeater {
                    model: ["攻击", "被攻击", "死亡", "站立", "跑步"]

                    ActionButton {
                        required property string modelData

                        command: scene.animation ? scene.animation[modelData] : null
                        compact: true
                        kind: "secondary"
                        text: modelData
                    }
                }
                ActionButton {
                    command: sources.ModelTest?.PlaySequence ?? null
                    compact: true
                    kind: "secondary"
                    text: "对打"
                }
                ActionButton {
                    command: scene.follower?.TestBind ?? null
                    compact: true
                    kind: "secondary"
                    text: "文字跟随"
                }
            }
            Heading {
                text: "图标"

                Label {
                    text: scene.icons?.SpriteSetLoaded ? "图标集 " + scene.icons.SpriteCount + " 个" : "未载入图标集"
                    tone: "faded"
                }
            }
            HBox {
                ItemIcon {
                    icon: scene.icons?.Arrow ?? ""
                    placeholder: "单图"
                    size: 56
                }
                Wrap {
                    Layout.fillWidth: true
                    spacing: Theme.smallGap

                    ActionButton {
                        command: scene.icons?.StartLoadFireball ?? null
                        compact: true
                        kind: "secondary"
                        text: "载入图标集"
                    }
                    ActionButton {
                        command: scene.icons?.ReleaseT1 ?? null
                        compact: true
                        kind: "secondary"
                        text: "释放图标集"
                    }
                    ActionButton {
                        command: scene.icons?.StartLoadArrow ?? null
                        compact: true
                        kind: "secondary"
                        text: "载入单图"
                    }
                    ActionButton {
                        command: scene.icons?.ReleaseT2 ?? null
                        compact: true
                        kind: "secondary"
                        text: "释放单图"
                    }
                    ActionButton {
                        command: scene.icons?.UnloadUnusedAssets ?? null
                        compact: true
                        kind: "secondary"
                        text: "清理资源"
                    }
                }
            }
            Heading {
                text: "关卡与血量"

                Label {
                    text: scene.levels?.IsLevelLoaded ? "已载入第 " + scene.levels.currentLoadedLevel + " 关" : "未载入关卡"
                    tone: "faded"
                }
            }
            Wrap {
                Layout.fillWidth: true
                spacing: Theme.smallGap

                ActionButton {
                    argument: scene.level.number
                    command: scene.levels?.LoadLevel ?? null
                    compact: true
                    kind: "secondary"
                    text: scene.level.text
                }
                ActionButton {
                    command: scene.levels?.UnloadCurrentLevel ?? null
                    compact: true
                    kind: "secondary"
                    text: "卸载关卡"
                }
                ActionButton {
                    argument: -(scene.health?.damage ?? 0)
                    command: scene.health?.UpdateHealthBar ?? null
                    compact: true
                    kind: "secondary"
                    text: "受伤"
                }
                ActionButton {
                    argument: scene.health?.heal ?? 0
                    command: scene.health?.UpdateHealthBar ?? null
                    compact: true
                    kind: "secondary"
                    text: "治疗"
                }
            }
            Bar {
                maximum: scene.health?.healthbarMax ?? 0
                objectName: "health"
                showNumbers: true
                value: scene.health?.healthbar ?? 0
            }
        }
        Item {
            id: lane

            Layout.fillWidth: true
            Layout.preferredHeight: 40
            clip: true
            visible: pages.current === 0

            Label {
                id: moving

                lines: 1
                size: 24
                text: vm.MyText
                width: implicitWidth
                x: lane.width + vm.TextX - implicitWidth
                y: 4
            }
            Hint {
                anchors.verticalCenter: parent.verticalCenter
                text: "点「滚动文字」，一段长文字会从右向左移过"
                visible: vm.MyText === ""
            }
        }
    }
    InkBox {
        padding: Theme.padding
        spacing: Theme.smallGap
        width: Theme.portrait ? scene.boxWidth : 360
        x: Theme.portrait ? Theme.margin : scene.width - width - Theme.margin
        y: Theme.portrait ? scene.height - height - Theme.margin : Theme.margin

        Heading {
            text: "技能特效"

            Label {
                text: scene.browser?.Current ?? ""
                tone: "gold"
            }
        }
        ScrollList {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.portrait ? 300 : 560
            emptyText: "没有可播放的特效"
            model: scene.browser?.ViewModelList ?? null
            spacing: Theme.smallGap

            ActionButton {
                command: row.ClickCommand
                compact: true
                kind: "ink"
                text: row.EffectName
            }
        }
    }
}
