pragma Singleton
import QtQml

// The outlines of the signs, on a square of 24.
QtObject {
    readonly property var paths: {
        "back": "M15 5l-7 7 7 7",
        "chat": "M4 5h16v11h-9l-4 4v-4H4z",
        "check": "M5 13l5 5 9-11",
        "clock": "M12 3a9 9 0 1 0 .01 0zM12 7v5l3 3",
        "close": "M6 6l12 12M18 6L6 18",
        "down": "M5 9l7 7 7-7",
        "help": "M8 9c0-6 9-5 8 0-.5 2.5-4 2.5-4 6M12 19v.2",
        "lock": "M6 11h12v9H6zM8.5 11V8a3.5 3.5 0 0 1 7 0v3",
        "menu": "M5 7h14M5 12h14M5 17h14",
        "minus": "M6 12h12",
        "next": "M9 5l7 7-7 7",
        "person": "M12 4a4 4 0 1 0 .01 0zM4 21c1-8 15-8 16 0",
        "plus": "M6 12h12M12 6v12",
        "refresh": "M19 9a7.5 7.5 0 1 0 .3 5M20 4v5h-5",
        "search": "M10.5 4a6.5 6.5 0 1 0 .01 0zM15.5 15.5L20 20",
        "star": "M12 3.5l2.6 5.5 5.9 .8-4.3 4.2 1.1 5.9-5.3-2.9-5.3 2.9 1.1-5.9L3.5 9.8l5.9-.8z",
        "up": "M5 15l7-7 7 7",
        "voice": "M9 6a3 3 0 0 1 6 0v5a3 3 0 0 1-6 0zM5.5 11a6.5 6.5 0 0 0 13 0M12 18v3"
    }

    function path(name) {
        if (name !== "" && !(name in paths))
            console.warn(`There is no glyph "${name}"`);
        return paths[name] || "";
    }
}
