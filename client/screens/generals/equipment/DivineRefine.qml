import Kit

TreasureRefinePanel {
    noun: "神兵"
}
