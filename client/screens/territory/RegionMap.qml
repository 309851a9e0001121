import Kit

// The region grid: 5 by 4 tiles of one region, moved by a swipe or the arrows. The player's own tiles stand out.
VBox {
    Layout.fillHeight: true
    Layout.fillWidth: true

    HBox {
        Layout.alignment: Qt.AlignHCenter

        RoundButton {
            command: vm.向右滑动
            glyph: "back"
            objectName: "西"
        }
        RoundButton {
            command: vm.向上滑动
            glyph: "down"
            objectName: "南"
        }
        Label {
            Layout.preferredWidth: 160
            centered: true
            lines: 1
            objectName: "region"
            size: Theme.largeText
            text: "区域 " + vm.RegionName
        }
        RoundButton {
            command: vm.向下滑动
            glyph: "up"
            objectName: "北"
        }
        RoundButton {
            command: vm.向左滑动
            glyph: "next"
            objectName: "东"
        }
        RoundButton {
            command: sources.视图_SLG_搜索坐标?.Open ?? null
            glyph: "search"
            objectName: "搜索坐标"
        }
        ActionButton {
            command: sources.视图_SLG_搜索资源?.Open ?? null
            compact: true
            kind: "secondary"
            text: "搜索资源"
        }
    }
    SwipeArea {
        id: swipe

        Layout.fillHeight: true
        Layout.fillWidth: true
        downCommand: vm.向下滑动
        leftCommand: vm.向左滑动
        rightCommand: vm.向右滑动
        upCommand: vm.向上滑动

        // One land, tile against tile, in a frame.
        GridLayout {
            anchors.fill: parent
            anchors.margins: 3
            columnSpacing: 0
            columns: 5
            rowSpacing: 0

            Repeater {
                model: vm.CityList

                RegionTile {
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    Layout.preferredHeight: 10
                    Layout.preferredWidth: 10
                }
            }
        }
        Plate {
            anchors.fill: parent
            color: "transparent"
            edgeColor: Theme.inkRaised
            edgeWidth: 3
            radius: 4
        }
    }
}
