import Kit

// The delegate for a list of PropItemViewModel.
ItemIcon {
    amount: row.AmountText
    command: row.ClickCommand
    icon: row.Sprite
    objectName: row.Name
    quality: row.Quality
}
