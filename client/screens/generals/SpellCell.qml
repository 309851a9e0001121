import Kit

// A skill with its level; a tap introduces it.
ItemCell {
    caption: row.SpellName
    command: row.ClickCommand
    corner: row.ShowLevel ? row.Level + "级" : ""
    icon: row.Sprite
    iconSize: 64
}
