import Kit

Panel {
    preferredHeight: Theme.portrait ? 1000 : 560
    preferredWidth: Math.max(680, Math.min(4, vm.PlayerList.count) * 260 + 60)
    title: "选择角色"

    CellGrid {
        cellHeight: 412
        cellWidth: 230
        emptyText: "没有可用的角色"
        model: vm.PlayerList

        Card {
            command: row.SelectCommand
            dark: true

            ModelPreview {
                Layout.fillWidth: true
                implicitHeight: 250
                implicitWidth: 180
                model: row.ModelName
            }
            Label {
                centered: true
                lines: 1
                size: Theme.largeText
                text: row.PlayerName
                tone: "gold"
            }
            Label {
                centered: true
                text: `${row.Level}级　${row.CharacterName}`
                tone: "faded"
            }
            ActionButton {
                Layout.alignment: Qt.AlignHCenter
                command: row.SelectCommand
                compact: true
                text: "选择"
            }
        }
    }
    Hint {
        centered: true
        text: "选好角色后会回到首页，再点一次「进入游戏」即可。"
    }
}
