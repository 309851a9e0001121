import Kit

// What the selected class is, and what it can do.
InkBox {
    padding: Theme.padding

    HBox {
        Label {
            Layout.fillWidth: true
            size: Theme.titleText
            text: vm.CharacterName
            tone: "gold"
        }
        Tag {
            text: vm.RaceDesc1
        }
    }
    Label {
        size: Theme.bodyText - 2
        text: vm.RaceDesc2
        tone: "faded"
    }
    Label {
        size: Theme.bodyText - 2
        text: vm.CharacterDesc
    }
    GridLayout {
        columnSpacing: Theme.padding
        rowSpacing: Theme.gap
        columns: Theme.portrait ? 3 : 1

        Repeater {
            model: [[vm.RaceDesc3, vm.RaceDesc4], [vm.Spell1Name, vm.Spell1Desc], [vm.Spell2Name, vm.Spell2Desc]]

            VBox {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 100
                spacing: 2

                Heading {
                    text: modelData[0]
                }
                RichLabel {
                    rich: modelData[1]
                    size: Theme.smallText
                }
            }
        }
    }
}
