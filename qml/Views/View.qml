import QtQuick 2.12
import "../Common" as Common

Item {
    id: _view

    property alias source: background.file
    // Off where a screen in front covers the whole background. A value of
    // its own: a state that turns it off restores what it saved, and the
    // picture's effective visibility reads false while the screen is hidden.
    property bool backgroundShown: true

    anchors.fill: parent

    Common.ShownImage {
        id: background
        anchors.centerIn: parent
        visible: _view.backgroundShown
        file: "../images/background-menu-boards.png"
    }
}
