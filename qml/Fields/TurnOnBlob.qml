import QtQuick 2.12

// A switch, off until the change action turns it on.
BaseField {
    backgroundImage: value === 0 ? "../images/action-change-turn-off.svg" : "../images/action-change-turn-on.svg"
}
