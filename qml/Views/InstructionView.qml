import QtQuick 2.12
import "../Common" as Common

// A level's instruction picture; its owner decides which buttons it shows.
View {
    id: _instructionView

    property int sectionIndex: 0
    property int levelIndex: 0
    property alias backBtnVisible: backBtn.visible
    property alias startBtnVisible: startBtn.visible
    property alias lessonBtnVisible: lessonBtn.visible

    signal showLesson()
    signal startLevel(int sectionIndex, int levelIndex)
    signal back()
    signal close()

    visible: false
    onVisibleChanged: {
        if (visible)
            picture.picture = sectionsModel.get(sectionIndex).levels.get(levelIndex).image;
    }

    CoursePicture {
        id: picture
        objectName: "instructionPicture"
        anchors.centerIn: parent
    }

    Common.LessonButton {
        id: lessonBtn
        objectName: "instructionLessonBtn"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 17
        visible: false
        onClicked: _instructionView.showLesson()
    }

    Common.BackButton {
        id: backBtn
        objectName: "instructionBackBtn"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 17
        visible: false
        onClicked: _instructionView.back()
    }

    Common.StartButton {
        id: startBtn
        objectName: "instructionStartBtn"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 17
        visible: false
        onClicked: _instructionView.startLevel(_instructionView.sectionIndex, _instructionView.levelIndex)
    }

    Common.CloseButton {
        objectName: "instructionCloseBtn"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 17
        onClicked: _instructionView.close()
    }
}
