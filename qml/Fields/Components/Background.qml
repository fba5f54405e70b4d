import QtQuick 2.12
import "../../js/FieldComponents.js" as FieldComponents

// Fill, picture and frame of a cell, bottom to top. While there is no
// picture the fill draws the frame itself, so most cells are one item; a
// picture, made only once there is one to show, brings the frame again
// above it.
Rectangle {
    id: _background

    property url backgroundSource
    property alias backgroundColor: _background.color
    property int borderWidth: 0
    property color borderColor: "transparent"
    property bool enabledFrame: true
    property Item picture: null

    border.width: enabledFrame ? borderWidth : 0
    border.color: borderColor
    onBackgroundSourceChanged: {
        if (!picture && backgroundSource != "")
            picture = FieldComponents.component("Components/Picture").createObject(_background);
    }
}
