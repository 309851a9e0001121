import Kit

// What a camera of the scene sees, live: `CameraView { camera: vm.MiniMapCamera }`. It is empty while the camera is off.
CameraItem {
    implicitHeight: 240
    implicitWidth: 320
}
