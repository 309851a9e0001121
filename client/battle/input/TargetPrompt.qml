import Kit

Item {
    BottomCorner {
        InkBox {
            Layout.preferredWidth: Theme.portrait ? 688 : 530
            padding: 10

            HBox {
                spacing: Theme.padding

                VBox {
                    spacing: 2

                    HBox {
                        Tag {
                            color: vm.AimsAtFriends ? Theme.jade : Theme.lacquer
                            text: sources.战斗界面.ActionName
                        }
                        Label {
                            Layout.fillWidth: true
                            size: Theme.largeText
                            text: vm.AimsAtFriends ? "请点击一名己方角色" : "请点击一名敌人"
                            tone: "gold"
                        }
                    }
                    RichLabel {
                        lines: 2
                        rich: sources.战斗界面.ActionDesc
                        size: Theme.smallText + 1
                    }
                }
                ActionButton {
                    compact: true
                    kind: "secondary"
                    text: "取消"

                    onClicked: view.close()
                }
            }
        }
    }
}
