import Kit

Dialog {
    message: `每看完一段广告可得 ${vm.Price} 奖励，今日已看 ${vm.FinishAmount}/${vm.MaxAmount} 次`
    title: "看广告"

    footer: ActionButton {
        command: vm.浏览广告
        text: "观看广告"
    }
}
