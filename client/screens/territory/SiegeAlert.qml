import Kit

// A siege city is under attack: names it and leads to its detail.
Dialog {
    preferredWidth: 460
    title: "城池告急"
    footer: ActionButton {
        command: vm.ClickCommand
        kind: "primary"
        text: "前往支援"
    }

    Label {
        Layout.fillWidth: true
        centered: true
        objectName: "CityName"
        size: Theme.largeText
        text: vm.CityName
        tone: "bad"
    }
    Hint {
        Layout.fillWidth: true
        text: "正在遭受进攻"
    }
}
