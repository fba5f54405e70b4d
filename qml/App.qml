import QtQuick 2.12
import QtQuick.Layouts 1.12
import "js/Config.js" as Config
import "js/ModelCommon.js" as ModelCommon
import "js/Tools.js" as ToolsFunctions
import "Popups" as Popups
import "Views" as Views

Item {
    id: _app

    // The window's height over the design height, to the nearest 1/1024.
    property real appScale: Math.round(height / 768 * 1024) / 1024

    // What the window does in the idle time after its first frame, one step a
    // frame (see the root window): the display font's glyphs drawn once, then
    // every picture the screens read when first shown read now, so that the
    // first showing of a screen costs what a later one does.
    function idleSteps() {
        var steps = [function () { glyphs.text = glyphs.all; glyphs.visible = true; },
                     function () { glyphs.visible = false; }];
        unreadPictures(_app, []).forEach(function (picture) {
            steps.push(function () { picture.shown = true; });
        });
        return steps;
    }

    // The pictures below object that wait for their first showing to be read,
    // the closed popups' among them.
    function unreadPictures(object, found) {
        if (object.shown === false && object.file !== undefined && String(object.file) !== "")
            found.push(object);
        var kids = object.data || (object.contentItem ? [object.contentItem] : []);
        for (var i = 0; i < kids.length; ++i)
            unreadPictures(kids[i], found);
        return found;
    }

    MouseArea {
        anchors.fill: parent
        onClicked: controller.resetSelection()
    }

    FontLoader {
        id: luckiestGuy
        source: "fonts/Luckiest_Guy/LuckiestGuy-Regular.ttf"
    }

    // Every glyph of the screens' texts, drawn once left of the window (see
    // idleSteps): the first text of a screen would otherwise wait while the
    // font's glyph cache grows, and its first growth costs the most. Given
    // its text only then: laid out at start, it would hold the first frame
    // back, which shows no text.
    Text {
        id: glyphs

        readonly property string all: "ABCDEFGHIJKLMNOPQRSTUVWXYZĄĆĘŁŃÓŚŹŻ0123456789 !?.,:-"

        objectName: "glyphs"
        x: -width - 10
        visible: false
        font.family: luckiestGuy.name
        font.pixelSize: 30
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

    Popups.LevelsPopup {
        id: levelsPopup
        objectName: "levelsPopup"
        closeBtnVisible: true
        onClosed: controller.resume()
    }

    Popups.ClosePopup {
        id: closePopup
        objectName: "closePopup"
        onLeavingCourse: courseView.leaveRun()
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

        property int sectionIndex: 0
        property int levelIndex: 0

        function initSection(sectionIndex) {
            controller.sectionIndex = sectionIndex;
        }

        function initLevel(levelIndex) {
            controller.levelIndex = levelIndex;
        }

        function levelEntries() {
            var section = sectionIndex >= 0 && sectionIndex < sectionsModel.count ? sectionsModel.get(sectionIndex) : null;
            return section ? section.levels : null;
        }

        function finishLevel() {
            var levels = levelEntries();
            if (levels && levelIndex >= 0 && levelIndex < levels.count)
                levels.setProperty(levelIndex, "finished", true);
        }

        function isAllFinished() {
            for (var s = 0; s < sectionsModel.count; ++s) {
                var levels = sectionsModel.get(s).levels;
                for (var l = 0; l < levels.count; ++l) {
                    if (!levels.get(l).finished)
                        return false;
                }
            }
            return true;
        }

        // After a won level: the next level's instruction, the next
        // section's lesson, or the end of the course.
        function nextLevel() {
            if (levelIndex < sectionsModel.get(sectionIndex).levels.count - 1) {
                initLevel(levelIndex + 1);
                courseView.showInstructionView(sectionIndex, levelIndex, "course");
            } else if (sectionIndex < sectionsModel.count - 1) {
                initSection(sectionIndex + 1);
                lessonView.reset();
                courseView.showLessonView(sectionIndex, "course");
            } else if (isAllFinished()) {
                content.state = "end";
            } else {
                startView.state = "menu";
                content.state = "start";
            }
        }

        property var board: null
        // The board model's records of board, made once per load: a refill appends them as they are.
        property var boardRecords: []
        property var tools: []
        property bool continuousMove: false

        // A level position outside the catalogue reads like a missing file.
        function levelPath() {
            var levels = levelEntries();
            if (!levels || levelIndex < 0 || levelIndex >= levels.count)
                return "";
            return "levels/" + levels.get(levelIndex).json + ".json";
        }

        function initBoard() {
            gridRender.model = null;
            var path = levelPath();
            var document = path ? _main.read(path) : false;
            board = ModelCommon.isLevel(document) ? document : false;
            if (board) {
                continuousMove = board.continuousMove === true;
                boardModel.clear();
                actionsModel.clear();
                breaksModel.clear();
                conditionsModel.clear();
                var fields = board.fields.map(ModelCommon.fieldCopy);
                boardRecords = fields;
                boardModel.append(fields);
                for (var i = 0; i < fields.length; ++i) {
                    var field = fields[i];
                    var action = field.type === "ACTION";
                    // Stars are taken by walking over them in the continuous mode.
                    if (action && continuousMove && field.name === "CollectStar")
                        continue;
                    if (action && !elementExists(actionsModel, "name", field.name))
                        actionsModel.append(field);
                    var target = action && field.name !== "Destroy";
                    if ((target || field.type === "MOVE" || field.type === "STOP" || field.type === "END")
                            && !elementExists(breaksModel, "name", field.name))
                        breaksModel.append(field);
                    if ((target || field.type === "STOP") && !elementExists(conditionsModel, "name", field.name))
                        conditionsModel.append(field);
                }
                controller.tools = board.tools.slice();
                gridRender.columns = board.columns;
                gridRender.rows = board.rows;
            }
            gridRender.model = boardModel;
            restart();
        }

        function resetBoard() {
            gridRender.model = null;
            if (board) {
                boardModel.clear();
                boardModel.append(boardRecords);
            }
            gridRender.model = boardModel;
        }

        function elementExists(model, key, value) {
            for (var i = 0; i < model.count; ++i) {
                if (model.get(i)[key] === value)
                    return true;
            }
            return false;
        }

        property bool running: false
        property bool paused: false
        // A cycle of this run came while paused: the step under way ended
        // during the pause, so resume runs that cycle.
        property bool cyclePassedOver: false

        function resume() {
            paused = false;
            if (running && cyclePassedOver) {
                cyclePassedOver = false;
                runMainLoop();
            }
        }

        function restart() {
            reset();
            codeLayout.state = (controller.tools || []).indexOf("functions") !== -1 ? "func" : "main";
        }

        // Board, bot and records back to the level's start; the program stays.
        function stop() {
            cyclePassedOver = false;
            controller.resetBoard();
            loops.resetAll();
            bot.reset();
            ToolsFunctions.reset();
        }

        function reset() {
            stop();
            loops.loops = [];
            codeLayout.reset();
            running = false;
            paused = false;
        }

        function resetSelection() {
            gridRender.resetSelection();
        }

        property int maxActionsCount: 4
        property alias activeQueue: codeLayout.activeQueue
    }

    Item {
        id: content
        objectName: "content"
        width: 1024
        height: 768
        anchors.centerIn: parent
        scale: _app.appScale
        state: "start"

        Views.StartView {
            id: startView
            objectName: "startView"
            onStartCourse: {
                controller.initSection(0);
                lessonView.reset();
                courseView.showLessonView(controller.sectionIndex, "course");
                content.state = "course";
            }
            onStartLevel: {
                courseView.startLevel(sectionIndex, levelIndex);
                content.state = "course";
            }
            onClose: _main.close()
        }

        Views.EndView {
            id: endView
            objectName: "endView"
            onNext: {
                startView.state = "menu";
                content.state = "start";
            }
        }

        Views.CourseView {
            id: courseView
            objectName: "courseView"

            Views.LessonView {
                id: lessonView
                objectName: "lessonView"
            }

            Views.InstructionView {
                id: instructionView
                objectName: "instructionView"
            }

            Views.EndLevelView {
                id: endLevelView
                objectName: "endLevelView"
                sectionIndex: controller.sectionIndex
                levelIndex: controller.levelIndex
            }

            Views.BoardView {
                id: boardView
                objectName: "boardView"
                sectionIndex: controller.sectionIndex
                levelIndex: controller.levelIndex

                ColumnLayout {
                    id: boardBody
                    objectName: "boardBody"
                    anchors.fill: parent
                    spacing: 0

                    Item {
                        id: boardArea
                        Layout.preferredWidth: 890
                        Layout.preferredHeight: 504
                        Layout.alignment: Qt.AlignHCenter

                        GridRender {
                            id: gridRender
                            objectName: "gridRender"
                            anchors.fill: parent

                            Bot {
                                id: bot
                                objectName: "bot"
                                model: boardModel
                                grid: gridRender
                                width: gridRender.cellSize
                                height: gridRender.cellSize
                                visible: !ModelCommon.isInRange(index, gridRender.selectedStartIndex,
                                                                gridRender.selectedEndIndex, gridRender.columns)
                            }
                        }
                    }

                    CodeLayout {
                        id: codeLayout
                        objectName: "codeLayout"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        running: controller.running
                        loopsManager: loops
                    }

                    ToolsBar {
                        id: tools
                        objectName: "tools"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 50
                        commands: ToolsFunctions
                    }
                }
            }
        }

        states: [
            State {
                name: "start"
                PropertyChanges { target: startView; visible: true }
            },
            State {
                name: "course"
                PropertyChanges { target: courseView; visible: true }
            },
            State {
                name: "end"
                PropertyChanges { target: endView; visible: true }
            }
        ]
    }

    Tasks {
        id: tasks
        objectName: "tasks"
    }

    Loops {
        id: loops
        objectName: "loops"
        tasksManager: tasks
        // A plain connection, not a handler: a chain of records that hand on
        // emits this a million times, and a handler costs more each time.
        Component.onCompleted: taskStarted.connect(runMainLoop)
        onCurrentBlockIdChanged: {
            if (controller.running && controller.activeQueue)
                controller.activeQueue.setCurrentIndexById(currentBlockId);
        }
        onCurrentContainerIdChanged: {
            if (controller.running && controller.activeQueue)
                controller.activeQueue.setCurrentIndexById(currentContainerId);
        }
    }

    // The play button.
    Connections {
        target: codeLayout
        function onRun() {
            if (controller.running)
                return;
            controller.stop();
            controller.running = true;
            runMainLoop();
        }
        function onStop() {
            if (!controller.running)
                return;
            controller.stop();
            controller.running = false;
        }
    }

    // One run cycle: end the run on its result, or descend to the next step.
    function runMainLoop() {
        if (!controller.running)
            return;
        if (controller.paused) {
            controller.cyclePassedOver = true;
            return;
        }
        var main = loops.getLoopById(codeLayout.mainLoopId);
        if (main && !main.isEnd()) {
            loops.loopsOnStack.length = 0;
            main.run();
            return;
        }
        controller.running = false;
        if (bot.gameWin) {
            controller.finishLevel();
            winSound.play();
            courseView.state = "endLevel";
        } else if (bot.wrongCode) {
            errorPopup.customOpen("BŁĘDNY KOD");
        } else if (bot.death && bot.trap) {
            errorPopup.customOpen("WPADŁEŚ W PUŁAPKĘ");
        } else {
            bot.playErrorSound();
            errorPopup.customOpen("NIEPEŁNY KOD");
        }
    }
}
