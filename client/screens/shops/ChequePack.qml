import Kit

Panel {
    title: "支票礼包"

    RankCard {
        Layout.fillWidth: true
    }
    RichLabel {
        rich: `累计充值 <color=${Theme.lacquer}>${vm.RmbAmount}</color> 元`
        size: Theme.largeText
    }
    TargetRewardList {
    }
}
