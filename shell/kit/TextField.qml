import Kit

// Text that the player types. It writes each edit to `bind`; `command` gets the text when editing ends, and
// `submit` runs on Return.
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
    property alias readOnly: input.readOnly
    property alias maximumLength: input.maximumLength
    // A pattern that the whole text must match, such as /\d*/.
    property var allowed
    property bool edited: false

    signal finished(string text)
    signal accepted

    function finish() {
        if (!edited)
            return;
        edited = false;
        if (command)
            command.run(input.text);
        finished(input.text);
    }
    function showValue() {
        if (input.text !== value)
            input.text = value;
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
    onValueChanged: showValue()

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
            if (text === field.value && !field.edited)
                return;
            field.edited = activeFocus;
            if (field.bind && text !== field.value)
                field.bind.value = text;
        }

        HoverHandler {
            cursorShape: Qt.IBeamCursor
        }
    }
}
