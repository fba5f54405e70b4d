import QtQuick 2.12

TextButton {
    width: 40
    height: 40
}
