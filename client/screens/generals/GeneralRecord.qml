import Kit
import "../../items"

// The generals screen's page of attributes: bars, values and gains, which scroll, above what can be done with the
// general, which stays at the page's foot: the buttons that are always there come first, so none moves as the others
// come and go.
VBox {
    ScrollColumn {
        Layout.fillHeight: true
        spacing: Theme.smallGap

        HBox {
            Label {
                text: "经验"
                tone: "faded"
            }
            Bar {
                Layout.fillWidth: true
                maximum: vm.ExpMax
                showNumbers: true
                value: vm.Exp
            }
        }
        HBox {
            Label {
                text: "气血"
                tone: "faded"
            }
            Bar {
                Layout.fillWidth: true
                fill: Theme.vermilion
                maximum: vm.HpMax
                showNumbers: true
                value: vm.Hp
            }
        }
        HBox {
            Label {
                text: "法力"
                tone: "faded"
            }
            Bar {
                Layout.fillWidth: true
                fill: Theme.azure
                maximum: vm.MpMax
                showNumbers: true
                value: vm.Mp
            }
        }
        Columns {
            KeyValue {
                label: "攻击"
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
            KeyValue {
                label: "阵营加成"
                value: vm.阵营加成 + "%"
            }
            KeyValue {
                label: "品阶"
                value: vm.HeroRank
            }
        }
        KeyValue {
            label: "碎片"
            tone: vm.EnoughFragments ? "good" : "bad"
            value: vm.CanUpStar ? `${vm.Fragment}/${vm.FragmentConsume}` : vm.Fragment
        }
        GainList {
            model: vm.GainList
            title: "属性加成"
            visible: vm.GainList.count > 0
        }
    }
    HBox {
        ActionButton {
            command: vm.添加经验值
            compact: true
            kind: "secondary"
            text: "经验丹"
        }
        ActionButton {
            command: vm.武将改名
            compact: true
            kind: "secondary"
            text: "改名"
        }
        ActionButton {
            command: vm.查看国服排行
            compact: true
            kind: "secondary"
            text: "国服排行"
            visible: vm.CanViewHeroRank
        }
        ActionButton {
            command: vm.献祭武将
            compact: true
            kind: "ink"
            text: "献祭"
        }
        ActionButton {
            command: vm.武将升星
            compact: true
            kind: "primary"
            text: "升星"
            visible: vm.CanUpStar
        }
        ActionButton {
            command: vm.武将飞升_神将
            compact: true
            kind: "gold"
            text: "飞升神将"
            visible: vm.CanUpQuality6
        }
        ActionButton {
            command: vm.武将飞升_仙将
            compact: true
            kind: "gold"
            text: "飞升仙将"
            visible: vm.CanUpQuality7
        }
    }
}
