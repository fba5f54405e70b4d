import QtQuick 2.12
import "../Common" as Common

// The board screen's frame: its owner puts the board, the code area and the
// tool bar above it; its buttons stand in the right margin.
View {
    id: _boardView

    property int sectionIndex: 0
    property int levelIndex: 0

    signal close()
    signal showInstruction()
    signal refresh()
    signal showLevels()

    visible: false
    onVisibleChanged: {
        if (visible)
            levelsBtn.text = sectionsModel.get(sectionIndex).levels.get(levelIndex).name;
    }

    Column {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 17
        spacing: 10

        Common.CloseButton {
            objectName: "boardCloseBtn"
            onClicked: _boardView.close()
        }

        Common.ToolsImageButton {
            objectName: "boardInstructionBtn"
            source: "../images/icons/instruction-icon.svg"
            onClicked: _boardView.showInstruction()
        }

        Common.ToolsImageButton {
            objectName: "boardRefreshBtn"
            source: "../images/icons/refresh-icon.svg"
            onClicked: _boardView.refresh()
        }

        Common.LevelsButton {
            id: levelsBtn
            objectName: "boardLevelsBtn"
            onClicked: _boardView.showLevels()
        }
    }
}
