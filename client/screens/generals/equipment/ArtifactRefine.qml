import Kit

TreasureRefinePanel {
    noun: "仙器"
}
