import QtQuick 2.12

// The goal, drawn over its neighbours' frames.
BaseField {
    backgroundColor: "#E6C200"
    backgroundImage: "../images/image-end.svg"
    z: 5
}
