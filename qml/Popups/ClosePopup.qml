import QtQuick 2.12
import "../Common" as Common

// Asks whether to leave the course for the menu.
CustomPopup {
    id: _closePopup

    // Reported before the menu is shown, so the owner can end a run that the
    // board screen left paused.
    signal leavingCourse()

    function backToMenu() {
        _closePopup.leavingCourse();
        startView.state = "menu";
        content.state = "start";
        _closePopup.close();
    }

    Column {
        anchors.centerIn: parent
        spacing: 50

        Common.MenuButton {
            objectName: "menuBtn"
            text: "WRÓĆ DO MENU"
            onClicked: _closePopup.backToMenu()
        }

        Common.MenuButton {
            objectName: "cancelBtn"
            text: "ANULUJ"
            onClicked: _closePopup.close()
        }
    }
}
