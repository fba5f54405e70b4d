import QtQuick 2.12

// A teleport's entry.
BaseField {
    backgroundColor: "#D4145A"
    backgroundImage: "../images/action-move-teleport-from.svg"
}
