import Kit

Panel {
    preferredWidth: 640
    title: "官职"

    Label {
        centered: true
        size: Theme.titleText
        text: vm.VirtualVipName
        tone: "gold"
    }
    RankCard {
        Layout.fillWidth: true
    }
    Hint {
        text: "消耗水晶即可提升官职，官职越高俸禄越丰厚"
    }
}
