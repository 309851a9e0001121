import Kit

// Marks the item that holds it as what the app-wide messages report on, such as the account that a greeting names:
// they keep clear of it. It takes no room in a row or column.
Item {
    id: subject

    readonly property Item holder: parent
    readonly property bool standing: !!holder && holder.visible

    visible: false

    Component.onCompleted: KeepClear.hold(holder, standing)
    Component.onDestruction: KeepClear.hold(holder, false)
    onStandingChanged: KeepClear.hold(holder, standing)
}
