import Kit

// The delegate for a list of PropItemViewModel.
ItemIcon {
    amount: row.Amount > 1 ? row.Amount : ""
    command: row.ClickCommand
    icon: row.Sprite
    objectName: row.Name
    quality: row.Quality
}
