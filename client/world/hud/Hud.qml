import Kit

Item {
    InkBox {
        height: 84
        padding: 8
        spacing: 3
        width: 256
        x: 66
        y: 18

        HBox {
            Layout.leftMargin: 38
            spacing: Theme.smallGap

            Label {
                Layout.fillWidth: true
                lines: 1
                text: vm.PlayerName
            }
            Tag {
                color: Theme.countries[vm.CountryIndex] ?? Theme.goldDark
                implicitHeight: 22
                text: vm.CountryName
                visible: text !== ""
            }
        }
        Bar {
            Layout.leftMargin: 38
            fill: Theme.vermilion
            value: vm.PlayerHpBar
        }
        Bar {
            Layout.leftMargin: 38
            fill: Theme.azure
            value: vm.PlayerMpBar
        }
        Bar {
            Layout.leftMargin: 38
            fill: Theme.gold
            implicitHeight: 8
            value: vm.PlayerExpBar
        }
    }
    Portrait {
        command: vm.OpenCharacter
        key: vm.PlayerSprite
        level: vm.PlayerLevelText
        objectName: "角色头像"
        size: 92
        x: 14
        y: 12

        Cover {
        }
    }
    Item {
        visible: vm.HasActiveAnimal
        x: 52
        y: 106

        InkBox {
            height: 38
            padding: 6
            spacing: 2
            width: 160
            x: 30
            y: 6

            Bar {
                Layout.leftMargin: 22
                fill: Theme.vermilion
                implicitHeight: 12
                value: vm.AnimalHpBar
            }
            Bar {
                Layout.leftMargin: 22
                fill: Theme.azure
                implicitHeight: 12
                value: vm.AnimalMpBar
            }
        }
        Portrait {
            key: vm.AnimalSprite
            size: 52
        }
        Tag {
            edgeColor: Theme.gold
            implicitHeight: 24
            implicitWidth: Math.max(28, text.length * 10 + 10)
            text: vm.AnimalLevel
            x: 12 - width
            y: 28
        }
    }
}
