import Kit

Dialog {
    title: "江湖规矩"

    footer: ActionButton {
        text: "记下了"

        onClicked: view.close()
    }

    Repeater {
        model: ["见了想结识的人，点他一下，便会走上前去攀谈。", "话不投机，转身走开就是，没有人会怪罪。", "寻不着人，就打开右上角的地图，点他的名字。"]

        HBox {
            required property int index
            required property string modelData

            Tag {
                text: "一二三"[index]
            }
            Label {
                Layout.fillWidth: true
                text: modelData
            }
        }
    }
}
