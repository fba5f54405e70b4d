import QtQuick 2.12
import "../Common" as Common

View {
    id: _endLevelView

    property int sectionIndex: 0
    property int levelIndex: 0

    signal nextLevel()
    signal close()

    visible: false
    onVisibleChanged: {
        if (visible)
            levelLine.text = "UKOŃCZYŁEŚ\nPOZIOM " + sectionsModel.get(sectionIndex).levels.get(levelIndex).name;
    }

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

        Text {
            id: levelLine
            objectName: "levelLine"
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            color: "#ffffff"
            font.family: luckiestGuy.name
            font.pixelSize: 25
        }
    }

    Common.NextButton {
        objectName: "endLevelNextBtn"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 17
        onClicked: _endLevelView.nextLevel()
    }

    Common.CloseButton {
        objectName: "endLevelCloseBtn"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 17
        onClicked: _endLevelView.close()
    }
}
