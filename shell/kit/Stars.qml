import Kit

// `count` golden stars, and hollow ones up to `total`.
Row {
    id: stars

    property int count: 0
    property int total: count
    property int size: 22

    Repeater {
        model: Math.max(0, Math.min(stars.total, 20))

        Glyph {
            color: index < stars.count ? Theme.gold : Theme.disabled
            filled: index < stars.count
            name: "star"
            size: stars.size
        }
    }
}
