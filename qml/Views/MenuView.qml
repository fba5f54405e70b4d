import QtQuick 2.12
import "../Common" as Common

View {
    id: _menuView

    signal startCourse()
    signal showSections()
    signal close()

    visible: false

    Column {
        anchors.centerIn: parent
        spacing: 50

        Common.MenuButton {
            objectName: "startCourseBtn"
            text: "ROZPOCZNIJ"
            onClicked: _menuView.startCourse()
        }

        Common.MenuButton {
            objectName: "showSectionsBtn"
            text: "WYBIERZ POZIOM"
            onClicked: _menuView.showSections()
        }

        Common.MenuButton {
            objectName: "exitBtn"
            text: "WYJDŹ"
            onClicked: _menuView.close()
        }
    }
}
