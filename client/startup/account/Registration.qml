import Kit

Panel {
    closeCommand: vm.点击取消按钮
    preferredWidth: 600
    title: "手机注册"

    footer: [
        ActionButton {
            command: vm.点击取消按钮
            kind: "secondary"
            text: "取消"
        },
        ActionButton {
            command: vm.点击注册按钮
            text: "注册并登录"
        }
    ]

    Notice {
        text: vm.Notice
    }
    TextField {
        allowed: /\d*/
        bind: vm.$Phone
        label: "手机号"
        placeholder: "请输入手机号码"
    }
    HBox {
        TextField {
            bind: vm.$PhoneCode
            label: "验证码"
            placeholder: "短信中的数字"
            submit: vm.点击注册按钮
        }
        ActionButton {
            Layout.preferredWidth: 170
            command: vm.点击获取验证码
            handle: vm.PhoneCodeButton
            kind: "good"
            text: vm.PhoneCodeText
        }
    }
    Hint {
        text: "已注册的手机号会直接登录。"
    }
}
