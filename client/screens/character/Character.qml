import Kit
import "../../items"

Panel {
    // One of the five parts, as the mode shows it; a tap goes where that mode leads.
    component WornPart: ItemIcon {
        property var part

        command: part?.ClickCommand ?? null
        corner: part?.Ready ? part.LevelMark : ""
        icon: part?.Ready ? part.Sprite : ""
        objectName: part?.Ready ? part.Name : ""
        placeholder: part?.Part ?? ""
        size: Theme.portrait ? 58 : 64
    }

    preferredWidth: 1180
    title: "角色"

    Split {
        Card {
            Layout.fillHeight: !Theme.portrait
            Layout.fillWidth: Theme.portrait
            Layout.preferredWidth: 400
            dark: true

            HBox {
                Label {
                    Layout.fillWidth: true
                    lines: 1
                    size: Theme.largeText
                    text: vm.PlayerName
                }
                LinkButton {
                    command: vm.角色改名
                    text: "改名"
                }
            }
            HBox {
                Tag {
                    text: vm.Race
                }
                Label {
                    text: vm.LevelText
                }
                Label {
                    Layout.fillWidth: true
                    lines: 1
                    text: vm.PlayerTitle
                    tone: "gold"
                }
                LinkButton {
                    command: vm.称谓
                    text: "称谓"
                    visible: vm.HasTitles
                }
            }
            // The hero stands among the parts that it wears: three on its left, two on its right.
            HBox {
                Layout.fillHeight: true

                VBox {
                    Layout.alignment: Qt.AlignVCenter
                    spacing: Theme.portrait ? Theme.smallGap : Theme.gap

                    WornPart {
                        part: vm.武器
                    }
                    WornPart {
                        part: vm.项链
                    }
                    WornPart {
                        part: vm.衣服
                    }
                }
                ModelPreview {
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    implicitHeight: Theme.portrait ? 200 : 260
                    implicitWidth: 180
                    model: vm.ModelName
                }
                VBox {
                    Layout.alignment: Qt.AlignVCenter
                    spacing: Theme.portrait ? Theme.smallGap : Theme.gap

                    WornPart {
                        part: vm.护腿
                    }
                    WornPart {
                        part: vm.靴子
                    }
                }
            }
            Tabs {
                commands: [vm.切换普通装备按钮, vm.切换神兵按钮, vm.切换仙器按钮]
                current: vm.EquipmentTypeIndex
                titles: ["装备", "神兵", "仙器"]
            }
            TreasureLinks {
                hint: "点击装备可升级"
            }
            KeyValue {
                label: "角色战力"
                value: vm.PlayerPower
            }
            KeyValue {
                label: "总战力"
                tone: "gold"
                value: vm.TotalPower
            }
        }
        Pane {
            Tabs {
                id: pages
                commands: [vm.切换属性按钮, vm.切换天赋技能按钮, vm.切换洗练技能按钮, vm.LoadPlayerSkinList]
                titles: ["属性", "技能", "天赋", "皮肤", "统计"]
            }
            Pages {
                current: pages.current

                ScrollColumn {
                    VBox {
                        spacing: Theme.smallGap

                        HBox {
                            Label {
                                text: "经验"
                            }
                            Bar {
                                Layout.fillWidth: true
                                fill: Theme.gold
                                text: `${vm.Exp}/${vm.ExpMax}`
                                value: vm.ExpProgress
                            }
                            ActionButton {
                                command: vm.增加经验值
                                compact: true
                                kind: "gold"
                                text: "经验丹"
                            }
                        }
                        HBox {
                            Label {
                                text: "气血"
                            }
                            Bar {
                                Layout.fillWidth: true
                                fill: Theme.vermilion
                                text: `${vm.Hp}/${vm.HpMax}`
                                value: vm.HpProgress
                            }
                        }
                        HBox {
                            Label {
                                text: "法力"
                            }
                            Bar {
                                Layout.fillWidth: true
                                fill: Theme.azure
                                text: `${vm.Mp}/${vm.MpMax}`
                                value: vm.MpProgress
                            }
                        }
                        Columns {
                            KeyValue {
                                label: "伤害"
                                value: vm.Ap
                            }
                            KeyValue {
                                label: "速度"
                                value: vm.Sp
                            }
                            KeyValue {
                                label: "物防"
                                value: vm.Df
                            }
                            KeyValue {
                                label: "法防"
                                value: vm.Mf
                            }
                        }
                        GainList {
                            model: vm.GainList
                            title: "加成"
                        }
                        Hint {
                            text: "还没有额外的加成"
                            visible: vm.GainList.count === 0
                        }
                    }
                }
                ScrollList {
                    emptyText: "这个职业没有技能"
                    model: vm.FixSpells

                    ListRow {
                        detail: row.SpellDesc
                        icon: row.Sprite
                        title: row.SpellName

                        ActionButton {
                            command: row.ClickCommand
                            compact: true
                            kind: "secondary"
                            text: "详情"
                            visible: vm.HasSkillIntro
                        }
                    }
                }
                VBox {
                    ScrollList {
                        emptyText: "还没有天赋"
                        model: vm.RandomSpells

                        ListRow {
                            detail: row.SpellDesc
                            icon: row.Sprite
                            title: `${row.SpellName}  ${row.Level}级`

                            ActionButton {
                                command: row.ClickCommand
                                compact: true
                                kind: "secondary"
                                text: "详情"
                                visible: vm.HasSkillIntro
                            }
                        }
                    }
                    HBox {
                        Spacer {
                            Layout.fillHeight: false
                        }
                        ActionButton {
                            command: vm.点击洗练技能按钮
                            text: "洗练天赋"
                            visible: vm.HasTalentReroll
                        }
                    }
                }
                VBox {
                    ScrollList {
                        Layout.fillHeight: false
                        Layout.preferredHeight: Theme.portrait ? 150 : 132
                        emptyText: "还没有皮肤"
                        horizontal: true
                        model: vm.SkinItemList

                        Card {
                            command: row.ClickCommand
                            implicitWidth: 150
                            selected: row.Selected

                            ItemIcon {
                                Layout.alignment: Qt.AlignHCenter
                                icon: row.Sprite
                                size: 56
                            }
                            Label {
                                centered: true
                                lines: 1
                                text: row.SkinName
                            }
                            Label {
                                centered: true
                                size: Theme.smallText
                                text: row.Status
                                tone: row.Active ? "good" : "faded"
                            }
                        }
                    }
                    ScrollColumn {
                        Layout.fillHeight: true

                        With {
                            object: vm.CurrentSkin

                            HBox {
                                ModelPreview {
                                    Layout.alignment: Qt.AlignBottom
                                    implicitHeight: Theme.portrait ? 170 : 220
                                    implicitWidth: Theme.portrait ? 130 : 160
                                    model: it.ModelName
                                }
                                VBox {
                                    Layout.fillWidth: true
                                    spacing: Theme.smallGap

                                    Heading {
                                        text: it.SkinName
                                    }
                                    Label {
                                        text: it.Desc
                                        tone: "faded"
                                    }
                                    GainList {
                                        model: it.PvpGainList
                                        title: it.PvpGainList.count > 0 ? "对战加成" : ""
                                    }
                                    GainList {
                                        model: it.PveGainList
                                        title: it.PveGainList.count > 0 ? "历练加成" : ""
                                    }
                                    HBox {
                                        Amount {
                                            icon: "元宝"
                                            value: it.Price
                                            visible: it.CanPurchase
                                        }
                                        Spacer {
                                            Layout.fillHeight: false
                                        }
                                        Tag {
                                            text: "使用中"
                                            visible: it.Active
                                        }
                                        ActionButton {
                                            command: vm.BuySkinCommand
                                            text: "购买"
                                            visible: it.CanPurchase
                                        }
                                        ActionButton {
                                            command: vm.ActiveSkinCommand
                                            kind: "good"
                                            text: "穿上"
                                            visible: it.CanWear
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
                // The record, by what it counts.
                ScrollColumn {
                    spacing: Theme.gap

                    Heading {
                        text: "角色"
                    }
                    Columns {
                        KeyValue {
                            label: "所在服务器"
                            value: vm.ServerName
                        }
                        KeyValue {
                            label: "创建日期"
                            value: vm.CreatedAt
                        }
                        KeyValue {
                            label: "所属国家"
                            value: vm.FactionNationName !== "" ? vm.FactionNationName : "无"
                        }
                    }
                    Heading {
                        text: "历练"
                    }
                    Columns {
                        KeyValue {
                            label: "战斗次数"
                            value: vm.BattleAmount
                        }
                        KeyValue {
                            label: "洗练次数"
                            value: vm.MakeSpellAmount
                        }
                        KeyValue {
                            label: "炼化次数"
                            value: vm.RefineAmount
                        }
                    }
                    Heading {
                        text: "往来"
                    }
                    Columns {
                        KeyValue {
                            label: "观看广告"
                            value: vm.AdAmount
                        }
                        KeyValue {
                            label: "使用支票"
                            value: vm.CheckUseAmount
                        }
                        KeyValue {
                            label: "集市花费"
                            value: vm.MarketPayAmount
                        }
                        KeyValue {
                            label: "集市收入"
                            value: vm.MarketIncomeAmount
                        }
                        KeyValue {
                            label: "商城水晶"
                            value: vm.ShopCrystalAmount
                        }
                    }
                }
            }
        }
    }
}
