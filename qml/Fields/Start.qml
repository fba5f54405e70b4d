import QtQuick 2.12

// The start: a plain field; the board notes its index when it is made.
BaseField {
}
