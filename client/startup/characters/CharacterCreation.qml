import Kit
import ".."

Item {
    id: root

    // Where the painted dais lies.
    readonly property real floor: height * (Theme.portrait ? 0.655 : 0.815)

    function back() {
        vm.BackHomeCommand.run();
        return true;
    }

    Scenery {
        name: "stage"
    }
    ModelPreview {
        id: figure
        anchors.horizontalCenter: parent.horizontalCenter
        height: 480
        model: vm.ModelName
        width: 360
        y: root.floor - height + 36
    }
    Ribbon {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "创建角色"
        y: Theme.margin
    }
    ActionButton {
        command: vm.BackHomeCommand
        compact: true
        glyph: "back"
        kind: "ink"
        text: "返回"
        x: Theme.margin
        y: Theme.margin + 4
    }
    RoundButton {
        anchors.right: figure.left
        command: vm.LastCommand
        glyph: "back"
        objectName: "previous"
        size: 56
        y: root.floor - 200
    }
    RoundButton {
        anchors.left: figure.right
        command: vm.NextCommand
        glyph: "next"
        size: 56
        y: root.floor - 200
    }
    InkBox {
        padding: Theme.padding
        spacing: Theme.gap
        width: Theme.portrait ? parent.width - 2 * Theme.margin : 320
        x: Theme.margin
        y: Theme.portrait ? 96 : 130

        Columns {
            Layout.alignment: Qt.AlignHCenter
            columns: Theme.portrait ? 4 : 2

            Repeater {
                model: vm.ViewModelList

                Card {
                    command: row.ClickCommand
                    dark: true
                    padding: 8
                    selected: row.Selected

                    Portrait {
                        Layout.alignment: Qt.AlignHCenter
                        key: row.Sprite
                        size: 72
                    }
                    Label {
                        centered: true
                        lines: 1
                        text: row.Name
                        tone: row.Selected ? "gold" : ""
                    }
                }
            }
        }
        Columns {
            columns: Theme.portrait ? 2 : 1

            Tabs {
                commands: [vm.Race2Command, vm.Race1Command]
                current: vm.RaceIndex
                titles: ["刺客", "法师"]
            }
            Tabs {
                commands: [vm.Sex1Command, vm.Sex2Command]
                current: vm.GenderIndex
                titles: ["男", "女"]
            }
        }
    }
    ClassSheet {
        width: Theme.portrait ? parent.width - 2 * Theme.margin : 360
        x: parent.width - width - Theme.margin
        y: Theme.portrait ? naming.y - height - Theme.gap : 130
    }
    InkBox {
        id: naming
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.portrait ? Theme.margin : Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        width: Theme.portrait ? parent.width - 2 * Theme.margin : 500

        HBox {
            TextField {
                bind: vm.$PlayerName
                label: "名字"
                placeholder: "给角色起个名字"

                onAccepted: create.click()
            }
            ActionButton {
                id: create
                handle: vm.CreateButton
                text: "创建角色"
            }
        }
    }
}
