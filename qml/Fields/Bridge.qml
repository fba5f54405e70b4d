import QtQuick 2.12

// A bridge over water. Its planks lie across the way its chain runs, decided
// once from its link.
BaseField {
    property bool isVertical: false

    backgroundColor: "transparent"
    backgroundImage: isVertical ? "../images/action-overcome-bridge.svg" : "../images/action-overcome-bridge-vertical.svg"
    enabledFrame: false
    radius: 0
    z: 1

    Component.onCompleted: isVertical = Math.abs(interactWith - index) > 1
}
