import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml" as Game
import "fixtures"

// The task and loop registries: ids, factories, lookups and the structural
// operations the editor builds programs with.
Item {
    id: root

    FakeBot { id: bot }
    Game.Tasks { id: tasks }
    Game.Loops { id: loops; tasksManager: tasks }

    TestCase {
        name: "Loops"

        function init() {
            loops.loops = [];
        }

        function ids(queue) {
            return queue.map(function (element) { return element.type + element.id; });
        }

        function test_idsStartAgainAfterEmptying() {
            loops.createFunc();
            loops.createFunc();
            loops.loops = [];
            compare([loops.createFunc(), loops.createFunc("f2.svg"), loops.createFunc("f3.svg")], [0, 1, 2]);
            compare(loops.getLoopById(1).icon, "f2.svg");
            compare(loops.getLoopById(2).type, "func");
            compare(loops.createRepeatLoop(1), 3);
            compare(loops.getLoopById(4), null);
            compare(loops.getLoopById(-1), null);
        }

        function test_taskIdsRunOn() {
            var first = tasks.addTask(bot.moveRight());
            loops.loops = [];
            var second = tasks.addTask(bot.moveLeft());
            compare(second, first + 1);
            compare(tasks.getTaskById(second).id, second);
            compare(tasks.getTaskById(second + 1), null);
        }

        function test_factories_data() {
            return [
                { tag: "func", make: function () { return loops.createFunc(); }, type: "func", repeats: 1 },
                { tag: "container", make: function () { return loops.createContainer("f2.svg"); }, type: "container", repeats: 1, icon: "f2.svg" },
                { tag: "repeat", make: function () { return loops.createRepeatLoop(7); }, type: "repeat", repeats: 7 },
                { tag: "until", make: function () { return loops.createUntilLoop(bot); }, type: "until" },
                { tag: "condition", make: function () { return loops.createCondition(bot, "Grass"); }, type: "condition" },
                { tag: "empty block", make: function () { return loops.createBlock(); }, type: "repeat", repeats: 1 },
                { tag: "plain", make: function () { return loops.createLoop().id; }, type: "" }
            ];
        }

        function test_factories(data) {
            var loop = loops.getLoopById(data.make());
            compare(loop.type, data.type);
            compare(loop.icon, data.icon || "");
            compare(loop.index, 0);
            compare(loop.queue, []);
            compare(loop.repeats, data.repeats);
            compare(typeof loop.run, "function");
        }

        function test_blockHoldsItsTasks() {
            var a = tasks.addTask(bot.moveRight());
            var b = tasks.addTask(bot.moveLeft());
            var block = loops.getLoopById(loops.createBlock("arrow.svg", [a, b]));
            compare(ids(block.queue), ["TASK" + a, "TASK" + b]);
            compare(block.icon, "arrow.svg");
        }

        function test_insert_data() {
            return [
                { tag: "left", type: "block", side: "left", result: ["A", "X", "B", "C"] },
                { tag: "right", type: "block", side: "right", result: ["A", "B", "X", "C"] },
                { tag: "loopAdd", type: "loopAdd", side: "left", result: ["A", "B", "C", "X"] },
                { tag: "conditionAdd", type: "conditionAdd", side: "right", result: ["A", "B", "C", "X"] },
                { tag: "element not held", type: "block", side: "left", missing: true, result: ["A", "B", "C"] }
            ];
        }

        function test_insert(data) {
            var parent = loops.createFunc();
            var names = {};
            ["A", "B", "C", "X"].forEach(function (name) { names[loops.createBlock()] = name; });
            loops.addLoopToLoopById(parent, 1);
            loops.addLoopToLoopById(parent, 2);
            loops.addConditionToLoopById(parent, 3);
            loops.insertLoopToLoopById(4, parent, data.missing ? 99 : 2, data.type, data.side);
            compare(loops.getLoopById(parent).queue.map(function (e) { return names[e.id]; }), data.result);
        }

        // An id the queue does not hold: nothing goes, not even the last element.
        function test_removeMissingRemovesNothing() {
            var rootId = loops.createFunc();
            var a = loops.createBlock();
            var b = loops.createBlock();
            loops.addLoopToLoopById(rootId, a);
            loops.addLoopToLoopById(rootId, b);
            loops.removeLoopFromLoopById(rootId, rootId);
            loops.removeLoopFromLoopById(42, rootId);
            compare(ids(loops.getLoopById(rootId).queue), ["LOOP" + a, "LOOP" + b]);
            loops.removeLoopFromLoopById(a, rootId);
            compare(ids(loops.getLoopById(rootId).queue), ["LOOP" + b]);
            compare(loops.getLoopById(a).id, a);
        }

        function test_setBlockKeepsIdAndKind() {
            var old = tasks.addTask(bot.moveRight());
            var block = loops.createBlock("right.svg", [old]);
            var fresh = tasks.addTask(bot.moveLeft());
            var loop = loops.setBlock(block, "left.svg", [fresh]);
            compare(loop.id, block);
            compare(loop.type, "repeat");
            compare(loop.icon, "left.svg");
            compare(ids(loop.queue), ["TASK" + fresh]);
            verify(tasks.getTaskById(old));
            compare(loops.setBlock(99, "x", []), null);
        }

        function test_setLoopAndCondition() {
            var rootId = loops.createFunc();
            var a = loops.createBlock();
            var b = loops.createBlock();
            var c = loops.createBlock();
            [a, b, c].forEach(function (id) { loops.addLoopToLoopById(rootId, id); });
            var repeat = loops.createRepeatLoop(2);
            var condition = loops.createCondition(bot, "Grass");
            loops.setLoop(repeat, rootId, b);
            loops.setCondition(condition, rootId, c);
            loops.setLoop(repeat, rootId, 77);
            compare(ids(loops.getLoopById(rootId).queue), ["LOOP" + a, "LOOP" + repeat, "CONDITION" + condition]);
            // The replaced block stays in the registry and is still reset.
            loops.getLoopById(b).index = 5;
            loops.resetAll();
            compare(loops.getLoopById(b).index, 0);
        }

        function test_operationsOnMissingRecordsChangeNothing() {
            loops.addTaskToLoopById(5, 0);
            loops.addLoopToLoopById(5, 0);
            loops.insertLoopToLoopById(0, 5, 0, "loopAdd", "left");
            loops.removeLoopFromLoopById(0, 5);
            loops.setLoop(0, 5, 0);
            compare(loops.loops.length, 0);
        }

        function test_twoCallsShareTheFunctionRoot() {
            loops.createFunc();
            var f2 = loops.createFunc("f2.svg");
            var first = loops.createContainer("f2.svg");
            var second = loops.createContainer("f2.svg");
            loops.addLoopToLoopById(first, f2);
            loops.addLoopToLoopById(second, f2);
            verify(first !== second);
            compare(ids(loops.getLoopById(first).queue), ["LOOP" + f2]);
            compare(ids(loops.getLoopById(second).queue), ["LOOP" + f2]);
        }

        function test_resetAllClearsCounters() {
            var rootId = loops.createFunc();
            var loop = loops.getLoopById(rootId);
            loops.addLoopToLoopById(rootId, loops.createBlock());
            loop.updateLoop();
            verify(loop.isEnd());
            loop.index = 3;
            loops.resetAll();
            compare(loop.index, 0);
            verify(!loop.isEnd());
        }

        // The registry's lists are changed in place, so readers see the change.
        function test_listsAreShared() {
            var list = loops.loops;
            loops.createFunc();
            compare(list.length, 1);
            var stack = loops.loopsOnStack;
            stack.push(4);
            compare(loops.loopsOnStack, [4]);
            stack.length = 0;
        }
    }
}
