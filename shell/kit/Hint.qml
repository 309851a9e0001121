import Kit

// A small, quiet remark.
Label {
    size: Theme.smallText + 1
    tone: "faded"
}
