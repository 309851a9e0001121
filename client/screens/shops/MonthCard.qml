import Kit

Panel {
    preferredHeight: Theme.portrait ? 1000 : 620
    preferredWidth: 1000
    title: "超级月卡"

    MonthCardPage {
    }
}
