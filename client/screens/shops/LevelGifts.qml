import Kit
import "../../items"

Panel {
    title: "等级礼包"

    Hint {
        text: "角色等级达到要求即可领取对应礼包"
    }
    ScrollList {
        Layout.fillHeight: true
        Layout.fillWidth: true
        emptyText: "暂无等级礼包"
        model: vm.ViewModelList

        Card {
            dimmed: row.Received

            HBox {
                Label {
                    Layout.preferredWidth: Theme.portrait ? 150 : 200
                    lines: 2
                    size: Theme.largeText
                    text: row.AwardName
                }
                Wrap {
                    Layout.fillWidth: true

                    Repeater {
                        model: row.PropList

                        PropIcon {
                        }
                    }
                }
                ClaimButton {
                }
            }
        }
    }
}
