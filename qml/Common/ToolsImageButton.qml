import QtQuick 2.12

ImageButton {
    width: 40
    height: 40
}
