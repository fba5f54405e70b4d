import QtQuick 2.12
import QtQuick.Window 2.2
import FileReader 1.0
import "qml"
import "qml/Common"
import "qml/js/Config.js" as Config

Window {
    id: _main

    function read(fileName) {
        try {
            return JSON.parse(fileReader.read(":qml/" + fileName));
        } catch (e) {
            return false;
        }
    }

    function close() {
        Qt.quit();
    }

    width: 1024
    height: 768
    visible: true
    title: "Tralvenko"

    FileReader {
        id: fileReader
    }

    CustomAudio {
        id: winSound
        source: Config.WIN_SOUND
        volume: 0.4
    }
    CustomAudio {
        id: btnClickSound
        source: Config.BUTTON_CLICK_SOUND
        volume: 0.2
    }
    CustomAudio {
        id: moveSound
        source: Config.MOVE_SOUND
    }
    CustomAudio {
        id: collectSound
        source: Config.COLLECT_SOUND
    }
    CustomAudio {
        id: turnBlobSound
        source: Config.TURN_ON_BLOB
    }
    CustomAudio {
        id: repairSound
        source: Config.REPAIR_SOUND
    }
    CustomAudio {
        id: trapSound
        source: Config.DEATH_TRAP
    }
    CustomAudio {
        id: wrongCodeSound
        source: Config.WRONG_CODE_SOUND
        volume: 0.6
    }
    CustomAudio {
        id: buildBridgeSound
        source: Config.BUILD_BRIDGE_SOUND
    }
    CustomAudio {
        id: destroyWallSound
        source: Config.DESTROY_WALL_SOUND
    }
    CustomAudio {
        id: teleportSound
        source: Config.TELEPORT_SOUND
    }

    App {
        id: app
        anchors.fill: parent
    }

    FullSectionsModel {
        id: sectionsModel
    }
}
