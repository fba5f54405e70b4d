import QtQuick 2.12
import "../Common" as Common

Item {
    id: _view

    property alias source: background.file
    // Off where a screen in front covers the whole background.
    property alias backgroundShown: background.visible

    anchors.fill: parent

    Common.ShownImage {
        id: background
        anchors.centerIn: parent
        file: "../images/background-menu-boards.png"
    }
}
