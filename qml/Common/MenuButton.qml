import QtQuick 2.12

TextButton {
    width: 310
    height: 90
    textSize: 28
}
