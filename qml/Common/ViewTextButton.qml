import QtQuick 2.12

TextButton {
    width: 190
    height: 90
    textSize: 25
}
