import QtQuick 2.12
import QtTest 1.12
import "fixtures"
import "fixtures/Find.js" as Find
import "fixtures/Program.js" as Program

// The editing commands on the program lines: after every command the line
// and the records show the same program.
Item {
    id: root
    width: 1024
    height: 768

    EditorFixture {
        id: fx
        anchors.fill: parent
    }

    TestCase {
        name: "ProgramEditor"
        when: windowShown

        property var layout: fx.codeLayout
        property var loops: fx.loops

        function init() {
            fx.controller.running = false;
            fx.controller.continuousMove = false;
            fx.controller.tools = ["upArrow", "downArrow", "leftArrow", "rightArrow", "repeatLoop",
                                   "untilLoop", "conditions", "functions", "actions"];
            loops.loops = [];
            layout.reset();
            layout.state = "func";
        }

        function line() {
            return fx.controller.activeQueue;
        }

        function checkSame(queue, step) {
            var q = queue || line();
            var shown = Program.fromLine(q, loops);
            verify(shown.indexOf("!") === -1, step + ": " + shown);
            compare(shown, Program.fromRecords(loops, q.mainLoopId, q), step);
        }

        function cell(i) {
            var item = line().codeView.itemAtIndex(i);
            verify(item, "cell " + i);
            return item;
        }

        function arrowIcon(name) {
            return "qrc:/qml/images/icons/arrow-" + name + ".svg";
        }

        // One tool-bar command; "sN" selects cell N, "F1".."F3" activate a line.
        function command(c) {
            var f = fx.commands, b = fx.bot;
            var arrows = { up: [b.moveUp, b.getTopIndex], down: [b.moveDown, b.getBottomIndex],
                           left: [b.moveLeft, b.getLeftIndex], right: [b.moveRight, b.getRightIndex] };
            if (arrows[c])
                f.move(arrows[c][0], arrowIcon(c), arrows[c][1]);
            else if (c === "collect")
                f.addAction("COLLECT", "CollectStar", "qrc:/qml/images/icons/action-icon.svg");
            else if (c === "repeat")
                f.addRepeatLoop();
            else if (c === "until")
                f.addUntilLoop();
            else if (c === "cond")
                f.addCondition();
            else if (c === "f2")
                f.addFunc(layout.func2LoopId);
            else if (c === "f3")
                f.addFunc(layout.func3LoopId);
            else if (c === "left+")
                f.addField("left");
            else if (c === "right+")
                f.addField("right");
            else if (c === "del")
                f.removeField();
            else if (c === "F1" || c === "F2" || c === "F3")
                [layout.mainQueue, layout.func2Queue, layout.func3Queue][Number(c.charAt(1)) - 1].active = true;
            else if (c.charAt(0) === "s")
                cell(Number(c.substring(1))).select();
            else
                fail("unknown command " + c);
        }

        function runCommands(commands) {
            for (var i = 0; i < commands.length; ++i) {
                command(commands[i]);
                checkSame(null, commands.slice(0, i + 1).join(","));
            }
        }

        function test_commands_data() {
            return [
                { tag: "an arrow appends before the trailing slot", cmds: ["up"], shape: "B*$" },
                { tag: "a second arrow lands behind the first", cmds: ["up", "down"], shape: "BB*$" },
                { tag: "an action appends", cmds: ["collect"], shape: "B*$" },
                { tag: "a repeat loop on an empty line", cmds: ["repeat"], shape: "[*+]$" },
                { tag: "an arrow goes into the new loop", cmds: ["repeat", "up"], shape: "[B*+]$" },
                { tag: "begin cell selected: append into the loop", cmds: ["repeat", "up", "s0", "down"], shape: "*[BB+]$" },
                { tag: "end cell selected: append into the loop", cmds: ["repeat", "up", "s3", "down"], shape: "[BB+*]$" },
                { tag: "an arrow replaces a block", cmds: ["up", "up", "s0", "down"], shape: "*BB$" },
                { tag: "a loop replaces a block", cmds: ["up", "up", "s1", "repeat"], shape: "B[*+]$" },
                { tag: "a condition replaces a block", cmds: ["up", "s0", "cond"], shape: "<*+>$" },
                { tag: "a call replaces a block", cmds: ["up", "s0", "f2"], shape: "*C$" },
                { tag: "an arrow replaces a call", cmds: ["f2", "s0", "up"], shape: "*B$" },
                { tag: "a loop replaces a call", cmds: ["f3", "s0", "until"], shape: "[*+]$" },
                { tag: "a block replaced inside a loop", cmds: ["repeat", "up", "s1", "repeat"], shape: "[[*+]+]$" },
                { tag: "nested example", cmds: ["up", "repeat", "down", "cond", "collect", "s9", "f2"],
                  shape: "B[B<B+>+]C*$" },
                { tag: "until loop and condition", cmds: ["until", "up", "s4", "cond", "down"], shape: "[B+]<B*+>$" },
                { tag: "right of a begin cell", cmds: ["repeat", "up", "s0", "right+"], shape: "[B+]*B$" },
                { tag: "left of a begin cell", cmds: ["repeat", "up", "s0", "left+"], shape: "*B[B+]$" },
                { tag: "left of a block in a loop", cmds: ["repeat", "up", "s1", "left+"], shape: "[*BB+]$" },
                { tag: "right of a block in a loop", cmds: ["repeat", "up", "s1", "right+"], shape: "[B*B+]$" },
                { tag: "left of an add slot", cmds: ["repeat", "up", "s2", "left+"], shape: "[B*B+]$" },
                { tag: "right of an add slot", cmds: ["repeat", "up", "s2", "right+"], shape: "[B+]*B$" },
                { tag: "left of an end cell", cmds: ["repeat", "up", "s3", "left+"], shape: "*B[B+]$" },
                { tag: "right of an end cell", cmds: ["repeat", "up", "s3", "right+"], shape: "[B+]*B$" },
                { tag: "left of the trailing slot", cmds: ["repeat", "up", "s4", "left+"], shape: "[B+]*B$" },
                { tag: "right of the trailing slot", cmds: ["up", "right+"], shape: "B*B$" },
                { tag: "left of a call", cmds: ["f2", "s0", "left+"], shape: "*BC$" },
                { tag: "right of a call", cmds: ["f2", "up", "s0", "right+"], shape: "C*BB$" },
                { tag: "beside a nested condition's add slot", cmds: ["repeat", "cond", "s2", "right+", "s2", "left+"],
                  shape: "[<*B+>B+]$" },
                { tag: "an empty block is replaced by an arrow", cmds: ["right+", "s0", "up"], shape: "*B$" },
                { tag: "remove with the begin cell", cmds: ["up", "repeat", "down", "s1", "del"], shape: "B*$" },
                { tag: "remove with the add slot", cmds: ["up", "repeat", "down", "s3", "del"], shape: "B*$" },
                { tag: "remove with the end cell", cmds: ["up", "repeat", "down", "s4", "del"], shape: "B*$" },
                { tag: "remove a nested loop", cmds: ["repeat", "repeat", "up", "s1", "del"], shape: "[+]*$" },
                { tag: "remove a block", cmds: ["up", "down", "s0", "del"], shape: "B*$" },
                { tag: "remove a call", cmds: ["f2", "s0", "del"], shape: "*$" },
                { tag: "remove with the trailing slot", cmds: ["up", "del"], shape: "B*$" },
                { tag: "remove on an empty line", cmds: ["del"], shape: "*$" },
                { tag: "three loops deep", cmds: ["repeat", "repeat", "repeat"], shape: "[[[*+]+]+]$" },
                { tag: "no fourth loop from the level-3 add slot", cmds: ["repeat", "repeat", "repeat", "repeat"],
                  shape: "[[[*+]+]+]$" },
                { tag: "no fourth condition from the level-3 begin cell", cmds: ["repeat", "repeat", "repeat", "s2", "cond"],
                  shape: "[[*[+]+]+]$" },
                { tag: "no fourth loop from the level-3 end cell", cmds: ["repeat", "repeat", "repeat", "s4", "until"],
                  shape: "[[[+*]+]+]$" },
                { tag: "no loop for a block on level 3", cmds: ["repeat", "repeat", "repeat", "up", "s3", "repeat"],
                  shape: "[[[*B+]+]+]$" },
                { tag: "a level-2 block may become a loop", cmds: ["repeat", "repeat", "up", "s2", "cond"],
                  shape: "[[<*+>+]+]$" },
                { tag: "a call inside a level-3 loop", cmds: ["repeat", "repeat", "cond", "f2"], shape: "[[<C*+>+]+]$" },
                { tag: "commands go into the active line", cmds: ["up", "F2", "down", "repeat"], shape: "B[*+]$" },
                { tag: "F2 pressed twice", cmds: ["F2", "up", "F2", "down"], shape: "BB*$" }
            ];
        }

        function test_commands(data) {
            runCommands(data.cmds);
            compare(Program.shape(line()), data.shape);
            checkSame(layout.mainQueue, "F1");
            checkSame(layout.func2Queue, "F2");
            checkSame(layout.func3Queue, "F3");
        }

        function test_arrowOnAnEmptyLine() {
            command("up");
            var rootRecord = loops.getLoopById(layout.mainLoopId);
            compare(rootRecord.queue.length, 1);
            compare(rootRecord.queue[0].type, "LOOP");
            var block = loops.getLoopById(rootRecord.queue[0].id);
            compare(block.type, "repeat");
            compare(block.repeats, 1);
            compare(block.icon, arrowIcon("up"));
            compare(block.queue.length, 1);
            compare(block.queue[0].type, "TASK");
            var task = fx.tasks.getTaskById(block.queue[0].id);
            compare(task.exec.kind, "up");
            compare(task.exec.time, 1000);
            compare(line().codeModel.get(0).icon, arrowIcon("up"));
        }

        function test_replacingKeepsTheRecord() {
            runCommands(["up", "down", "s0"]);
            var id = line().codeModel.get(0).id;
            var before = fx.tasks.tasks.length;
            command("left");
            compare(line().codeModel.get(0).id, id);
            var block = loops.getLoopById(id);
            compare(block.icon, arrowIcon("left"));
            compare(fx.tasks.getTaskById(block.queue[0].id).exec.kind, "left");
            compare(block.queue[0].id, before);
            compare(line().currentBlockId, id);
        }

        function test_callRecords() {
            runCommands(["f2", "f2"]);
            var a = loops.getLoopById(line().codeModel.get(0).id);
            var b = loops.getLoopById(line().codeModel.get(1).id);
            verify(a.id !== b.id);
            compare(a.type, "container");
            compare(a.queue, [{ type: "LOOP", id: layout.func2LoopId }]);
            compare(b.queue, a.queue);
            compare(a.icon, "../images/icons/f2-icon-tools.svg");
            compare(String(cell(0).children.length > 0), "true");
            // Replacing a call by a loop leaves the call cell's selection kind behind.
            command("s0");
            compare(line().currentBlockType, "func");
            command("up");
            compare(line().currentBlockType, "func");
            compare(line().codeModel.get(0).type, "block");
        }

        function test_recursiveCallsAreRefused_data() {
            return [
                { tag: "F2 in F2", cmds: ["F2", "f2"], line: 1, shape: "*$" },
                { tag: "F2 in a loop in F2", cmds: ["F2", "repeat", "f2"], line: 1, shape: "[*+]$" },
                { tag: "F3 in F2 when F3 calls F2", cmds: ["F2", "f3", "F3", "f2"], line: 2, shape: "*$" },
                { tag: "through a loop", cmds: ["F3", "repeat", "f2", "F2", "f3"], line: 1, shape: "*$" },
                { tag: "F2 in F3 is fine", cmds: ["F3", "f2"], line: 2, shape: "C*$" },
                { tag: "F2 twice in F1", cmds: ["f2", "f2"], line: 0, shape: "CC*$" }
            ];
        }

        function test_recursiveCallsAreRefused(data) {
            runCommands(data.cmds);
            var queue = [layout.mainQueue, layout.func2Queue, layout.func3Queue][data.line];
            compare(Program.shape(queue), data.shape);
        }

        function test_selectionAfterLoopCommands() {
            command("repeat");
            var q = line();
            var loopId = q.codeModel.get(0).id;
            compare(q.codeView.currentIndex, 1);
            compare(q.currentLoopId, q.mainLoopId);
            compare(q.currentBlockId, loopId);
            compare(q.currentBlockType, "loopAdd");
            compare(q.codeModel.get(0).repeats, 1);
            compare(q.codeModel.get(0).loopType, "repeat");
            runCommands(["up", "s1", "cond"]);
            compare(q.currentLoopId, loopId);
            compare(q.currentBlockType, "conditionAdd");
            compare(q.codeView.currentIndex, 2);
            compare(q.codeModel.get(1).loopType, "condition");
        }

        function test_lineReset() {
            runCommands(["up", "repeat", "F2", "f3"]);
            loops.loops = [];
            layout.reset();
            compare(layout.mainLoopId, 0);
            compare(layout.func2LoopId, 1);
            compare(layout.func3LoopId, 2);
            compare(fx.controller.activeQueue, layout.mainQueue);
            verify(!layout.func2Queue.active);
            var queues = [layout.mainQueue, layout.func2Queue, layout.func3Queue];
            for (var i = 0; i < 3; ++i) {
                compare(Program.shape(queues[i]), "*$");
                compare(queues[i].currentBlockType, "loopAdd");
                compare(queues[i].currentBlockId, queues[i].mainLoopId);
            }
            command("up");
            compare(line().codeModel.get(0).id, 3);
        }

        function test_endOfRunSelectsTheTrailingSlots() {
            runCommands(["up", "down", "s0", "F2", "up", "s0", "F1"]);
            fx.controller.running = true;
            layout.func2Queue.setCurrentIndexById(layout.func2Queue.codeModel.get(0).id);
            fx.controller.running = false;
            compare(Program.shape(layout.mainQueue), "BB*$");
            compare(Program.shape(layout.func2Queue), "B*$");
            compare(layout.mainQueue.currentBlockType, "loopAdd");
            compare(layout.mainQueue.currentBlockId, layout.mainLoopId);
        }

        function test_setCurrentIndexById() {
            runCommands(["up", "repeat", "down", "s5", "f2"]);
            var q = line();
            var loopId = q.codeModel.get(1).id;
            var callId = q.codeModel.get(5).id;
            q.setCurrentIndexById(q.codeModel.get(2).id);
            compare(q.codeView.currentIndex, 2);
            q.setCurrentIndexById(loopId);
            compare(q.codeView.currentIndex, 2);
            q.setCurrentIndexById(callId);
            compare(q.codeView.currentIndex, 5);
            q.setCurrentIndexById(layout.func2LoopId);
            compare(q.codeView.currentIndex, 5);
            compare(q.currentBlockType, "loopAdd");
        }

        function test_queries() {
            runCommands(["repeat", "up"]);
            var q = line();
            var loopId = q.codeModel.get(0).id;
            compare(q.getParentLoopIdOfLoop(loopId), q.mainLoopId);
            compare(q.getParentLoopIdOfLoop(q.mainLoopId), undefined);
            compare(q.getIndexOfBeginBlock(loopId), 0);
            compare(q.getIndexOfEndBlock(loopId), 3);
            compare(q.getIndexOfAddBlock(loopId), 2);
            compare(q.getIndexOfAddBlock(12345), 4);
            compare(q.getIndex(q.codeModel.get(1).id), 1);
            compare(q.getIndex(loopId), -1);
        }
    }
}
