import Kit

Panel {
    preferredHeight: Theme.portrait ? 1000 : 600
    preferredWidth: 1000
    title: "成长基金"

    FundPage {
    }
}
