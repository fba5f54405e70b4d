import QtQuick 2.12
import QtTest 1.12
import "fixtures/Find.js" as Find
import "fixtures/GameWindow.js" as GameWindow
import "fixtures/Layout.js" as Layout
import "fixtures/Waits.js" as Waits
import "fixtures/Program.js" as Program

// The editor in the real window: a program built with the tool bar and the
// keypad runs to a won level, the run border follows it, the editor takes no
// clicks while it runs, and the arrows walk on a level with continuous moves.
Item {
    id: root
    width: 1024
    height: 768

    property var window: null
    property var app: null
    property var controller: null
    property var codeLayout: null
    property var tools: null
    property var bot: null
    property var gridRender: null
    property var loops: null
    property var tasks: null
    property var errorPopup: null
    property var courseView: null
    property var content: null
    property var clickSound: null

    TestCase {
        id: testCase
        name: "EditorInWindow"
        when: windowShown

        function initTestCase() {
            window = GameWindow.open(testCase);
            app = window.contentItem.children[0];
            controller = Find.byName(app, "controller");
            codeLayout = Find.byName(app, "codeLayout");
            tools = Find.byName(app, "tools");
            bot = Find.byName(app, "bot");
            gridRender = Find.byName(app, "gridRender");
            loops = Find.byName(app, "loops");
            tasks = Find.byName(app, "tasks");
            errorPopup = Find.byName(app, "errorPopup");
            courseView = Find.byName(app, "courseView");
            content = Find.byName(app, "content");
            verify(controller && codeLayout && tools && bot && gridRender && loops && errorPopup && courseView);
            for (var i = 0; i < window.data.length; ++i) {
                if (String(window.data[i].source || "").indexOf("button-click") >= 0)
                    clickSound = window.data[i];
            }
            verify(clickSound);
        }

        function cleanupTestCase() {
            GameWindow.close(testCase, root);
        }

        function openLevel(json) {
            errorPopup.close();
            Find.byType(window, "FullSectionsModel").get(0).levels.setProperty(0, "json", json);
            content.state = "course";
            courseView.startLevel(0, 0);
            gridRender.scale = 0.02;
            compare(courseView.state, "board");
            Layout.settle(app);
        }

        // Clicked where it stands once laid out, as in the next frame.
        function click(item) {
            Layout.settleAround(item);
            mouseClick(item);
        }

        function tool(name) {
            var button = Find.byName(tools, name);
            verify(button && button.visible, name);
            click(button);
        }

        function mainCell(i) {
            var cell = codeLayout.mainQueue.codeView.itemAtIndex(i);
            verify(cell, "cell " + i);
            return cell;
        }

        function test_levelOneWonWithALoop() {
            openLevel("1");
            compare(codeLayout.state, "main");
            // Level 1 offers the arrows alone; the loop tool is lent to it here.
            controller.tools = controller.tools.concat(["repeatLoop"]);
            Layout.settle(app);
            tool("repeatLoop");
            var begin = mainCell(0);
            click(Find.byName(begin, "topSquareArea"));
            var keypad = Find.byName(begin, "repeatsPopup");
            tryCompare(keypad, "opened", true);
            click(Find.byName(keypad.contentItem, "key5"));
            click(Find.byName(keypad.contentItem, "keyOk"));
            tryCompare(keypad, "visible", false);
            compare(Find.byName(begin, "countText").text, "5");
            var loopId = codeLayout.mainQueue.codeModel.get(0).id;
            compare(loops.getLoopById(loopId).repeats, 5);
            // The keypad's click selected the begin cell, so the arrow goes into the loop.
            tool("rightArrow");
            var line = codeLayout.mainQueue;
            compare(Program.shape(line), "*[B+]$");
            compare(Program.fromLine(line, loops), Program.fromRecords(loops, line.mainLoopId, line));
            var block = mainCell(1);
            compare(String(Find.byName(block, "picture").source), "qrc:/qml/images/icons/arrow-right.svg");

            var play = Find.byName(codeLayout, "playButton");
            click(play);
            verify(controller.running);
            compare(String(play.source), "qrc:/qml/images/icons/stop.svg");
            verify(block.running);
            compare(Find.byName(block, "square").border.width, 3);

            // No clicks and no sound while it runs.
            clickSound.stop();
            tool("upArrow");
            click(mainCell(4));
            compare(clickSound.playbackState, 0);
            compare(line.codeModel.count, 5);
            compare(line.currentBlockId, loopId);

            tryCompare(courseView, "state", "endLevel", Waits.timeout);
            verify(!controller.running);
            compare(bot.index, 14);
            compare(line.codeView.currentIndex, 4);
            compare(line.currentBlockType, "loopAdd");
            compare(line.currentBlockId, line.mainLoopId);
        }

        function test_stopWithThePlayButton() {
            openLevel("1");
            tool("rightArrow");
            tool("rightArrow");
            var play = Find.byName(codeLayout, "playButton");
            click(play);
            verify(controller.running);
            click(play);
            verify(!controller.running);
            compare(bot.index, 9);
            compare(String(play.source), "qrc:/qml/images/icons/play.svg");
            wait(100);
            verify(!errorPopup.visible);
        }

        function line(name) {
            return { main: codeLayout.mainQueue, F2: codeLayout.func2Queue }[name];
        }

        // Builds each line of `program` ({ main: [...], F2: [...] }, tool names)
        // through its F button and the tool bar.
        function build(program) {
            ["F2", "main"].forEach(function (name) {
                if (!program[name])
                    return;
                click(Find.byName(codeLayout, name === "main" ? "f1Button" : "f2Button"));
                compare(controller.activeQueue, line(name));
                program[name].forEach(tool);
            });
        }

        // The cells of a line drawn with the run border, by position.
        function bordered(name) {
            var l = line(name), out = [];
            l.codeView.forceLayout();
            for (var i = 0; i < l.codeModel.count; ++i) {
                var cell = l.codeView.itemAtIndex(i);
                if (cell && cell.running)
                    out.push(i);
            }
            return out;
        }

        // A run that ends inside F2 (a step off the board) leaves no mark:
        // neither a new run of the same program nor a new program after the
        // refresh button shows a cell of the old run as running.
        function test_noRunBorderAfterTheRun_data() {
            return [
                { tag: "banner closed, played again", refresh: false },
                { tag: "refreshed, a new program", refresh: true }
            ];
        }

        function test_noRunBorderAfterTheRun(data) {
            openLevel("t-every-kind");
            controller.tools = controller.tools.concat(["functions"]);
            codeLayout.state = "func";
            Layout.settle(app);
            build({ F2: ["upArrow"], main: ["rightArrow", "leftArrow", "f2Tool"] });
            var play = Find.byName(codeLayout, "playButton");
            click(play);
            tryCompare(errorPopup, "opened", true, Waits.timeout);
            compare(errorPopup.message, "BŁĘDNY KOD");
            click(Find.byName(errorPopup.contentItem, "okBtn"));
            tryCompare(errorPopup, "visible", false);
            if (data.refresh) {
                click(Find.byName(app, "boardRefreshBtn"));
                codeLayout.state = "func";
                build({ main: ["rightArrow", "rightArrow", "rightArrow", "rightArrow"] });
            }
            click(play);
            verify(controller.running);
            compare(bordered("main"), [0]);
            compare(bordered("F2"), []);
            click(play);
            verify(!controller.running);
        }

        // A line longer than its view follows the cell being run, forwards
        // and, at the loop's second pass, back to its start.
        function test_runningCellInSight_data() {
            return [
                { tag: "F1 alone, grid of three rows", layout: "main", steps: 44 },
                { tag: "one-row line", layout: "func", steps: 16 }
            ];
        }

        function test_runningCellInSight(data) {
            openLevel("t-every-kind");
            codeLayout.state = data.layout;
            controller.tools = controller.tools.concat(["repeatLoop"]);
            Layout.settle(app);
            var l = codeLayout.mainQueue;
            tool("repeatLoop");
            var begin = l.codeView.itemAtIndex(0);
            click(Find.byName(begin, "topSquareArea"));
            var keypad = Find.byName(begin, "repeatsPopup");
            tryCompare(keypad, "opened", true);
            click(Find.byName(keypad.contentItem, "key2"));
            click(Find.byName(keypad.contentItem, "keyOk"));
            tryCompare(keypad, "visible", false);
            for (var i = 0; i < data.steps; ++i)
                tool(i % 2 ? "leftArrow" : "rightArrow");
            var view = l.codeView;
            var seen = [], hidden = [];
            function check() {
                var cell = view.currentItem;
                if (!controller.running || l.getIndex(loops.currentBlockId) === -1 || !cell)
                    return;
                seen.push(view.currentIndex);
                var inX = cell.x >= view.contentX - 0.5 && cell.x + view.cellWidth <= view.contentX + view.width + 0.5;
                var inY = cell.y >= view.contentY - 0.5 && cell.y + view.cellHeight <= view.contentY + view.height + 0.5;
                if (!inX || !inY)
                    hidden.push(view.currentIndex);
            }
            // Connected after the application's own handler, so it sees the view
            // once the application has moved it.
            loops.currentBlockIdChanged.connect(check);
            click(Find.byName(codeLayout, "playButton"));
            tryCompare(controller, "running", false, Waits.timeout);
            loops.currentBlockIdChanged.disconnect(check);
            compare(seen.length, 2 * data.steps);
            compare(seen[data.steps], 1, "back to the first step");
            compare(hidden, []);
        }

        // The window rectangle an item covers, its own scale included.
        function onWindow(item) {
            var a = item.mapToItem(null, 0, 0), b = item.mapToItem(null, item.width, item.height);
            return { left: a.x, top: a.y, right: b.x, bottom: b.y, middle: (a.x + b.x) / 2 };
        }

        function resize(width, height) {
            GameWindow.resize(testCase, window, width, height);
            compare(app.appScale, Math.round(height / 768 * 1024) / 1024);
        }

        // The keypad and the field chooser stand centred over their cell, and
        // the action choice over its button, at the gap they have at scale 1
        // (6 and 10 design points), whatever the window's size.
        function test_editorPopupsAboveTheirCell_data() {
            var rows = [];
            [[1024, 768], [1920, 1080], [1024, 600]].forEach(function (size) {
                ["keypad", "field chooser", "action choice"].forEach(function (popup) {
                    rows.push({ tag: size[0] + " x " + size[1] + ", " + popup, width: size[0], height: size[1],
                                popup: popup });
                });
            });
            return rows;
        }

        function test_editorPopupsAboveTheirCell(data) {
            resize(data.width, data.height);
            openLevel("t-every-kind");
            controller.tools = controller.tools.concat(["repeatLoop", "untilLoop"]);
            // Both rows: until then the two loop buttons stand on each other.
            Layout.settle(app);
            var popup, anchor, gap;
            if (data.popup === "action choice") {
                anchor = Find.byName(tools, "actionChoiceButton");
                click(anchor);
                popup = Find.byName(tools, "actionsPopup");
                gap = 10;
            } else {
                tool(data.popup === "keypad" ? "repeatLoop" : "untilLoop");
                anchor = mainCell(0);
                click(Find.byName(anchor, "topSquareArea"));
                popup = Find.byName(anchor, data.popup === "keypad" ? "repeatsPopup" : "breaksPopup");
                gap = 6;
            }
            tryCompare(popup, "opened", true);
            var shown = onWindow(popup.background), below = onWindow(anchor);
            var scale = app.appScale;
            fuzzyCompare(shown.right - shown.left, popup.width * scale, 1);
            fuzzyCompare(shown.middle, below.middle, 1);
            fuzzyCompare(below.top - shown.bottom, gap * scale, 1);
            popup.close();
            tryCompare(popup, "visible", false);
        }

        function cleanup() {
            if (window.width !== 1024 || window.height !== 768)
                resize(1024, 768);
        }

        // Board row 0: Start Empty Star Empty Wall Empty; row 1: the End
        // below the cell before the wall, the rest outside the board.
        function test_continuousArrows_data() {
            return [
                { tag: "walk to the wall, then down to the end", arrows: ["rightArrow", "downArrow"], win: true, at: 9 },
                { tag: "a walk stops before the wall", arrows: ["rightArrow"], message: "NIEPEŁNY KOD", at: 3 },
                { tag: "an arrow that cannot step", arrows: ["rightArrow", "rightArrow"], message: "BŁĘDNY KOD", at: 3 },
                { tag: "blocked at the start", arrows: ["upArrow"], message: "BŁĘDNY KOD", at: 0 },
                { tag: "out and back", arrows: ["rightArrow", "leftArrow"], message: "NIEPEŁNY KOD", at: 0 }
            ];
        }

        function test_continuousArrows(data) {
            openLevel("t-continuous-walk");
            verify(controller.continuousMove);
            for (var i = 0; i < data.arrows.length; ++i)
                tool(data.arrows[i]);
            var line = codeLayout.mainQueue;
            compare(Program.fromLine(line, loops), Program.fromRecords(loops, line.mainLoopId, line));
            var record = loops.getLoopById(line.codeModel.get(0).id);
            compare(record.type, "until_arrow");
            verify(record.isContinouse);
            compare(tasks.getTaskById(record.queue[0].id).exec !== undefined, true);
            click(Find.byName(codeLayout, "playButton"));
            tryCompare(controller, "running", false, Waits.timeout);
            compare(bot.index, data.at);
            if (data.win) {
                compare(courseView.state, "endLevel");
                compare(Find.byName(app, "boardBody") !== null, true);
            } else {
                tryCompare(errorPopup, "opened", true);
                compare(errorPopup.message, data.message);
                if (data.at >= 3)
                    compare(gridRender.model.get(2).value, 1);
                errorPopup.close();
                tryCompare(errorPopup, "visible", false);
                compare(gridRender.model.get(2).value, 0);
            }
        }

        // Replacing a walking arrow keeps the record and makes it walk the new way.
        function test_replaceAContinuousArrow() {
            openLevel("t-continuous-walk");
            tool("rightArrow");
            var line = codeLayout.mainQueue;
            var id = line.codeModel.get(0).id;
            mainCell(0).select();
            tool("downArrow");
            compare(line.codeModel.get(0).id, id);
            var record = loops.getLoopById(id);
            compare(record.type, "until_arrow");
            compare(record.icon, "qrc:/qml/images/icons/arrow-down.svg");
            click(Find.byName(codeLayout, "playButton"));
            tryCompare(errorPopup, "opened", true, Waits.timeout);
            compare(errorPopup.message, "BŁĘDNY KOD");
            errorPopup.close();
        }
    }
}
