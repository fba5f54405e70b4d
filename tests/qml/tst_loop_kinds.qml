import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml" as Game
import "fixtures"
import "fixtures/Waits.js" as Waits

// Running loop records on a bot whose steps end when the test says so. A tiny
// runner stands in for the run controller: each cycle tests the main root and
// descends from it.
Item {
    id: root

    property int mainId: -1
    property int cycles: 0
    property int ended: 0

    FakeBot { id: bot }
    Game.Tasks { id: tasks }
    Game.Loops {
        id: loops
        tasksManager: tasks
        onTaskStarted: root.cycle()
    }

    function cycle() {
        ++cycles;
        var main = loops.getLoopById(mainId);
        if (main.isEnd()) {
            ++ended;
            return;
        }
        loops.loopsOnStack.length = 0;
        main.run();
    }

    TestCase {
        name: "LoopKinds"

        // Program builders: nested arrays become records. "R" right, "L" left,
        // an action name an action, null an empty block, objects loops.
        function build(parentId, items) {
            for (var i = 0; i < items.length; ++i) {
                var item = items[i];
                if (item === null) {
                    loops.addLoopToLoopById(parentId, loops.createBlock());
                } else if (typeof item === "string") {
                    var step = item === "R" ? bot.moveRight() : item === "L" ? bot.moveLeft() : bot.action(item);
                    loops.addLoopToLoopById(parentId, loops.createBlock(item, [tasks.addTask(step)]));
                } else if (item.repeat !== undefined) {
                    var r = loops.createRepeatLoop(item.repeat);
                    loops.addLoopToLoopById(parentId, r);
                    build(r, item.body);
                } else if (item.until !== undefined) {
                    var u = loops.createUntilLoop(bot, item.until);
                    loops.addLoopToLoopById(parentId, u);
                    build(u, item.body);
                } else if (item.cond !== undefined) {
                    var c = loops.createCondition(bot, item.cond);
                    loops.addConditionToLoopById(parentId, c);
                    build(c, item.body);
                } else if (item.call !== undefined) {
                    var call = loops.createContainer();
                    loops.addLoopToLoopById(call, item.call);
                    loops.addLoopToLoopById(parentId, call);
                }
            }
        }

        // Makes the three roots (0, 1, 2) and fills them.
        function program(main, f2, f3) {
            loops.loops = [];
            mainId = loops.createFunc();
            loops.createFunc("f2");
            loops.createFunc("f3");
            build(1, f2 || []);
            build(2, f3 || []);
            build(mainId, main);
        }

        function start(fields, at) {
            bot.reset();
            bot.fields = fields || ["Start", "Empty", "Empty", "Empty", "Empty"];
            bot.index = at || 0;
            loops.resetAll();
            cycles = 0;
            ended = 0;
            root.cycle();
        }

        // Ends steps one by one; the log after each end shows which step
        // started at once in the same call.
        function finishAll(limit) {
            var trace = [bot.log.slice()];
            for (var i = 0; i < (limit || 50) && bot.pending; ++i) {
                bot.finish();
                trace.push(bot.log.slice());
            }
            return trace;
        }

        function test_steps_data() {
            return [
                { tag: "two moves", main: ["R", "R"], steps: ["right", "right"], index: 2 },
                { tag: "repeat 3", main: [{ repeat: 3, body: ["R"] }], steps: ["right", "right", "right"], index: 3 },
                { tag: "repeat 0", main: [{ repeat: 0, body: ["R"] }, "L"], steps: ["left"], index: 0, wrong: true },
                { tag: "empty block between moves", main: ["R", null, "R"], steps: ["right", "right"], index: 2 },
                { tag: "empty repeat", main: [{ repeat: 4, body: [] }, "R"], steps: ["right"], index: 1 },
                { tag: "until crossing its field", fields: ["Start", "X", "Empty", "X", "Empty", "Empty"],
                  main: [{ until: "X", body: ["R", "R"] }], steps: ["right", "right", "right", "right", "right", "right"], index: 5, wrong: true },
                { tag: "until ending on its field", fields: ["Start", "Empty", "X", "Empty", "X", "Empty"],
                  main: [{ until: "X", body: ["R", "R"] }, "R"], steps: ["right", "right", "right"], index: 3 },
                { tag: "until on its field already", fields: ["X", "Empty"],
                  main: [{ until: "X", body: ["X"] }, "R"], steps: ["X", "right"], index: 1 },
                { tag: "until TeleportFrom", fields: ["Start", "Empty", "TeleportFrom", "TeleportTo", "Empty", "Empty"],
                  main: [{ until: "TeleportFrom", body: ["R"] }, "R"], steps: ["right", "right", "right"], index: 4 },
                { tag: "until without a field", fields: ["Start", "Empty", "Empty"],
                  main: [{ until: "", body: ["R"] }], steps: ["right", "right", "right"], index: 2, wrong: true },
                { tag: "until on a trap", fields: ["Start", "Empty", "Trap", "Empty"],
                  main: [{ until: "", body: ["R"] }], steps: ["right", "right"], index: 2 },
                { tag: "empty until", main: [{ until: "X", body: [] }, "R"], steps: ["right"], index: 1 },
                { tag: "condition off its field", main: [{ cond: "X", body: ["R"] }, "L"], steps: ["left"], index: 0, wrong: true },
                { tag: "condition on its field", fields: ["X", "Empty"],
                  main: [{ cond: "X", body: ["X", "X"] }, "R"], steps: ["X", "X", "right"], index: 1 },
                { tag: "condition without a field", fields: ["X", "Empty"],
                  main: [{ cond: "", body: ["X"] }, "R"], steps: ["right"], index: 1 },
                { tag: "condition left by its own move", fields: ["X", "Empty", "Empty"],
                  main: [{ cond: "X", body: ["R", "X"] }, "R"], steps: ["right", "right"], index: 2 },
                { tag: "two calls of F2", f2: ["R"], main: [{ call: 1 }, { call: 1 }], steps: ["right", "right"], index: 2 },
                { tag: "call of an empty F2", main: [{ call: 1 }, "R"], steps: ["right"], index: 1 },
                { tag: "F2 calls F3", f2: ["R", { call: 2 }, "R"], f3: ["R"], main: [{ call: 1 }], steps: ["right", "right", "right"], index: 3 },
                { tag: "off the board in a repeat", main: [{ repeat: 3, body: ["L"] }], steps: ["left"], index: 0, wrong: true }
            ];
        }

        // Each step starts in the same call that ends the one before it, and
        // the run ends in the call that ends the last step.
        function test_steps(data) {
            program(data.main, data.f2, data.f3);
            start(data.fields);
            var trace = finishAll();
            for (var i = 0; i < data.steps.length; ++i)
                compare(trace[i], data.steps.slice(0, i + 1), "step " + i);
            compare(bot.log, data.steps);
            compare(ended, 1);
            compare(bot.pending, null);
            compare(bot.index, data.index);
            compare(bot.wrongCode, !!data.wrong);
        }

        // The refused move ends the run inside the call that ended the move before.
        function test_offTheBoardEndsTheRunAtOnce() {
            program(["R", { repeat: 2, body: ["L", "L"] }]);
            start();
            bot.finish();
            compare(ended, 0);
            bot.finish();
            compare(bot.log, ["right", "left", "left"]);
            compare(ended, 1);
            compare(bot.pending, null);
        }

        function test_containerIdNamesTheCallUnderWay() {
            program([{ call: 1 }, "R", { call: 1 }], ["R"]);
            var first = loops.getLoopById(mainId).queue[0].id;
            var second = loops.getLoopById(mainId).queue[2].id;
            start();
            compare(loops.currentContainerId, first);
            var f2Block = loops.getLoopById(1).queue[0].id;
            compare(loops.currentBlockId, f2Block);
            bot.finish();
            compare(loops.currentContainerId, -1);
            compare(loops.currentBlockId, loops.getLoopById(mainId).queue[1].id);
            bot.finish();
            compare(loops.currentContainerId, second);
            compare(loops.currentBlockId, f2Block);
        }

        // A function that calls itself, directly at its start, anywhere later,
        // or through the other function: the descent stops and the run waits
        // with no step, and the path to it starts afresh.
        function test_recursionWaits_data() {
            return [
                { tag: "F2 begins with F2", f2: [{ call: 1 }, "R"], steps: [] },
                { tag: "F2 calls F2 after a move", f2: ["R", { call: 1 }], steps: ["right"] },
                { tag: "F2 and F3 call each other", f2: ["R", { call: 2 }], f3: [{ call: 1 }], steps: ["right"] },
                { tag: "F2 calls F2 inside a loop", f2: [{ repeat: 2, body: ["R", { call: 1 }] }], steps: ["right"] }
            ];
        }

        function test_recursionWaits(data) {
            program([{ call: 1 }], data.f2, data.f3);
            start();
            finishAll();
            compare(bot.log, data.steps);
            compare(bot.pending, null);
            compare(ended, 0);
            compare(loops.getLoopById(mainId).index, 0);
            compare(loops.getLoopById(1).index, 0);
        }

        // A condition left part-way starts its body from its first member the
        // next time it is reached, and so does a function line entered below it
        // (kept as they were, the second pass would skip the first move).
        function test_conditionCutShortStartsAfresh_data() {
            return [
                { tag: "its own members", body: ["R", "L"] },
                { tag: "a function it calls", body: [{ call: 1 }], f2: ["R", "L"] }
            ];
        }

        function test_conditionCutShortStartsAfresh(data) {
            program([{ repeat: 2, body: [{ cond: "X", body: data.body }, "L"] }], data.f2);
            start(["Empty", "X", "Empty"], 1);
            finishAll();
            compare(bot.log, ["right", "left", "right", "left"]);
            compare(bot.index, 1);
            compare(ended, 1);
        }

        function test_badIndexStartsNothing() {
            program(["R"]);
            bot.reset();
            ended = 0;
            loops.getLoopById(mainId).index = 4;
            root.cycle();
            compare(bot.log, []);
            compare(ended, 0);
        }

        // Some twenty thousand records hand on before the move: the chain runs
        // as a loop, not nested, and gives the event loop turns.
        function test_longChainDoesNotNest() {
            program([{ repeat: 30, body: [{ repeat: 30, body: [{ repeat: 25, body: [null] }] }] }, "R"]);
            start();
            tryCompare(bot, "pending", bot.pending, Waits.timeout);
            tryVerify(function () { return bot.log.length === 1; }, Waits.timeout);
            compare(bot.log, ["right"]);
            verify(cycles > 22500);
        }

        // A chain without end leaves the event loop running; a reset of the
        // records ends it.
        function test_endlessChainCanBeStopped() {
            program([{ until: "X", body: [null, { repeat: 0, body: ["R"] }, { cond: "X", body: ["R"] }] }]);
            start();
            var seen = cycles;
            tryVerify(function () { return cycles > seen + 1000; }, Waits.timeout);
            loops.resetAll();
            var stopped = cycles;
            wait(50);
            compare(cycles, stopped);
            compare(bot.log, []);
        }
    }
}
