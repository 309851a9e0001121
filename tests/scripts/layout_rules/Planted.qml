import Kit

// A layout planted with each kind that scripts/layout-rules must report. A comment "breaks" marks the line after it as one
// that must be reported; no other line may be.
Panel {
    id: page

    readonly property var titles: ["一", "二", "三"]
    readonly property var picked: vm.Selected

    component Repeated: Label {
        property var action

        // breaks
        text: parent.action.Level < 30 ? "未满" : ""
    }

    title: vm.Title !== "" ? vm.Title : "标题"

    Label {
        // breaks
        text: row.Status === "可签到" ? "签到" : ""
        // breaks
        tone: ({
                "魏": "good"
            })[vm.Country]
        // breaks
        visible: vm.Fragment >= vm.FragmentConsume
    }
    Label {
        // breaks
        text: vm.ActivePlan === vm.ViewedPlan ? "已启用" : "启用"
        // breaks
        visible: row === vm.Selected
    }
    Label {
        // breaks
        text: `第${Math.max(vm.Round, 1)}回合`
        // breaks
        tone: picked.Level > 0 ? "good" : ""
    }
    Tabs {
        // breaks
        current: titles.indexOf(vm.Page)
        titles: page.titles
    }
    Label {
        // breaks
        text: page.titles[vm.Tab]
    }
    Label {
        // breaks
        text: ["甲", "乙"][vm.Side]
    }
    Label {
        // breaks
        text: vm.RefineOpen ? "炼化" : "30级开启炼化"
        // breaks
        visible: vm.List.count > 3
    }
    Label {
        // breaks
        text: vm.Name.startsWith("王") ? "王" : ""
        // breaks
        visible: Number(vm.TotalAmount) === 5
    }
    AmountPicker {
        from: 0
        // breaks
        to: 999999999
    }
    TextField {
        // breaks
        maximumLength: 12
    }
    Label {
        text: {
            switch (vm.Kind) {
            // breaks
            case 2:
                return "乙";
            // breaks
            case "丙":
                return "丙";
            }
            return "";
        }
    }

    // What may stay: presence, the layout's own state, geometry, lengths, and what the game makes the layout's own data.
    Label {
        text: vm.Content !== "" ? vm.Content : "无"
        visible: vm.List.count > 0 && vm.Other.count === 0 && picked !== null && vm.Flag === true
    }
    CellGrid {
        Layout.preferredWidth: Math.max(680, Math.min(4, vm.PlayerList.count) * 260)
        columns: Math.max(1, vm.Columns)
        model: Math.min(vm.Rows.length, 5)
        x: Math.max(4, row.X - width)

        ItemCell {
            caption: `${row.Amount}/${vm.Need}`
            highlighted: index === 0 && page.width > 600
            stamp: Theme.portrait ? "竖" : "横"
        }
    }
    Item {
        RotationAnimation on rotation  {
            duration: 5000
            from: 0
            to: 360
        }
    }
    // The serial numbers and the words of the goods are data of the layout: they are what the buy buttons send.
    Wrap {
        ActionButton {
            argument: "B1"
            text: "元宝×60"
            // breaks
            visible: vm.PayStep1 > 0
        }
    }
}
