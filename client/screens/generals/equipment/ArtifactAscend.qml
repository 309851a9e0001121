import Kit

TreasureUpgradePanel {
    noun: "仙器"
    slot2Locked: vm.Lock2
    twoSlots: true
    verb: "升阶"
}
