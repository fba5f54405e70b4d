import QtQuick 2.12

// A trap, drawn over its neighbours' frames.
BaseField {
    backgroundImage: "../images/death-trap.svg"
    z: 5
}
