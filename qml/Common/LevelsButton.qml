import QtQuick 2.12

Rectangle {
    id: _levelsButton

    property alias text: levelName.text

    signal clicked()

    width: 40
    height: 40
    radius: 8
    color: "#d1f4ff"

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 2
        spacing: -4

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "POZIOM"
            color: "#00578f"
            font.family: luckiestGuy.name
            font.pixelSize: 10
        }

        Text {
            id: levelName
            anchors.horizontalCenter: parent.horizontalCenter
            color: "#00578f"
            font.family: luckiestGuy.name
            font.pixelSize: 20
        }
    }

    ButtonArea {
        anchors.fill: parent
        onActivated: _levelsButton.clicked()
    }
}
