import Kit

Item {
    function back() {
        vm.Cancel.run();
        return true;
    }

    InkBox {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.portrait ? 300 : 196
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: Theme.portrait ? 50 : 0 // clear of the stick
        width: 420

        HBox {
            VBox {
                spacing: Theme.smallGap

                RichLabel {
                    centered: true
                    lines: 1
                    rich: vm.TaskName
                    tone: "gold"
                }
                Bar {
                    fill: Theme.gold
                    implicitHeight: 18
                    value: vm.TaskProgress
                }
            }
            ActionButton {
                command: vm.Cancel
                compact: true
                kind: "ink"
                text: "取消"
            }
        }
    }
}
