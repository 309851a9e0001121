import Kit

// Builds a list's delegate, which finds `row` and `index` here. They outlast the row's removal from the list.
Loader {
    required property int index
    required property var row
}
