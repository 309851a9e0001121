import Kit
import ".."

Item {
    WaitingLine {
        text: vm.Message
    }
}
