import QtQuick 2.12

Item {
    id: _view

    property alias source: background.source

    anchors.fill: parent

    Image {
        id: background
        anchors.centerIn: parent
        source: "../images/background-menu-boards.png"
    }
}
