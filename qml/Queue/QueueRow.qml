import QtQuick 2.12
import "../Common" as Common

// One row of the code area: a program line centred in it, its F button and
// scroll buttons to its left, and (for F1) the play button to its right.
Item {
    id: _queueRow

    property alias queue: line
    property string fIcon: "f1"
    // F1 only: the play button, and the vertical scroll buttons in the grid.
    property bool main: false
    property bool running: false

    signal play()

    clip: false

    QueueRender {
        id: line
        anchors.centerIn: parent
        slotWidth: _queueRow.width
        running: _queueRow.running
    }

    Grid {
        id: leftGroup
        objectName: fIcon + "LeftGroup"
        anchors.right: line.left
        anchors.rightMargin: 10
        anchors.verticalCenter: line.verticalCenter
        columns: line.state === "list" ? 2 : 1
        rowSpacing: 16
        columnSpacing: 10
        horizontalItemAlignment: Grid.AlignHCenter

        Common.ToolsImageButton {
            objectName: "upScrollButton"
            visible: line.verticalArrowsVisible
            color: "transparent"
            source: "../images/icons/scrolling-vertical-up.svg"
            onClicked: line.moveUp()
        }

        Common.ToolsImageButton {
            objectName: _queueRow.fIcon + "Button"
            color: "transparent"
            source: "../images/icons/" + _queueRow.fIcon + "-icon-" + (line.active ? "active" : "unactive") + ".svg"
            onClicked: line.active = true
        }

        Common.ToolsImageButton {
            objectName: "downScrollButton"
            visible: line.verticalArrowsVisible
            color: "transparent"
            source: "../images/icons/scrolling-vertical-down.svg"
            onClicked: line.moveDown()
        }

        Common.ToolsImageButton {
            objectName: "leftScrollButton"
            visible: line.horizontalArrowsVisible
            color: "transparent"
            source: "../images/icons/scrolling-horizontal-left.svg"
            onClicked: line.moveLeft()
        }
    }

    Row {
        id: rightGroup
        objectName: fIcon + "RightGroup"
        anchors.left: line.right
        anchors.leftMargin: 10
        anchors.verticalCenter: line.verticalCenter
        spacing: 10

        Common.ToolsImageButton {
            objectName: "rightScrollButton"
            visible: line.horizontalArrowsVisible
            color: "transparent"
            source: "../images/icons/scrolling-horizontal-right.svg"
            onClicked: line.moveRight()
        }

        Common.ToolsImageButton {
            objectName: "playButton"
            visible: _queueRow.main
            color: "#e6c200"
            source: line.running ? "../images/icons/stop.svg" : "../images/icons/play.svg"
            onClicked: _queueRow.play()
        }
    }
}
