import QtQuick 2.12

// Fill, picture and frame of a cell, bottom to top: the fill is the root, so
// a cell costs one item less, and the picture is made only once there is
// one to show, since most cells never have one.
Rectangle {
    id: _background

    property url backgroundSource
    property alias backgroundColor: _background.color
    property int borderWidth: 0
    property color borderColor: "transparent"
    property bool enabledFrame: true
    property Image picture: null

    onBackgroundSourceChanged: {
        if (!picture && backgroundSource != "")
            picture = pictureComponent.createObject(_background);
    }

    Component {
        id: pictureComponent

        Image {
            width: _background.width
            height: _background.height
            sourceSize.width: width
            sourceSize.height: height
            source: _background.backgroundSource
            visible: source != ""
        }
    }

    // Above the picture, which comes later.
    Rectangle {
        z: 1
        width: _background.width
        height: _background.height
        visible: _background.enabledFrame
        color: "transparent"
        radius: _background.radius
        border.width: _background.borderWidth
        border.color: _background.borderColor
    }
}
