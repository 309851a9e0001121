import Kit

// The lacquer banner that carries a title.
Item {
    id: ribbon

    property alias text: label.text
    // The widest that its text runs, in either orientation; a longer one ends in an ellipsis.
    readonly property real longest: 520

    implicitHeight: 58
    implicitWidth: Math.max(280, Math.ceil(Math.min(label.implicitWidth, longest)) + 150)

    // Whether it stands as a title that the app-wide messages keep clear of.
    readonly property bool standing: visible && text !== ""

    Component.onCompleted: KeepClear.hold(ribbon, standing)
    Component.onDestruction: KeepClear.hold(ribbon, false)
    onStandingChanged: KeepClear.hold(ribbon, standing)

    Drawing {
        anchors.fill: parent
        svg: `<linearGradient id="a" x2="0" y2="1"><stop stop-color="#b5382c"/><stop offset="1" stop-color="#84211b"/></linearGradient>
            <path d="M3 12h50v44H3l17-22zM${width - 3} 12h-50v44h50l-17-22z" fill="#6f1b16" stroke="${Theme.gold}" stroke-width="2" stroke-linejoin="round"/>
            <path d="M36 50h17v6zM${width - 36} 50h-17v6z" fill="#3d0f0c"/>
            <rect x="36" y="1" width="${width - 72}" height="49" rx="3" fill="url(#a)" stroke="${Theme.gold}" stroke-width="2"/>
            <path d="M54 21l5 5-5 5-5-5zM${width - 54} 21l5 5-5 5-5-5z" fill="${Theme.gold}"/>`
    }
    Label {
        id: label
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.paperLight
        font.letterSpacing: 2
        height: 51
        lines: 1
        size: Theme.titleText - 2
        width: Math.min(implicitWidth, ribbon.longest)
    }
}
