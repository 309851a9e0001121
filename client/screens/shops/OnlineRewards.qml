import Kit

Panel {
    title: "在线领奖"

    Hint {
        text: "在线时间累计达到要求即可领取"
    }
    TargetRewardList {
    }
}
