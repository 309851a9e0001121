pragma Singleton
import QtQuick
import Kit.Native

// Ink, lacquer and paper: every colour, size and pace of the game's screens.
QtObject {
    readonly property color ink: "#241d1a"
    readonly property color inkRaised: "#463931"
    readonly property color inkVeil: "#d9241d1a"
    readonly property color scrim: "#a0140f0c"
    readonly property color shadow: "#38140f0c"
    readonly property color fadedInk: "#7a6a55"
    readonly property color lacquer: "#9c2a22"
    readonly property color lacquerLight: "#f0907c"
    readonly property color gold: "#c9a24b"
    readonly property color goldLight: "#f0d58a"
    readonly property color goldDark: "#8a6414"
    readonly property color jade: "#4f7f6a"
    readonly property color jadeLight: "#9ad4b0"
    readonly property color azure: "#4f86b0"
    readonly property color vermilion: "#d8402f"
    readonly property color paper: "#f3e9d2"
    readonly property color paperLight: "#fff8e2"
    readonly property color paperDark: "#e8dab8"
    readonly property color paperEdge: "#cdb98c"
    readonly property color fadedPaper: "#bcae94"
    readonly property color disabled: "#a99d88"
    // A country's colour, by its number: none, 魏, 蜀, 吴, 群.
    readonly property var countries: [goldDark, azure, jade, lacquer, goldDark]
    // Item and general qualities, lowest first.
    readonly property var qualities: ["#a9a9a4", "#5fae7c", "#4f93d0", "#a065cf", "#e39a35", "#dc4636", "#f2d060"]
    readonly property var namedQualities: ({
            "蓝色": 2,
            "红色": 5,
            "金色": 6,
            "其他": 3,
            "名将": 2,
            "神将": 3,
            "稀有神将": 4,
            "封侯神将": 5,
            "仙将": 6
        })
    readonly property int smallText: 16
    readonly property int bodyText: 20
    readonly property int largeText: 24
    readonly property int titleText: 30
    readonly property int touch: 48
    readonly property int smallGap: 6
    readonly property int gap: 12
    readonly property int padding: 16
    readonly property int margin: 20
    readonly property int radius: 8
    readonly property int quick: 90
    readonly property int gentle: 180
    readonly property string font: Shell.fontFamily
    readonly property bool portrait: Shell.portrait

    // Whether the nearest surface behind an item is dark. A surface says so with a property `dark`.
    function isOnDark(item) {
        for (let behind = item.parent; behind; behind = behind.parent) {
            if (behind.dark !== undefined)
                return behind.dark;
        }
        return true;
    }
    // By an index into `qualities`, or by an item's or a general's quality as a view model gives it.
    function quality(level) {
        const index = typeof level === "string" ? namedQualities[level] ?? 0 : level;
        return qualities[Math.max(0, Math.min(qualities.length - 1, index))];
    }
    function tone(name, onDark) {
        switch (name) {
        case "faded":
            return onDark ? fadedPaper : fadedInk;
        case "accent":
            return onDark ? goldLight : lacquer;
        case "gold":
            return onDark ? goldLight : goldDark;
        case "good":
            return onDark ? jadeLight : Qt.darker(jade, 1.15);
        case "bad":
            return onDark ? lacquerLight : lacquer;
        default:
            return onDark ? paper : ink;
        }
    }
}
