import Kit

// Text that the player types. When the player's editing ends (Return, a tap elsewhere, focus gone) it writes the
// text to `bind` and gives it to `command`, and then shows the view model's value again: a clamp that kept the old
// value still replaces what was typed. Nothing is reported per keystroke, so "0.5" or "12." can be typed through a
// clamp, nor when code sets the value. `submit` runs on Return. A field that is `live` also reports each change that
// the player types, for a figure that follows it (a total); what code sets is still never reported, and the typed text
// stays until the edit ends.
Well {
    id: field

    property var bind
    property var command
    property var submit
    property var handle
    // What it shows while there is no `bind`.
    property string value: bind ? bind.value : ""
    readonly property alias text: input.text
    property string label
    property string placeholder
    property bool password: false
    property bool multiline: false
    property bool centered: false
    property bool live: false
    property alias readOnly: input.readOnly
    property alias maximumLength: input.maximumLength
    // A pattern that the whole text must match, such as /\d*/.
    property var allowed
    property bool edited: false
    // Set while the value of the view model is written into the field, which is no edit.
    property bool showing: false
    // What a live field reported last in this edit.
    property var reported

    signal finished(string text)
    signal typing(string text)
    signal accepted

    function finish() {
        if (!edited)
            return;
        edited = false;
        const typed = input.text;
        // A live field has told of what it holds already.
        if (!live || typed !== reported) {
            if (bind && typed !== bind.value)
                bind.value = typed;
            if (command)
                command.run(typed);
        }
        reported = undefined;
        finished(typed);
        if (bind || command)
            showValue();
    }
    function report() {
        const typed = input.text;
        reported = typed;
        if (bind && typed !== bind.value)
            bind.value = typed;
        if (command)
            command.run(typed);
        typing(typed);
    }
    function showValue() {
        if (input.text === value)
            return;
        showing = true;
        input.text = value;
        showing = false;
        // What code wrote replaces the player's unfinished edit, and is not reported back.
        edited = false;
    }
    function takeReturn() {
        if (input.preeditText !== "")
            return;
        finish();
        accepted();
        if (submit)
            submit.run();
    }

    Layout.fillWidth: true
    active: input.activeFocus
    implicitHeight: multiline ? 140 : Theme.touch + 4
    implicitWidth: 240

    Component.onCompleted: showValue()
    // While a live edit goes on, the view model's answer to it waits for the edit's end.
    onValueChanged: if (!(live && edited && input.activeFocus))
        showValue()

    WidgetLink {
        focusItem: input
        handle: field.handle
        item: field
    }
    RegularExpressionValidator {
        id: pattern
        regularExpression: field.allowed ?? /.*/
    }
    Label {
        id: name
        height: Math.min(parent.height, Theme.touch + 4)
        text: field.label
        tone: "faded"
        x: 14
    }
    Label {
        anchors.fill: input
        centered: field.centered
        color: Theme.disabled
        leftPadding: input.leftPadding
        lines: 1
        text: field.placeholder
        topPadding: input.topPadding
        verticalAlignment: input.verticalAlignment
        visible: input.text === "" && input.preeditText === ""
    }
    TextInput {
        id: input
        activeFocusOnTab: true
        anchors.fill: parent
        anchors.rightMargin: field.centered ? 0 : 14
        clip: true
        color: enabled ? Theme.ink : Theme.fadedInk
        echoMode: field.password ? TextInput.Password : TextInput.Normal
        font.family: Theme.font
        font.pixelSize: Theme.bodyText + 1
        horizontalAlignment: field.centered ? TextInput.AlignHCenter : TextInput.AlignLeft
        leftPadding: field.centered ? 0 : field.label !== "" ? name.width + 28 : 14
        passwordCharacter: "•"
        selectByMouse: true
        selectedTextColor: Theme.ink
        selectionColor: Theme.goldLight
        topPadding: field.multiline ? 13 : 0
        validator: field.allowed ? pattern : null
        verticalAlignment: field.multiline ? TextInput.AlignTop : TextInput.AlignVCenter
        wrapMode: field.multiline ? TextInput.Wrap : TextInput.NoWrap

        Keys.onEnterPressed: field.takeReturn()
        Keys.onReturnPressed: field.takeReturn()
        onActiveFocusChanged: if (!activeFocus)
            field.finish()
        onTextChanged: {
            if (field.showing || !activeFocus)
                return;
            field.edited = true;
            if (field.live)
                field.report();
        }

        HoverHandler {
            cursorShape: Qt.IBeamCursor
        }
    }
}
