import Kit

Item {
    id: story

    readonly property string shape: Theme.portrait ? "portrait" : "landscape"

    function back() {
        vm.点击屏幕.run();
        return true;
    }

    // Things stand on a stage of 1280 by 720 about the middle of the picture; in portrait they draw closer together.
    component Stands: Item {
        property real across
        property real down

        x: Math.round((story.width - width) / 2 + across * (Theme.portrait ? 0.58 : 1))
        y: Math.round(story.height / 2 + down * (Theme.portrait ? 1.7 : 1) - height)
    }
    component Prop: Stands {
        property string name

        height: width

        Picture {
            anchors.fill: parent
            key: `art/scenery/${parent.name}.svg`
        }
    }
    component Actor: Stands {
        id: actor

        property alias model: figure.model
        property bool facesLeft

        width: height

        ModelPreview {
            id: figure
            anchors.fill: parent

            transform: Scale {
                origin.x: actor.width / 2
                xScale: actor.facesLeft ? -1 : 1
            }
        }
    }

    Picture {
        anchors.fill: parent
        cover: true
        key: `art/backdrops/${vm.Step2 ? "battle" : "battle_camp"}_${story.shape}.svg`
    }
    Item {
        visible: !vm.Step2

        Prop {
            across: -400
            down: -30
            name: "army_tent"
            width: 290
        }
        Prop {
            across: 420
            down: -30
            name: "army_tent"
            width: 290
        }
        Prop {
            across: 130
            down: -110
            name: "campfire"
            width: 120
        }
        Actor {
            across: -210
            down: 30
            height: 250
            model: "黄巾术士"
        }
        Actor {
            across: 220
            down: 30
            facesLeft: true
            height: 250
            model: "黄巾术士"
        }
        Actor {
            across: -430
            down: 150
            height: 290
            model: "黄巾兵"
        }
        Actor {
            across: 430
            down: 150
            facesLeft: true
            height: 290
            model: "黄巾力士"
        }
        Actor {
            across: 0
            down: 170
            height: 380
            model: "张角"
        }
    }
    Item {
        visible: vm.Step2

        Repeater {
            model: [-4, -3, -2, -1, 1, 2, 3, 4]

            Prop {
                across: modelData * (Theme.portrait ? 330 : 192)
                down: -20
                name: "wall"
                width: 200
            }
        }
        Prop {
            across: 0
            down: -10
            name: "city_gate"
            width: 380
        }
        Prop {
            across: -500
            down: 110
            name: "peach"
            width: 250
        }
        Prop {
            across: 500
            down: 110
            name: "willow"
            width: 250
        }
        Actor {
            across: 330
            down: 120
            facesLeft: true
            height: 270
            model: "长枪兵"
        }
        Actor {
            across: 140
            down: 165
            facesLeft: true
            height: 310
            model: "文官"
        }
        Actor {
            across: -330
            down: 130
            height: 280
            model: "女法师"
        }
        Actor {
            across: -140
            down: 170
            height: 320
            model: "男刺客"
        }
    }
    Sheet {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.portrait ? 72 : 24
        anchors.horizontalCenter: parent.horizontalCenter
        height: Theme.portrait ? 230 : 156
        width: Math.min(1080, parent.width - 2 * Theme.margin)

        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            text: vm.Step2 ? "洛阳招贤" : "烽烟四起"
            y: -26
        }
        Label {
            lineHeight: 1.25
            size: Theme.largeText
            text: vm.Step2 ? "洛阳城头贴出了招贤榜，四方豪杰闻讯而来。你背起行囊，也走到了城门之下。这乱世里，该有你的名字。" : "中平元年，天下大旱。张角登坛一呼，数十万人头裹黄巾，攻州掠郡。烽火一路向西，眼看就要烧到虎牢关。"
            width: parent.width - 88
            x: 44
            y: 48
        }
        Label {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            anchors.right: parent.right
            anchors.rightMargin: 40
            text: vm.Step2 ? "点击启程" : "点击继续"
            tone: "faded"
        }
    }
    Blocker {
        onClicked: vm.点击屏幕.run()
    }
}
