import Kit

Dialog {
    preferredWidth: 520
    title: "批量使用"

    footer: [
        ActionButton {
            kind: "secondary"
            text: "取消"
            onClicked: view.close()
        },
        ActionButton {
            command: vm.确认使用
            text: "使用"
        }
    ]

    ListRow {
        detail: "拥有 " + vm.PropAmount
        icon: vm.PropIcon
        title: vm.PropName
    }
    Label {
        centered: true
        text: "使用数量"
        tone: "faded"
    }
    HBox {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false

        RoundButton {
            command: vm.ReduceAmountCommand
            glyph: "minus"
        }
        TextField {
            Layout.fillWidth: false
            allowed: /\d*/
            bind: vm.$TotalAmount
            centered: true
            implicitWidth: 150
            objectName: "amount"
        }
        RoundButton {
            command: vm.AddAmountCommand
            glyph: "plus"
        }
    }
}
