import QtQuick 2.12
import QtTest 1.12
import "fixtures/Find.js" as Find
import "fixtures/GameWindow.js" as GameWindow
import "fixtures/Waits.js" as Waits

// The run controller in the real window: play and stop, the end of a run and
// its message, pause and resume, stop and restart, on a small board
//   row 0: Start Empty Empty Empty End Empty
//   row 1: Trap  Empty Grass Empty Empty Empty
// with steps shrunk to 20 ms.
Item {
    id: root
    width: 1024
    height: 768

    property var window: null
    property var app: null
    property var controller: null
    property var loops: null
    property var tasks: null
    property var bot: null
    property var gridRender: null
    property var errorPopup: null
    property var courseView: null
    property var sounds: ({})
    property real scale: 0.02
    property int stepTime: 1000 * scale

    property var codeLayout: null

    TestCase {
        id: testCase
        name: "RunController"
        when: windowShown

        function initTestCase() {
            window = GameWindow.open(testCase);
            app = window.contentItem.children[0];
            controller = Find.byName(app, "controller");
            loops = Find.byName(app, "loops");
            tasks = Find.byName(app, "tasks");
            bot = Find.byName(app, "bot");
            gridRender = Find.byName(app, "gridRender");
            errorPopup = Find.byName(app, "errorPopup");
            courseView = Find.byName(app, "courseView");
            codeLayout = Find.byName(app, "codeLayout");
            verify(codeLayout);
            verify(controller && loops && tasks && bot && gridRender && errorPopup && courseView);
            for (var i = 0; i < window.data.length; ++i) {
                var source = String(window.data[i].source || "");
                if (source.indexOf("Wrong_Action") >= 0)
                    sounds.wrong = window.data[i];
                if (source.indexOf("Win_Horns") >= 0)
                    sounds.win = window.data[i];
            }
            verify(sounds.wrong && sounds.win);
            gridRender.scale = scale;
        }

        function cleanupTestCase() {
            GameWindow.close(testCase, root);
        }

        function init() {
            errorPopup.close();
            load("t-run");
            Find.byName(app, "content").state = "course";
            courseView.state = "board";
        }

        function load(json) {
            Find.byType(window, "FullSectionsModel").get(0).levels.setProperty(0, "json", json);
            controller.initSection(0);
            controller.initLevel(0);
            controller.initBoard();
        }

        // "R", "L", "U", "D" moves; null an empty block; {repeat, body} and
        // {until, body} loops.
        function build(parentId, items) {
            items.forEach(function (item) {
                if (item === null) {
                    loops.addLoopToLoopById(parentId, loops.createBlock());
                } else if (typeof item === "string") {
                    var step = { R: bot.moveRight, L: bot.moveLeft, U: bot.moveUp, D: bot.moveDown }[item](stepTime);
                    loops.addLoopToLoopById(parentId, loops.createBlock(arrowIcon(item), [tasks.addTask(step)]));
                } else if (item.repeat !== undefined) {
                    var r = loops.createRepeatLoop(item.repeat);
                    loops.addLoopToLoopById(parentId, r);
                    build(r, item.body);
                } else {
                    var u = loops.createUntilLoop(bot, item.until);
                    loops.addLoopToLoopById(parentId, u);
                    build(u, item.body);
                }
            });
        }

        // The picture the tool bar gives a step's block, as the game hands it on.
        function arrowIcon(step) {
            var name = { R: "right", L: "left", U: "up", D: "down" }[step];
            return "qrc:/qml/images/icons/arrow-" + name + ".svg";
        }

        function play(items) {
            build(codeLayout.mainLoopId, items);
            codeLayout.run();
        }

        function test_results_data() {
            return [
                { tag: "empty main line", program: [], message: "NIEPEŁNY KOD", atOnce: true, errorSound: true },
                { tag: "move off the board", program: ["L"], message: "BŁĘDNY KOD", atOnce: true },
                { tag: "off the board in a loop", program: [{ repeat: 3, body: ["U"] }], message: "BŁĘDNY KOD", atOnce: true },
                { tag: "stops on an empty field", program: ["R"], message: "NIEPEŁNY KOD", errorSound: true },
                { tag: "onto a trap", program: ["D"], message: "WPADŁEŚ W PUŁAPKĘ" },
                // t-every-kind: Start, a switch, a star, a machine, then the End.
                { tag: "onto the end with tasks open", json: "t-every-kind", program: ["R", "R", "R", "R"],
                  message: "NIEPEŁNY KOD", errorSound: true, at: 15 },
                { tag: "onto the end", program: [{ repeat: 4, body: ["R"] }, "R", "R"], win: true }
            ];
        }

        function test_results(data) {
            var levels = Find.byType(window, "FullSectionsModel").get(0).levels;
            levels.setProperty(0, "finished", false);
            sounds.wrong.stop();
            courseView.state = "";
            if (data.json)
                load(data.json);
            // The sounds that started, whenever the test looks: the wrong
            // code's is over in 0.7 s.
            var started = [];
            var stopRecording = ["win", "wrong"].map(function (name) {
                var record = function () { if (sounds[name].playbackState === 1) started.push(name); };
                sounds[name].playbackStateChanged.connect(record);
                return function () { sounds[name].playbackStateChanged.disconnect(record); };
            });
            play(data.program);
            if (data.atOnce) {
                verify(!controller.running);
                verify(errorPopup.opened || errorPopup.visible);
            }
            tryCompare(controller, "running", false, Waits.timeout);
            stopRecording.forEach(function (stop) { stop(); });
            if (data.win) {
                compare(levels.get(0).finished, true);
                compare(courseView.state, "endLevel");
                compare(started, ["win"]);
                verify(!errorPopup.visible);
                // The rest of the program never runs.
                wait(3 * stepTime);
                compare(bot.index, 4);
                courseView.state = "";
                return;
            }
            tryCompare(errorPopup, "opened", true);
            compare(errorPopup.message, data.message);
            if (data.errorSound)
                verify(started.indexOf("wrong") !== -1, "the wrong code's sound played");
            if (data.at !== undefined)
                compare(bot.index, data.at);
            // Closing the banner puts the board and the bot back.
            errorPopup.close();
            tryCompare(errorPopup, "visible", false);
            compare(bot.index, gridRender.startIndex);
            verify(!bot.wrongCode && !bot.death);
        }

        // Each move starts as the one before ends; the run ends with the last.
        function test_movesFollowOneAnother() {
            var starts = [];
            var record = function () { starts.push([bot.innerIndex, bot.index, controller.running]); };
            bot.innerIndexChanged.connect(record);
            play(["R", "R"]);
            tryCompare(controller, "running", false, Waits.timeout);
            bot.innerIndexChanged.disconnect(record);
            // Each move starts where the one before ended, the run still going.
            compare(starts.slice(-2), [[1, 0, true], [2, 1, true]]);
            compare(bot.index, 2);
            tryCompare(errorPopup, "opened", true);
        }

        // The active line's current cell follows the block, or the call, under
        // way, also after a chain of records that hand on without a step: a
        // long chain shows its marks once it reaches the step.
        function test_currentCellFollowsTheRun_data() {
            return [
                { tag: "a block, then a call of F2", call: true },
                { tag: "a block, 100 empty blocks, a block", chain: 100 },
                { tag: "a block, 5,000 empty blocks, a block", chain: 5000 }
            ];
        }

        function test_currentCellFollowsTheRun(data) {
            var line = controller.activeQueue;
            var main = loops.getLoopById(codeLayout.mainLoopId);
            var between = [];
            for (var i = 0; i < (data.chain || 0); ++i)
                between.push(null);
            build(codeLayout.mainLoopId, data.call ? ["R"] : ["R"].concat(between, ["R"]));
            line.addBlock(main.queue[0].id);
            if (data.call) {
                build(codeLayout.func2LoopId, ["R"]);
                // A call takes the picture of its function's root record.
                var call = loops.createContainer(loops.getLoopById(codeLayout.func2LoopId).icon);
                loops.addLoopToLoopById(call, codeLayout.func2LoopId);
                loops.addLoopToLoopById(codeLayout.mainLoopId, call);
                line.addFunc(call);
            } else {
                line.addBlock(main.queue[main.queue.length - 1].id);
            }
            // The cell shown as running when each step ends.
            var cells = [];
            var record = function () { cells.push(line.codeView.currentIndex); };
            bot.indexChanged.connect(record);
            codeLayout.run();
            tryCompare(controller, "running", false, Waits.timeout);
            bot.indexChanged.disconnect(record);
            compare(cells, [0, 1]);
            // Once the run is over the line selects its trailing add slot.
            compare(line.codeView.currentIndex, 2);
        }

        function test_stopInTheMiddleOfAMove() {
            play(["R", "R"]);
            codeLayout.stop();
            verify(!controller.running);
            compare(bot.index, 0);
            compare(bot.innerIndex, 0);
            wait(3 * stepTime);
            compare(bot.innerIndex, 0);
            verify(!errorPopup.visible);
            // Stop again, or play's twin while nothing runs, changes nothing.
            codeLayout.stop();
            verify(!controller.running);
        }

        // Paused during a move: the next move waits for the resume when the
        // move has ended meanwhile, and for the move's end when it has not.
        function test_pauseAndResume() {
            play(["R", "R", "R"]);
            controller.paused = true;
            tryCompare(bot, "index", 1, Waits.timeout);
            wait(3 * stepTime);
            compare(bot.innerIndex, 1);
            controller.resume();
            compare(bot.innerIndex, 2);
            controller.paused = true;
            controller.resume();
            compare(bot.innerIndex, 2);
            compare(bot.connectedMethods.length, 1);
            tryCompare(controller, "running", false, Waits.timeout);
            compare(bot.index, 3);
        }

        function test_resumeWithoutARun() {
            controller.paused = true;
            controller.resume();
            verify(!controller.paused && !controller.running);
            compare(bot.innerIndex, 0);
        }

        // Refresh during a run: the run and the program are gone, the roots
        // are 0, 1 and 2 again, and the lines follow the level's tools.
        function test_restartDuringARun_data() {
            return [
                { tag: "with functions", json: "t-run", state: "func" },
                { tag: "without", json: "t-row", state: "main" }
            ];
        }

        function test_restartDuringARun(data) {
            load(data.json);
            play(["R", "R"]);
            controller.paused = true;
            controller.restart();
            verify(!controller.running && !controller.paused);
            compare([codeLayout.mainLoopId, codeLayout.func2LoopId, codeLayout.func3LoopId], [0, 1, 2]);
            compare(loops.loops.length, 3);
            compare(loops.getLoopById(0).queue, []);
            compare(codeLayout.state, data.state);
            var start = bot.index;
            wait(3 * stepTime);
            compare(bot.innerIndex, start);
        }

        function test_taskIdsRunOnAcrossRestarts() {
            var before = tasks.addTask(bot.moveRight(stepTime));
            controller.restart();
            compare(tasks.addTask(bot.moveRight(stepTime)), before + 1);
        }

        // Play after a run whose banner was closed starts from the level's start.
        function test_playAgain() {
            play(["R"]);
            tryCompare(errorPopup, "opened", true);
            compare(bot.index, 1);
            errorPopup.close();
            tryCompare(errorPopup, "visible", false);
            codeLayout.run();
            compare(bot.index, 0);
            compare(bot.innerIndex, 1);
            codeLayout.stop();
        }

        // A run that hands on forever leaves the window running; stop, refresh
        // and a click on the stop button end it at once, and no cycle follows.
        function test_endlessChain_data() {
            return [
                { tag: "stop", end: function () { codeLayout.stop(); } },
                { tag: "refresh", end: function () { controller.restart(); } },
                { tag: "a click on the stop button", end: function () { mouseClick(Find.byName(codeLayout, "playButton")); } }
            ];
        }

        function test_endlessChain(data) {
            var cycles = 0;
            var count = function () { ++cycles; };
            loops.taskStarted.connect(count);
            play([{ until: "End", body: [null, { repeat: 0, body: ["R"] }] }]);
            verify(controller.running);
            wait(30);
            verify(controller.running);
            // The chain went on while the events were handled.
            verify(cycles > 0);
            data.end();
            verify(!controller.running);
            var root = loops.getLoopById(codeLayout.mainLoopId);
            var stoppedAt = cycles;
            wait(30);
            loops.taskStarted.disconnect(count);
            compare(cycles, stoppedAt);
            compare(bot.innerIndex, 0);
            verify(!errorPopup.visible);
            if (root)
                compare(root.index, 0);
        }

        // A long chain paused in between goes on at resume.
        function test_pauseInALongChain() {
            play([{ repeat: 30, body: [{ repeat: 30, body: [{ repeat: 30, body: [null] }] }] }, "R"]);
            controller.paused = true;
            wait(50);
            compare(bot.innerIndex, 0);
            verify(controller.running);
            controller.resume();
            tryCompare(bot, "innerIndex", 1, Waits.timeout);
            codeLayout.stop();
        }
    }
}
