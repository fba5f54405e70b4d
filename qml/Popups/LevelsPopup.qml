import QtQuick 2.12
import "../Common" as Common

// The level choice: one section per page, its lesson and its levels.
CustomPopup {
    id: _levelsPopup

    property int sectionIndex: 0
    property int levelIndex: -1

    signal showLesson(int sectionIndex)
    signal showInstruction(int sectionIndex, int levelIndex)

    // A section index of -1 keeps the page shown last.
    function customOpen(sectionIndex, levelIndex) {
        _levelsPopup.levelIndex = levelIndex;
        if (sectionIndex > -1) {
            _levelsPopup.sectionIndex = sectionIndex;
            showSection(sectionIndex);
        }
        _levelsPopup.open();
    }

    function showSection(index) {
        sectionName.currentIndex = index;
        sectionName.text = sectionsModel.get(index).name;
        levelsRepeater.model = sectionsModel.get(index).levels;
    }

    Column {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 50
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 50

        Row {
            width: parent.width

            Common.ToolsImageButton {
                objectName: "leftArrow"
                color: "transparent"
                source: "../images/icons/scrolling-horizontal-left.svg"
                enabled: sectionName.currentIndex > 0
                opacity: enabled ? 1 : 0
                onClicked: _levelsPopup.showSection(sectionName.currentIndex - 1)
            }

            Text {
                id: sectionName

                property int currentIndex: -1

                objectName: "sectionName"
                width: parent.width - 80
                height: 40
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: "#e6c200"
                font.family: luckiestGuy.name
                font.pixelSize: 29
            }

            Common.ToolsImageButton {
                objectName: "rightArrow"
                color: "transparent"
                source: "../images/icons/scrolling-horizontal-right.svg"
                enabled: sectionName.currentIndex < sectionsModel.count - 1
                opacity: enabled ? 1 : 0
                onClicked: _levelsPopup.showSection(sectionName.currentIndex + 1)
            }
        }

        Grid {
            objectName: "levelsGrid"
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 8
            columnSpacing: 10
            rowSpacing: 20

            Common.ToolsImageButton {
                id: lessonBtn
                objectName: "lessonBtn"
                source: "../images/icons/lesson-icon.svg"
                onClicked: {
                    _levelsPopup.showLesson(sectionName.currentIndex);
                    _levelsPopup.close();
                }
            }

            Repeater {
                id: levelsRepeater
                objectName: "levelsRepeater"

                Common.ToolsTextButton {
                    id: levelBtn

                    property bool checked: index === _levelsPopup.levelIndex
                                           && sectionName.currentIndex === _levelsPopup.sectionIndex

                    objectName: "levelBtn"
                    text: model.name
                    color: model.finished && !checked ? "#e6c200" : "#d1f4ff"
                    border.width: checked ? 3 : 0
                    border.color: "#e6c200"
                    onClicked: {
                        _levelsPopup.showInstruction(sectionName.currentIndex, index);
                        _levelsPopup.close();
                    }
                }
            }
        }
    }
}
