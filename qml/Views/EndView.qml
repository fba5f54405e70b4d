import QtQuick 2.12
import "../Common" as Common

// Shown once the whole course is finished.
View {
    id: _endView

    signal next()

    visible: false

    Column {
        anchors.centerIn: parent
        spacing: 65

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "BRAWO!"
            color: "#e6c200"
            font.family: luckiestGuy.name
            font.pixelSize: 50
        }

        Common.ShownImage {
            anchors.horizontalCenter: parent.horizontalCenter
            file: "../images/hero-game-end.svg"
        }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 15

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "ZOSTAŁEŚ"
                color: "#ffffff"
                font.family: luckiestGuy.name
                font.pixelSize: 30
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "KODMISTRZEM!"
                color: "#e6c200"
                font.family: luckiestGuy.name
                font.pixelSize: 50
            }
        }
    }

    Common.NextButton {
        objectName: "endNextBtn"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 17
        onClicked: _endView.next()
    }
}
