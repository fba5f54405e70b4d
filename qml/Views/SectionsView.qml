import QtQuick 2.12
import "../Common" as Common

View {
    id: _sectionsView

    property int sectionIndex: 0

    signal showLevels(int sectionIndex)
    signal back()

    visible: false

    Column {
        anchors.centerIn: parent
        spacing: 25

        Repeater {
            model: sectionsModel

            Common.TextButton {
                objectName: "sectionBtn"
                width: 390
                height: 50
                text: model.name
                textSize: 23
                onClicked: {
                    _sectionsView.sectionIndex = index;
                    _sectionsView.showLevels(_sectionsView.sectionIndex);
                }
            }
        }
    }

    Common.BackButton {
        objectName: "sectionsBackBtn"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 17
        onClicked: _sectionsView.back()
    }
}
