import QtQuick 2.12

Item {
    id: _textButton

    property alias color: face.color
    property alias border: face.border
    property alias text: label.text
    property alias textSize: label.font.pixelSize

    signal clicked()

    Rectangle {
        id: face
        anchors.fill: parent
        radius: 8
        color: "#d1f4ff"
        border.width: 0
    }

    Text {
        id: label
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        color: "#00578f"
        font.family: luckiestGuy.name
        font.pixelSize: 20
    }

    ButtonArea {
        anchors.fill: parent
        onActivated: _textButton.clicked()
    }
}
