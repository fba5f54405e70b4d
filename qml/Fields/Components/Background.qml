import QtQuick 2.12

// Fill, picture and frame of a cell, bottom to top.
Item {
    id: _background

    property alias backgroundSource: picture.source
    property alias backgroundColor: fill.color
    property int radius: 0
    property int borderWidth: 0
    property color borderColor: "transparent"
    property bool enabledFrame: true

    Rectangle {
        id: fill
        anchors.fill: parent
        radius: Math.max(0, _background.radius)
    }

    Image {
        id: picture
        anchors.fill: parent
        sourceSize.width: width
        sourceSize.height: height
        visible: source != ""
    }

    Rectangle {
        anchors.fill: parent
        visible: _background.enabledFrame
        color: "transparent"
        radius: Math.max(0, _background.radius)
        border.width: _background.borderWidth
        border.color: _background.borderColor
    }
}
