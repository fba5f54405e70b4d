import QtQuick 2.12
import "js/Config.js" as Config
import "Popups" as Popups

Item {
    id: _app

    // The window's height over the design height, to the nearest 1/1024.
    property real appScale: Math.round(height / 768 * 1024) / 1024

    MouseArea {
        anchors.fill: parent
        onClicked: controller.resetSelection()
    }

    FontLoader {
        id: luckiestGuy
        source: "fonts/Luckiest_Guy/LuckiestGuy-Regular.ttf"
    }

    ListModel {
        id: boardModel
    }

    ListModel {
        id: actionsModel
    }

    ListModel {
        id: breaksModel
    }

    ListModel {
        id: conditionsModel
    }

    Popups.ClosePopup {
        id: closePopup
        objectName: "closePopup"
        onClosed: controller.resume()
    }

    Popups.ErrorPopup {
        id: errorPopup
        objectName: "errorPopup"
        onClosed: controller.stop()
    }

    QtObject {
        id: controller
        objectName: "controller"

        function resetSelection() {
        }
    }

    Item {
        id: content
        objectName: "content"
        width: 1024
        height: 768
        anchors.centerIn: parent
        scale: _app.appScale
        state: "start"
    }
}
