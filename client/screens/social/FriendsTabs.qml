import Kit

// The pages of the social book; each page holds it.
Tabs {
    command: vm.打开页面
    current: vm.PageIndex
    titles: ["好友", "申请", "推荐", "搜索", "邮件"]
}
