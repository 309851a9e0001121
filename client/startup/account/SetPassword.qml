import Kit

Panel {
    preferredWidth: 600
    title: "设定密码"

    footer: ActionButton {
        command: vm.确认修改
        text: "确认修改"
    }

    TextField {
        bind: vm.$Username
        label: "用户名"
        placeholder: "登录时使用"
    }
    TextField {
        bind: vm.$Password
        label: "原密码"
        password: true
        placeholder: "从未设过则留空"
    }
    TextField {
        bind: vm.$Password1
        label: "新密码"
        password: true
        placeholder: "请输入新的密码"
    }
    TextField {
        bind: vm.$Password2
        label: "再确认"
        password: true
        placeholder: "请再输入一遍"
        submit: vm.确认修改
    }
}
