import QtQuick 2.12

// A teleport's exit.
BaseField {
    backgroundColor: "#D4145A"
    backgroundImage: "../images/image-teleport-to.svg"
}
