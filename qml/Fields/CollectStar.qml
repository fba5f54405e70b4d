import QtQuick 2.12

// A star until it is collected.
BaseField {
    backgroundImage: value === 0 ? "../images/action-collect-star.svg" : ""
}
