import Kit

Panel {
    title: vm.BuildingName + "  Lv." + vm.Level + " → Lv." + vm.NextLevel
    preferredWidth: 720
    footer: [
        ActionButton {
            text: "升级"
            kind: "primary"
            command: vm.正常升级
        },
        ActionButton {
            text: "立即完成"
            kind: "gold"
            command: vm.立即完成
        }
    ]

    HBox {
        Layout.fillWidth: true
        Picture {
            key: vm.Sprite
            size: 100
        }
        VBox {
            Layout.fillWidth: true
            Label {
                Layout.fillWidth: true
                text: vm.BuildingContent
            }
            Label {
                Layout.fillWidth: true
                text: vm.BuildingGain
                tone: "accent"
            }
            KeyValue {
                label: "升级时间"
                value: vm.RemainTimeSpan
            }
        }
    }
    Heading {
        text: "升级需求"
    }
    // The castle's needs are more than a landscape window holds above the buttons.
    ScrollColumn {
        Layout.maximumHeight: contentHeight

        Repeater {
            model: vm.ResourceList
            ListRow {
                Layout.fillWidth: true
                icon: row.ShowSprite ? row.Sprite : ""
                title: row.ResourceName
                Label {
                    text: row.Content
                    tone: row.IsMeet ? "good" : "bad"
                }
            }
        }
    }
}
