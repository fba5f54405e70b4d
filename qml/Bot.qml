import QtQuick 2.12
import "Common"
import "js/Config.js" as Config
import "js/FieldsCreator.js" as FieldsCreator
import "js/ModelCommon.js" as ModelCommon

// The robot and the rules of the world. Each factory makes the exec function
// of one program block: exec(callback) starts one step and calls back once
// when it is over, unless reset() cuts it off.
Item {
    id: _bot

    property var model: null
    property var grid: null
    property int index: -1
    property int innerIndex: -1
    property bool wrongCode: false
    property bool death: false
    property bool trap: false
    property bool gameWin: false
    property var connectedMethods: []

    function recordAt(i) {
        if (!model || typeof i !== "number" || i < 0 || i >= model.count)
            return null;
        return model.get(i);
    }

    function neighbour(candidate, sameRow) {
        if (!model || !grid || candidate < 0 || candidate >= model.count)
            return null;
        if (sameRow && !ModelCommon.isInRow(candidate, index, grid.columns))
            return null;
        return candidate;
    }

    function getTopIndex() {
        return grid ? neighbour(index - grid.columns, false) : null;
    }

    function getBottomIndex() {
        return grid ? neighbour(index + grid.columns, false) : null;
    }

    function getLeftIndex() {
        return neighbour(index - 1, true);
    }

    function getRightIndex() {
        return neighbour(index + 1, true);
    }

    function getCurentField() {
        return recordAt(index) || ModelCommon.fieldCopy({});
    }

    function playErrorSound() {
        wrongCodeSound.play();
    }

    function connectEnd(end) {
        moveTimer.triggered.connect(end);
        connectedMethods.push(end);
    }

    function disconnectEnd(end) {
        moveTimer.triggered.disconnect(end);
        var at = connectedMethods.indexOf(end);
        if (at >= 0)
            connectedMethods.splice(at, 1);
    }

    function moveUp(time) {
        return moveStep(getTopIndex, time);
    }

    function moveDown(time) {
        return moveStep(getBottomIndex, time);
    }

    function moveLeft(time) {
        return moveStep(getLeftIndex, time);
    }

    function moveRight(time) {
        return moveStep(getRightIndex, time);
    }

    function moveStep(target, time) {
        return function (callback) {
            var to = target();
            if (to === null) {
                wrongCodeSound.play();
                moveSound.stop();
                wrongCode = true;
                callback();
                return true;
            }
            // Into a wall: refused without a sound of its own.
            if (!grid.moveObjectToIndex(_bot, to)) {
                moveSound.stop();
                wrongCode = true;
                callback();
                return true;
            }
            moveSound.play();
            innerIndex = to;
            var end = function () {
                disconnectEnd(end);
                moveSound.stop();
                index = innerIndex;
                if (controller.continuousMove)
                    takeStar();
                teleport();
                testWin();
                testDeath();
                callback();
            };
            moveTimer.interval = time;
            connectEnd(end);
            moveTimer.restart();
            return true;
        };
    }

    function takeStar() {
        var record = recordAt(index);
        if (record && record.actionType === Config.COLLECT) {
            model.setProperty(index, "value", 1);
            model.setProperty(index, "type", "EMPTY");
            model.setProperty(index, "image", "");
        }
    }

    // A link that names no open cell leaves the bot where it stands.
    function teleport() {
        var record = recordAt(index);
        if (!record || record.type !== "MOVE")
            return;
        var to = record.interactWith;
        xBeh.enabled = false;
        yBeh.enabled = false;
        var placed = !!recordAt(to) && grid.moveObjectToIndex(_bot, to);
        xBeh.enabled = true;
        yBeh.enabled = true;
        if (!placed)
            return;
        index = to;
        innerIndex = to;
        teleportSound.play();
    }

    function testWin() {
        var record = recordAt(index);
        if (!record || record.type !== "END") {
            gameWin = false;
            return;
        }
        for (var i = 0; i < model.count; ++i) {
            if (model.get(i).value === 0) {
                gameWin = false;
                return;
            }
        }
        gameWin = true;
    }

    function testDeath() {
        var record = recordAt(index);
        var type = record ? record.type : "";
        if (type === "INVISIBLE") {
            wrongCodeSound.play();
            moveSound.stop();
            wrongCode = true;
        }
        death = type === "DEATH";
        if (death) {
            moveSound.stop();
            var water = record.name === "Water";
            if (water)
                wrongCodeSound.play();
            wrongCode = water;
            trap = record.name === "Trap";
            if (trap)
                trapSound.play();
        }
    }

    function actionStep(act, overcoming) {
        return function (callback) {
            act();
            var end = function () {
                if (wrongCode)
                    wrongCodeSound.play();
                callback();
                disconnectEnd(end);
                if (overcoming)
                    stopHammering();
            };
            connectEnd(end);
            moveTimer.restart();
            return true;
        };
    }

    function stopHammering() {
        buildBridgeSound.stop();
        destroyWallSound.loop = false;
        destroyWallSound.stop();
    }

    // The field under the bot decides what is overcome, whatever the tool.
    function overcome(name) {
        return actionStep(function () {
            moveSound.stop();
            var record = recordAt(index);
            wrongCode = true;
            if (!record)
                return;
            var link = record.interactWith;
            var target = recordAt(link);
            if (record.name === "Bridge" && record.actionType === Config.OVERCOME) {
                wrongCode = false;
                if (target && target.name === "Water") {
                    model.set(link, FieldsCreator.getBridgeField(target.interactWith));
                    buildBridgeSound.play();
                }
            } else if (record.name === "Destroy" || record.name === "Destroyed") {
                wrongCode = false;
                if (target && target.name === "Wall") {
                    destroyWallSound.loop = true;
                    destroyWallSound.play();
                    model.set(link, FieldsCreator.getDestroyedWall(target.interactWith));
                }
            }
        }, true);
    }

    function collect(name) {
        return actionStep(function () {
            var record = recordAt(index);
            wrongCode = true;
            if (record && record.actionType === Config.COLLECT && record.name === name) {
                wrongCode = false;
                model.setProperty(index, "value", 1);
                model.setProperty(index, "image", "");
                model.setProperty(index, "type", "EMPTY");
                collectSound.play();
            }
        }, false);
    }

    function change(name) {
        return actionStep(function () {
            var record = recordAt(index);
            wrongCode = true;
            if (record && record.actionType === Config.CHANGE && record.name === name) {
                wrongCode = false;
                model.setProperty(index, "value", 1);
                model.setProperty(index, "image", record.extraImage);
                if (name === "TurnOnBlob")
                    turnBlobSound.play();
                else if (name === "Repair")
                    repairSound.play();
            }
        }, false);
    }

    function moveToStart() {
        if (!grid)
            return;
        xBeh.enabled = false;
        yBeh.enabled = false;
        grid.moveObjectToIndex(_bot, grid.startIndex);
        index = grid.startIndex;
        innerIndex = grid.startIndex;
        xBeh.enabled = true;
        yBeh.enabled = true;
    }

    function reset() {
        moveSound.stop();
        moveTimer.stop();
        var ends = connectedMethods;
        connectedMethods = [];
        for (var i = 0; i < ends.length; ++i)
            moveTimer.triggered.disconnect(ends[i]);
        stopHammering();
        moveToStart();
        death = false;
        gameWin = false;
        wrongCode = false;
    }

    Component.onCompleted: moveToStart()

    Behavior on x {
        id: xBeh
        enabled: false
        NumberAnimation {
            duration: Math.max(0, Config.MOVE_TIME * (_bot.grid ? _bot.grid.scale : 1))
            easing.type: Easing.Linear
        }
    }

    Behavior on y {
        id: yBeh
        enabled: false
        NumberAnimation {
            duration: Math.max(0, Config.MOVE_TIME * (_bot.grid ? _bot.grid.scale : 1))
            easing.type: Easing.Linear
        }
    }

    Timer {
        id: moveTimer
        interval: Config.MOVE_TIME
        repeat: false
    }

    Connections {
        target: _bot.grid
        function onStartIndexChanged() {
            _bot.moveToStart();
        }
    }

    ScalableImage {
        anchors.centerIn: parent
        source: "images/hero.svg"
        scalableWidth: _bot.width
    }
}
