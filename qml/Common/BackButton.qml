import QtQuick 2.12

ImageButton {
    width: 90
    height: 90
    source: "../images/icons/scrolling-horizontal-left-menu.svg"
}
