import Kit

Item {
    DockBar {
        fold: vm.CloseLeftGroup
        group: vm.LeftGroup
        name: "fold top"
        open: vm.LeftGroupOpen
        unfold: vm.OpenLeftGroup
        x: Theme.portrait ? Theme.padding : 348
        y: Theme.portrait ? 200 : Theme.padding
    }
    DockBar {
        anchors.right: parent.right
        anchors.rightMargin: Theme.padding
        fold: vm.CloseControlGroup
        group: vm.ControlGroup
        name: "fold side"
        open: vm.ControlGroupOpen
        unfold: vm.OpenControlGroup
        upright: true
        y: Theme.portrait ? 284 : 200
    }
    DockBar {
        anchors.bottom: main.top
        anchors.bottomMargin: 14
        anchors.right: main.right
        fold: vm.HideMenuCommand
        foldsBack: false
        group: vm.MenuGroup
        name: "fold menu"
        open: vm.ShowMenu
        unfold: vm.ShowMenuCommand
        visible: count > 0 && main.open
    }
    DockBar {
        id: main
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.portrait ? 132 : Theme.margin
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        fold: vm.显示右下角按钮组
        foldsBack: false
        group: vm.MainGroup
        name: "fold main"
        open: vm.展开右下角按钮组
        size: Theme.portrait ? 72 : 76
        unfold: vm.显示右下角按钮组
    }
    // The task bar can't hold the button that brings it back.
    With {
        object: sources.视图_任务栏
        x: Theme.padding
        y: Theme.portrait ? 284 : 172

        ActionButton {
            command: it.Unfold
            compact: true
            glyph: "next"
            kind: "ink"
            text: "任务"
            visible: it.ShowLeft

            Cover {
            }
        }
    }
}
