import QtQuick 2.12

// A target for until loops and conditions.
BaseField {
    backgroundColor: "#4A95B7"
    backgroundImage: "../images/image-go-to.svg"
}
