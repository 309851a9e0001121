import Kit

Panel {
    title: "每日签到"

    HBox {
        RichLabel {
            Layout.fillWidth: true
            rich: `本期已签到 <color=${Theme.lacquer}>${vm.CheckinAmount}</color> 天`
            size: Theme.largeText
        }
        Hint {
            text: "点击当日奖励即可领取"
            visible: !vm.ShowLevelRedPoint
        }
        ActionButton {
            badge: true
            command: vm.ClearRedPoint
            compact: true
            kind: "secondary"
            text: "有等级礼包可领"
            visible: vm.ShowLevelRedPoint
        }
    }
    CellGrid {
        cellHeight: 152
        cellWidth: Theme.portrait ? 140 : 130
        emptyText: "暂无签到奖励"
        model: vm.ViewModelList

        ItemCell {
            amount: row.Amount
            caption: row.Name
            command: row.ClickCommand
            heading: row.Heading
            highlighted: row.Highlighted
            icon: row.Sprite
            quality: row.Quality
            stamp: row.Stamp
            tag: row.Tag
            tagColor: highlighted ? Theme.lacquer : Theme.jade
        }
    }
}
