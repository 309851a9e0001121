import Kit

Dialog {
    preferredWidth: 480
    title: "游戏基本信息"

    KeyValue {
        label: "客户端版本"
        value: vm.EngineVersion
    }
    KeyValue {
        label: "渠道"
        value: sources.ClientManager?.ChannelType ?? ""
    }
}
