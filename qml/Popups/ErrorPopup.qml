import QtQuick 2.12
import "../Common" as Common

// The banner that tells how a run failed, across the whole window.
CustomPopup {
    id: _errorPopup

    property string message: ""

    function customOpen(message) {
        _errorPopup.message = message;
        _errorPopup.open();
    }

    width: parent ? parent.width : 0
    height: 155

    background: Rectangle {
        color: "#e6c200"
        border.width: 0
    }

    Column {
        anchors.centerIn: parent
        spacing: 20

        Text {
            objectName: "messageText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: _errorPopup.message
            color: "#00578f"
            font.family: luckiestGuy.name
            font.pixelSize: 45
        }

        Common.ToolsImageButton {
            objectName: "okBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            source: "../images/icons/calculator-ok-icon.svg"
            onClicked: _errorPopup.close()
        }
    }
}
