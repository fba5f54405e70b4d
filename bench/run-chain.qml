import QtQuick 2.12
import QtTest 1.12
import "../tests/qml/fixtures/Find.js" as Find

// Long chains of records that hand on, run by the game's own controller:
//   nested: three repeat loops of 99 around an empty block, then one move
//           (about a million hand-ons before the move starts);
//   endless: an until loop whose body starts no step, stopped after a while.
// Prints the hand-on rate, the longest time the event loop was kept from
// running during the chain, the deepest call stack seen in a cycle, and how
// long a stop request (a posted event, like a click) takes to end the run;
// and, for comparison, the longest stall of the idle window.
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
    property int cycles: 0
    property int deepest: 0
    property double lastTick: 0
    property double longestStall: 0
    property double stopAskedAt: 0
    property double stopEndedAt: 0
    property double runStartedAt: 0
    property bool endless: false

    property var codeLayout: null

    // Ticks as often as the event loop lets it; the longest gap is the stall.
    Timer {
        id: ticker
        interval: 1
        repeat: true
        onTriggered: {
            var now = Date.now();
            if (root.lastTick > 0)
                root.longestStall = Math.max(root.longestStall, now - root.lastTick);
            root.lastTick = now;
            // The stop button, as a click would press it: a posted event.
            if (root.endless && !root.stopAskedAt && now - root.runStartedAt >= 3000) {
                root.stopAskedAt = now;
                Qt.callLater(root.stopRun);
            }
        }
    }

    Connections {
        target: root.loops
        function onTaskStarted() {
            if ((++root.cycles & 8191) === 0)
                root.deepest = Math.max(root.deepest, new Error().stack.split("\n").length);
        }
    }

    function stopRun() {
        codeLayout.stop();
        if (!controller.running)
            stopEndedAt = Date.now();
    }

    TestCase {
        name: "RunChain"
        when: windowShown

        function initTestCase() {
            window = Qt.createComponent("qrc:/main.qml").createObject(null);
            app = window.contentItem.children[0];
            controller = Find.byName(app, "controller");
            loops = Find.byName(app, "loops");
            tasks = Find.byName(app, "tasks");
            bot = Find.byName(app, "bot");
            codeLayout = Find.byName(app, "codeLayout");
            Find.byType(window, "FullSectionsModel").get(0).levels.setProperty(0, "json", "t-run");
            controller.initSection(0);
            controller.initLevel(0);
            controller.initBoard();
            controller.restart();
        }

        function nest(parentId, depth) {
            if (depth === 0) {
                loops.addLoopToLoopById(parentId, loops.createBlock());
                return;
            }
            var r = loops.createRepeatLoop(99);
            loops.addLoopToLoopById(parentId, r);
            nest(r, depth - 1);
        }

        function measure(name, startRun, done, timeout) {
            cycles = 0;
            deepest = 0;
            lastTick = 0;
            longestStall = 0;
            ticker.start();
            wait(20);
            var start = Date.now();
            runStartedAt = start;
            startRun();
            tryVerify(done, timeout);
            var ms = Date.now() - start;
            ticker.stop();
            console.log(name + ": " + cycles + " cycles in " + ms + " ms, " +
                        (1000 * ms / cycles).toFixed(2) + " us a hand-on, longest event-loop stall (gap between ticks of a 1 ms timer) " +
                        longestStall + " ms, deepest call stack " +
                        deepest + " frames");
        }

        // The same measure with no run, for comparison: what the window and
        // the machine cost by themselves.
        function test_idle() {
            controller.restart();
            cycles = 1;
            lastTick = 0;
            longestStall = 0;
            ticker.start();
            wait(3000);
            ticker.stop();
            console.log("idle window, 3 s: longest gap between ticks of a 1 ms timer " + longestStall + " ms");
        }

        function test_nested() {
            controller.restart();
            nest(codeLayout.mainLoopId, 3);
            loops.addLoopToLoopById(codeLayout.mainLoopId,
                                    loops.createBlock("R", [tasks.addTask(bot.moveRight(1000))]));
            measure("nested 99 x 99 x 99", function () { codeLayout.run(); },
                    function () { return bot.innerIndex === 1; }, 600000);
            codeLayout.stop();
        }

        function test_endless() {
            controller.restart();
            var until = loops.createUntilLoop(bot, "End");
            loops.addLoopToLoopById(codeLayout.mainLoopId, until);
            loops.addLoopToLoopById(until, loops.createBlock());
            var never = loops.createRepeatLoop(0);
            loops.addLoopToLoopById(until, never);
            loops.addLoopToLoopById(never, loops.createBlock("R", [tasks.addTask(bot.moveRight(1000))]));
            var off = loops.createCondition(bot, "Grass");
            loops.addConditionToLoopById(until, off);
            loops.addLoopToLoopById(off, loops.createBlock("R", [tasks.addTask(bot.moveRight(1000))]));
            endless = true;
            measure("endless until, stopped after 3 s", function () { codeLayout.run(); },
                    function () { return stopEndedAt > 0; }, 60000);
            endless = false;
            var after = cycles;
            wait(200);
            console.log("stop: " + (stopEndedAt - stopAskedAt) +
                        " ms from the request to the run's end; running " + controller.running +
                        ", cycles after it " + (cycles - after));
        }
    }
}
