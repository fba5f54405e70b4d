import QtQuick 2.12
import QtQuick.Controls 2.12
import "../Common" as Common

Popup {
    id: _customPopup

    property alias closeBtnVisible: closeBtn.visible

    width: 510
    height: 510
    x: parent ? parent.width / 2 - width / 2 : 0
    y: parent ? parent.height / 2 - height / 2 : 0
    modal: true
    padding: 0

    background: Rectangle {
        radius: 12
        color: "#00578f"
        border.width: 4
        border.color: "#d1f4ff"
    }

    Common.ToolsImageButton {
        id: closeBtn
        anchors.right: parent.right
        anchors.bottom: parent.top
        visible: false
        color: "transparent"
        source: "../images/icons/x-icon-popup.svg"
        onClicked: _customPopup.close()
    }
}
