import QtQuick 2.12

// A gap in the board: the screen behind shows through, edged by the
// neighbours' frames drawn over it.
BaseField {
    backgroundColor: "transparent"
    enabledFrame: false
    z: -1
}
