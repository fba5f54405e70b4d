import QtQuick 2.12

Item {
    id: _imageButton

    property alias color: face.color
    property alias border: face.border
    property url source

    signal clicked()

    Rectangle {
        id: face
        anchors.fill: parent
        radius: 8
        color: "#d1f4ff"
        border.width: 0
    }

    ShownImage {
        id: picture
        anchors.centerIn: parent
        file: _imageButton.source
        sourceSize.width: _imageButton.width
        sourceSize.height: _imageButton.height
    }

    ButtonArea {
        anchors.fill: parent
        onActivated: _imageButton.clicked()
    }
}
