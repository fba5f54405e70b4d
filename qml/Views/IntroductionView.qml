import QtQuick 2.12
import "../Common" as Common

View {
    id: _introductionView

    signal next()

    visible: false

    Common.ShownImage {
        anchors.centerIn: parent
        file: "../images/views/introduction.svg"
    }

    Common.NextButton {
        objectName: "introductionNextBtn"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 17
        onClicked: _introductionView.next()
    }
}
