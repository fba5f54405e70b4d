import QtQuick 2.12

// Fill, picture and frame of a cell, bottom to top: the fill is the root, so
// a cell costs one item less.
Rectangle {
    id: _background

    property alias backgroundSource: picture.source
    property alias backgroundColor: _background.color
    property int borderWidth: 0
    property color borderColor: "transparent"
    property bool enabledFrame: true

    Image {
        id: picture
        width: _background.width
        height: _background.height
        sourceSize.width: width
        sourceSize.height: height
        visible: source != ""
    }

    Rectangle {
        width: _background.width
        height: _background.height
        visible: _background.enabledFrame
        color: "transparent"
        radius: _background.radius
        border.width: _background.borderWidth
        border.color: _background.borderColor
    }
}
