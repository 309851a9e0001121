import Kit

Panel {
    title: "战报"
    preferredWidth: 820

    ReportTabs {
    }
    Pages {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 0
        current: vm.PageIndex
        ReportRows {
            model: vm.战斗报告
        }
        ReportRows {
            model: vm.采集报告
        }
        ReportRows {
            model: vm.侦查报告
        }
    }
}
