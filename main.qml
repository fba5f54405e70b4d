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
        objectName: "winSound"
        source: Config.WIN_SOUND
        volume: 0.4
    }
    CustomAudio {
        id: btnClickSound
        objectName: "btnClickSound"
        source: Config.BUTTON_CLICK_SOUND
        volume: 0.2
    }
    CustomAudio {
        id: moveSound
        objectName: "moveSound"
        source: Config.MOVE_SOUND
    }
    CustomAudio {
        id: collectSound
        objectName: "collectSound"
        source: Config.COLLECT_SOUND
    }
    CustomAudio {
        id: turnBlobSound
        objectName: "turnBlobSound"
        source: Config.TURN_ON_BLOB
    }
    CustomAudio {
        id: repairSound
        objectName: "repairSound"
        source: Config.REPAIR_SOUND
    }
    CustomAudio {
        id: trapSound
        objectName: "trapSound"
        source: Config.DEATH_TRAP
    }
    CustomAudio {
        id: wrongCodeSound
        objectName: "wrongCodeSound"
        source: Config.WRONG_CODE_SOUND
        volume: 0.6
    }
    CustomAudio {
        id: buildBridgeSound
        objectName: "buildBridgeSound"
        source: Config.BUILD_BRIDGE_SOUND
    }
    CustomAudio {
        id: destroyWallSound
        objectName: "destroyWallSound"
        source: Config.DESTROY_WALL_SOUND
    }
    CustomAudio {
        id: teleportSound
        objectName: "teleportSound"
        source: Config.TELEPORT_SOUND
    }

    App {
        id: app
        anchors.fill: parent
    }

    FullSectionsModel {
        id: sectionsModel
    }

    // In the idle time once the first frame is on screen, one step a frame,
    // so that neither the first frame nor the intro's bar waits for them: the
    // sound players load their files (the intro screen plays no sound), then
    // the application root reads what its screens show. Each step asks the
    // window for the next frame: when nothing on screen moves, none would
    // come by itself.
    Connections {
        id: idleLoader

        property var steps: null

        function loadStep(player) {
            return function () { player.load(); };
        }

        function idleSteps() {
            var steps = [];
            for (var i = 0; i < _main.data.length; ++i) {
                if (typeof _main.data[i].load === "function")
                    steps.push(loadStep(_main.data[i]));
            }
            return steps.concat(app.idleSteps());
        }

        function onFrameSwapped() {
            // A frame the window drew as it was being destroyed can arrive
            // after its ids are gone.
            if (!app)
                return;
            if (!idleLoader.steps)
                idleLoader.steps = idleSteps();
            var step = idleLoader.steps.shift();
            if (step) {
                step();
                _main.update();
            } else {
                idleLoader.enabled = false;
            }
        }

        target: _main
    }
}
