import QtQuick 2.12
import QtTest 1.12
import "fixtures"
import "fixtures/Find.js" as Find
import "fixtures/Layout.js" as Layout
import "fixtures/Program.js" as Program
import "fixtures/Waits.js" as Waits

// The code cells, the code layout and the tool bar as the child sees them.
Item {
    id: root
    width: 1024
    height: 768

    EditorFixture {
        id: fx
        anchors.fill: parent
    }

    TestCase {
        name: "CodeCells"
        when: windowShown

        property var layout: fx.codeLayout
        property var f: fx.commands
        readonly property string green: "#31ba36"
        readonly property string pink: "#cc2e6a"
        readonly property string orange: "#e3a710"

        function init() {
            fx.controller.running = false;
            fx.controller.tools = ["upArrow", "downArrow", "leftArrow", "rightArrow", "repeatLoop", "untilLoop",
                                   "conditions", "functions"];
            fx.actionsModel.clear();
            fx.loops.loops = [];
            layout.reset();
            layout.state = "main";
        }

        function line() {
            return fx.controller.activeQueue;
        }

        function arrow() {
            f.move(fx.bot.moveUp, "qrc:/qml/images/icons/arrow-up.svg", fx.bot.getTopIndex);
        }

        function cell(i, queue) {
            var q = queue || line();
            q.codeView.forceLayout();
            var item = q.codeView.itemAtIndex(i);
            verify(item, "cell " + i);
            return item;
        }

        function part(i, name, queue) {
            return Find.byName(cell(i, queue), name);
        }

        function stripes(i, side) {
            var block = Find.byType(cell(i), "Block_QMLTYPE");
            var out = [];
            for (var k = 1; k <= 3; ++k) {
                var s = Find.byName(block, side + k);
                if (s.visible)
                    out.push(s.height + " " + String(s.color));
            }
            return out.join(", ");
        }

        // Clicked where it stands once laid out, as in the next frame.
        function click(item) {
            Layout.settleAround(item);
            mouseClick(item);
        }

        function centreX(item) {
            return item.mapToItem(root, item.width / 2, 0).x;
        }

        // Three loops deep with an arrow inside:
        // 0 [1  1 [2  2 [3  3 B  4 +3  5 ]3  6 +2  7 ]2  8 +1  9 ]1  10 $
        function buildNest() {
            f.addRepeatLoop();
            f.addRepeatLoop();
            f.addUntilLoop();
            arrow();
            compare(Program.shape(line()), "[[[B*+]+]+]$");
        }

        function test_nestingLevels() {
            buildNest();
            var status = [];
            for (var i = 0; i < 11; ++i)
                status.push(cell(i).status);
            compare(status, ["first", "second", "third", "third", "third", "third", "second", "second",
                             "first", "first", "main"]);
            compare(part(0, "bar").height, 50);
            compare(part(1, "bar").height, 45);
            compare(part(2, "bar").height, 40);
            compare(String(part(2, "bar").color), orange);
            // A block on level 3: 10 of level 3 over 5 of level 2 over 5 of level 1.
            compare(stripes(3, "left"), "5 " + green + ", 10 " + pink + ", 20 " + orange);
            compare(stripes(3, "right"), "5 " + green + ", 10 " + pink + ", 20 " + orange);
            // The level-3 begin bar stands on the stripes of levels 2 and 1.
            compare(stripes(2, "left"), "5 " + green + ", 10 " + pink + ", 20 " + pink);
            compare(stripes(2, "right"), stripes(3, "right"));
            compare(stripes(5, "right"), "5 " + green + ", 10 " + pink + ", 20 " + pink);
            compare(stripes(1, "left"), "5 " + green + ", 20 " + green);
            compare(stripes(0, "left"), "");
            compare(stripes(0, "right"), "20 " + green);
            compare(stripes(10, "left"), "");
        }

        function test_beginAndEndFaces() {
            f.addRepeatLoop();
            compare(part(0, "countText").text, "1");
            verify(part(0, "countCircle").visible);
            compare(String(part(2, "endPicture").source), "qrc:/qml/images/icons/loop-white-icon.svg");
            line().codeModel.setProperty(0, "repeats", 12);
            compare(part(0, "countText").text, "12");
            buildNestedKinds();
        }

        // An until loop and a condition: the empty check box by level, then the
        // chosen field's picture, the record's kind installed with it.
        function buildNestedKinds() {
            f.addUntilLoop();
            f.addCondition();
            // 0 [r  1 [u  2 <?  3 +  4 >  5 +u  6 ]u  7 +r  8 ]r  9 $
            compare(Program.shape(line()), "[[<*+>+]+]$");
            verify(!part(0, "checkBox").visible);
            var box1 = part(1, "checkBox"), box2 = part(2, "checkBox");
            verify(box1.visible && box2.visible);
            compare(String(box1.children[0].source), "qrc:/qml/images/icons/condition-loop-checkbox-red.svg");
            compare(String(box2.children[0].source), "qrc:/qml/images/icons/condition-loop-checkbox-orange.svg");
            compare(String(part(6, "endPicture").source), "qrc:/qml/images/icons/loop-until-white-icon.svg");
            compare(String(part(4, "endPicture").source), "qrc:/qml/images/icons/condition-question-mark.svg");
            var untilId = line().codeModel.get(1).id, conditionId = line().codeModel.get(2).id;
            part(1, "breaksPopup").setBreakField("End", "image-end.svg");
            part(2, "breaksPopup").setBreakField("Grass", "image-go-to.svg");
            compare(line().codeModel.get(1).breakField, "End");
            compare(String(part(1, "fieldPicture").source), "qrc:/qml/images/image-end.svg");
            verify(!part(1, "checkBox").visible);
            compare(fx.loops.getLoopById(untilId).type, "until");
            compare(fx.loops.getLoopById(conditionId).type, "condition");
            part(1, "breaksPopup").setBreakField("Grass", "image-go-to.svg");
            compare(String(part(1, "fieldPicture").source), "qrc:/qml/images/image-go-to.svg");
            // A count from the keypad makes the record a repeat loop of that count.
            var repeatId = line().codeModel.get(0).id;
            part(0, "repeatsPopup").setRepeats(7);
            compare(fx.loops.getLoopById(repeatId).repeats, 7);
            compare(part(0, "countText").text, "7");
        }

        function test_popupsOpenFromTheTopSquare_data() {
            return [
                { tag: "repeat", make: "addRepeatLoop", popup: "repeatsPopup" },
                { tag: "until", make: "addUntilLoop", popup: "breaksPopup", model: "breaksModel" },
                { tag: "condition", make: "addCondition", popup: "breaksPopup", model: "conditionsModel" }
            ];
        }

        function test_popupsOpenFromTheTopSquare(data) {
            f[data.make]();
            arrow();
            mouseClick(cell(0), 25, 55);
            var popup = part(0, data.popup);
            verify(!popup.visible);
            compare(line().currentBlockType.indexOf("Begin") > 0, true);
            cell(3).select();
            mouseClick(part(0, "topSquareArea"));
            tryCompare(popup, "opened", true);
            compare(line().codeView.currentIndex, 0);
            if (data.model)
                compare(popup.model, fx[data.model]);
            else
                compare(popup.repeatsText.text, "_");
            compare(popup.x, 25 - popup.width / 2);
            compare(popup.y, -(popup.height + 6));
            popup.close();
            tryCompare(popup, "visible", false);
        }

        function test_selectionAndShading() {
            buildNest();
            cell(0).select();
            var bordered = [];
            for (var i = 0; i < 11; ++i) {
                var square = part(i, "square");
                if (square.visible && square.border.width === 3)
                    bordered.push(i);
            }
            compare(bordered, [8]);
            // The band from the middle of the begin cell to the middle of the end cell.
            var left = [], right = [];
            for (i = 0; i < 11; ++i) {
                left.push(cell(i).isLeftHighlighted ? String(part(i, "leftShade").color) : "-");
                right.push(cell(i).isRightHighlighted ? String(part(i, "rightShade").color) : "-");
            }
            var g = "#008c4f", p = "#ba70ba", o = "#b07e00";
            compare(left, ["-", g, p, o, o, o, p, p, g, g, "-"]);
            compare(right, [g, p, o, o, o, p, p, g, g, "#00000000", "-"]);
            // A block selected shades nothing and borders itself.
            cell(3).select();
            compare(part(3, "square").border.width, 3);
            compare(part(4, "square").border.width, 0);
            for (i = 0; i < 11; ++i)
                verify(!cell(i).isLeftHighlighted && !cell(i).isRightHighlighted, "cell " + i);
            // The trailing add slot is "main" and borders itself when selected.
            cell(10).select();
            compare(cell(10).status, "main");
            compare(part(10, "square").border.width, 3);
        }

        function test_inactiveLineKeepsItsShading() {
            layout.state = "func";
            f.addRepeatLoop();
            arrow();
            cell(0).select();
            layout.func2Queue.active = true;
            verify(!layout.mainQueue.active);
            compare(part(2, "square", layout.mainQueue).border.width, 0);
            verify(cell(1, layout.mainQueue).isLeftHighlighted);
        }

        function test_rowEdgesAreCut() {
            for (var i = 0; i < 13; ++i)
                arrow();
            f.addRepeatLoop();
            arrow();
            // The loop's begin cell ends the first row; its arrow starts the second.
            compare(cell(13).column, 13);
            compare(cell(14).column, 0);
            cell(13).select();
            verify(!cell(13).isRightHighlighted);
            verify(!cell(14).isLeftHighlighted);
            verify(cell(14).isRightHighlighted);
            var block13 = Find.byType(cell(13), "Block_QMLTYPE"), block14 = Find.byType(cell(14), "Block_QMLTYPE");
            verify(block13.rightCut && !block13.leftCut);
            verify(block14.leftCut);
            compare(Find.byName(block14, "left1").x, 5);
            compare(Find.byName(block14, "left1").width, 20);
            layout.state = "func";
            verify(cell(13).isRightHighlighted);
            verify(cell(14).isLeftHighlighted);
            verify(!Find.byType(cell(14), "Block_QMLTYPE").leftCut);
        }

        function test_whileRunning() {
            layout.state = "func";
            f.addFunc(layout.func2LoopId);
            f.addRepeatLoop();
            arrow();
            cell(1).select();
            var callId = line().codeModel.get(0).id, blockId = line().codeModel.get(2).id;
            layout.func2Queue.active = true;
            arrow();
            var inF2 = layout.func2Queue.codeModel.get(0).id;
            layout.mainQueue.active = true;
            fx.controller.running = true;
            compare(part(3, "square").border.width, 0);
            verify(!cell(2).isLeftHighlighted);
            fx.loops.currentContainerId = callId;
            fx.loops.currentBlockId = inF2;
            compare(part(0, "square").border.width, 3);
            compare(part(0, "square", layout.func2Queue).border.width, 3);
            compare(part(2, "square").border.width, 0);
            fx.loops.currentBlockId = blockId;
            compare(part(2, "square").border.width, 3);
            // No click selects while it runs.
            mouseClick(cell(4));
            compare(line().currentBlockId, line().codeModel.get(1).id);
            fx.controller.running = false;
            compare(line().codeView.currentIndex, 5);
            compare(part(5, "square").border.width, 3);
        }

        function test_lineGrowth_data() {
            return [
                { tag: "new line", n: 0, state: "main", w: 50, h: 60 },
                { tag: "14 cells fill a row", n: 13, state: "main", w: 700, h: 60 },
                { tag: "the 15th starts a second row", n: 14, state: "main", w: 700, h: 120 },
                { tag: "42 cells fill three rows", n: 41, state: "main", w: 700, h: 180, vertical: false },
                { tag: "the 43rd scrolls", n: 42, state: "main", w: 700, h: 180, vertical: true },
                { tag: "14 in a row", n: 13, state: "func", w: 700, h: 60, horizontal: false },
                { tag: "the 15th scrolls sideways", n: 14, state: "func", w: 700, h: 60, horizontal: true }
            ];
        }

        function test_lineGrowth(data) {
            layout.state = data.state;
            for (var i = 0; i < data.n; ++i)
                arrow();
            var q = layout.mainQueue;
            compare(q.codeModel.count, data.n + 1);
            compare(q.width, data.w);
            compare(q.height, data.h);
            compare(q.verticalArrowsVisible, !!data.vertical);
            compare(q.horizontalArrowsVisible, !!data.horizontal);
            compare(Find.byName(layout, "upScrollButton").visible, !!data.vertical);
            compare(Find.byName(layout, "downScrollButton").visible, !!data.vertical);
            compare(Find.byName(layout, "leftScrollButton").visible, !!data.horizontal);
            compare(Find.byName(layout, "rightScrollButton").visible, !!data.horizontal);
            if (data.n === 14 && data.state === "main")
                compare(cell(14).y, 60);
            compare(centreX(q), 512);
        }

        function test_scrolling() {
            for (var i = 0; i < 60; ++i)
                arrow();
            var view = layout.mainQueue.codeView;
            view.contentY = 0;
            mouseClick(Find.byName(layout, "downScrollButton"));
            tryVerify(function () { return !view.flicking && view.contentY > 0; }, Waits.timeout);
            var down = view.contentY;
            mouseClick(Find.byName(layout, "upScrollButton"));
            tryVerify(function () { return !view.flicking && view.contentY < down; }, Waits.timeout);
        }

        // A refresh right after a line was laid out anew and drawn, while its
        // view still makes the cells beyond the shown ones in the idle time:
        // they go with the old cells, with no warning, and the line shows its
        // add slot alone.
        function test_resetWhileCellsAreMade() {
            for (var i = 0; i < 30; ++i)
                arrow();
            layout.state = "func";
            waitForItemPolished(line().codeView);
            layout.reset();
            layout.state = "main";
            compare(line().codeModel.get(0).type, "loopAdd");
            cell(0);
            wait(50);
            compare(line().codeView.count, 1);
        }

        function test_buttonsBesideAnEmptyLine() {
            var q = layout.mainQueue;
            var f1 = Find.byName(layout, "f1Button"), play = Find.byName(layout, "playButton");
            var cellLeft = q.mapToItem(root, 0, 0).x;
            compare(f1.mapToItem(root, f1.width, 0).x, cellLeft - 10);
            compare(play.mapToItem(root, 0, 0).x, cellLeft + 50 + 10);
            compare(cellLeft, 487);
            compare(q.mapToItem(layout, 0, q.height / 2).y, 107);
            compare(String(play.source), "qrc:/qml/images/icons/play.svg");
            verify(!Find.byName(layout, "f2Button").visible || !layout.func2Queue.parent.visible);
        }

        function test_functionRows() {
            layout.state = "func";
            var f2 = Find.byName(layout, "f2Button"), f1 = Find.byName(layout, "f1Button");
            compare(String(f1.source), "qrc:/qml/images/icons/f1-icon-active.svg");
            compare(String(f2.source), "qrc:/qml/images/icons/f2-icon-unactive.svg");
            compare(layout.mainQueue.state, "list");
            click(f2);
            compare(fx.controller.activeQueue, layout.func2Queue);
            compare(String(f2.source), "qrc:/qml/images/icons/f2-icon-active.svg");
            compare(String(f1.source), "qrc:/qml/images/icons/f1-icon-unactive.svg");
            click(f2);
            compare(fx.controller.activeQueue, layout.func2Queue);
            verify(layout.func2Queue.active && !layout.mainQueue.active && !layout.func3Queue.active);
            arrow();
            compare(Program.shape(layout.func2Queue), "B*$");
            compare(Program.shape(layout.mainQueue), "*$");
            // A click on a cell of an inactive line makes that line active.
            click(cell(0, layout.mainQueue));
            compare(fx.controller.activeQueue, layout.mainQueue);
            verify(!layout.func2Queue.active);
            layout.state = "main";
            compare(layout.mainQueue.state, "");
        }

        function groupsShown() {
            var names = ["actionChoiceButton", "actionGroup", "functionGroup", "arrowGroup", "loopGroup", "editGroup"];
            var shown = [];
            for (var i = 0; i < names.length; ++i) {
                if (Find.byName(fx.toolsBar, names[i]).visible)
                    shown.push(names[i]);
            }
            return shown;
        }

        function addKinds(n) {
            // The kinds' icons as the level files give them.
            var kinds = [["CHANGE", "TurnOnBlob", "action-change-turn-on-switch.svg"],
                         ["COLLECT", "CollectStar", "action-collect-star.svg"],
                         ["CHANGE", "Repair", "action-change-repair-screwdriver.svg"],
                         ["OVERCOME", "Destroy", "action-overcome-wall.svg"],
                         ["OVERCOME", "Bridge", "action-build-bridge.svg"]];
            for (var i = 0; i < n; ++i)
                fx.actionsModel.append({ actionType: kinds[i][0], name: kinds[i][1], icon: kinds[i][2], image: "" });
        }

        function test_toolBarGroups_data() {
            var arrows = ["upArrow", "downArrow", "leftArrow", "rightArrow"];
            return [
                { tag: "arrows only", tools: arrows, kinds: 0, groups: ["arrowGroup", "editGroup"] },
                { tag: "actions without action fields", tools: arrows.concat(["actions"]), kinds: 0,
                  groups: ["arrowGroup", "editGroup"] },
                { tag: "two action kinds", tools: arrows.concat(["actions"]), kinds: 2,
                  groups: ["actionGroup", "arrowGroup", "editGroup"] },
                { tag: "four action kinds", tools: arrows.concat(["actions"]), kinds: 4,
                  groups: ["actionGroup", "arrowGroup", "editGroup"] },
                { tag: "five action kinds", tools: arrows.concat(["actions"]), kinds: 5,
                  groups: ["actionChoiceButton", "arrowGroup", "editGroup"] },
                { tag: "kinds without the actions key", tools: arrows, kinds: 2, groups: ["arrowGroup", "editGroup"] },
                { tag: "conditions alone", tools: ["rightArrow", "conditions"], kinds: 0,
                  groups: ["arrowGroup", "loopGroup", "editGroup"], loops: ["conditions"] },
                { tag: "functions", tools: arrows.concat(["functions", "actions", "repeatLoop"]), kinds: 1,
                  groups: ["actionGroup", "functionGroup", "arrowGroup", "loopGroup", "editGroup"], loops: ["repeatLoop"] }
            ];
        }

        function test_toolBarGroups(data) {
            fx.controller.tools = data.tools;
            addKinds(data.kinds);
            compare(groupsShown(), data.groups);
            var row = Find.byName(fx.toolsBar, "editGroup").parent;
            Layout.settle(fx.toolsBar);
            // Centred, the shown groups 60 apart.
            compare(row.x + row.width / 2, 512);
            var shown = [];
            for (var i = 0; i < row.children.length; ++i) {
                if (row.children[i].visible)
                    shown.push(row.children[i]);
            }
            for (i = 1; i < shown.length; ++i)
                compare(shown[i].x - (shown[i - 1].x + shown[i - 1].width), 60);
            var arrowsShown = ["upArrow", "downArrow", "leftArrow", "rightArrow"].filter(function (name) {
                return Find.byName(fx.toolsBar, name).visible;
            });
            compare(arrowsShown, data.tools.filter(function (t) { return t.indexOf("Arrow") > 0; }));
            if (data.loops) {
                var loopsShown = ["repeatLoop", "untilLoop", "conditions"].filter(function (name) {
                    return Find.byName(fx.toolsBar, name).visible;
                });
                compare(loopsShown, data.loops);
            }
            if (data.kinds >= 1 && data.kinds <= 4 && data.tools.indexOf("actions") >= 0) {
                var first = Find.byName(fx.toolsBar, "action0");
                compare(String(first.source), "qrc:/qml/images/action-change-turn-on-switch.svg");
                if (data.kinds === 4)
                    compare(String(Find.byName(fx.toolsBar, "action3").source), "qrc:/qml/images/action-overcome-wall.svg");
            }
        }

        function test_actionButtonAddsItsPicture() {
            fx.controller.tools = ["rightArrow", "actions"];
            addKinds(2);
            var star = Find.byName(fx.toolsBar, "action1");
            click(star);
            var e = line().codeModel.get(0);
            compare(e.icon, String(star.source));
            var block = fx.loops.getLoopById(e.id);
            compare(fx.tasks.getTaskById(block.queue[0].id).exec.kind, "collect CollectStar");
        }

        function test_actionChoicePopup() {
            fx.controller.tools = ["rightArrow", "actions"];
            addKinds(5);
            var button = Find.byName(fx.toolsBar, "actionChoiceButton");
            click(button);
            var popup = Find.byName(fx.toolsBar, "actionsPopup");
            tryCompare(popup, "opened", true);
            var holder = popup.parent;
            compare(holder.width, 160);
            compare(holder.mapToItem(button, 0, holder.height).y, -10);
            compare(holder.mapToItem(button, holder.width / 2, 0).x, 20);
            var bridge = Find.byName(popup.contentItem, "choice4");
            click(bridge);
            tryCompare(popup, "visible", false);
            var e = line().codeModel.get(0);
            compare(e.icon, "qrc:/qml/images/action-build-bridge.svg");
            compare(fx.tasks.getTaskById(fx.loops.getLoopById(e.id).queue[0].id).exec.kind, "overcome Bridge");
        }

        function test_toolBarTakesNoClickWhileRunning() {
            fx.controller.running = true;
            fx.btnClickSound.plays = 0;
            click(Find.byName(fx.toolsBar, "upArrow"));
            click(Find.byName(fx.toolsBar, "basket"));
            compare(fx.btnClickSound.plays, 0);
            compare(line().codeModel.count, 1);
            fx.controller.running = false;
            click(Find.byName(fx.toolsBar, "upArrow"));
            compare(fx.btnClickSound.plays, 1);
            compare(line().codeModel.count, 2);
        }

        function test_editButtonFaces() {
            var names = ["addFieldLeft", "addFieldRight", "basket"];
            for (var i = 0; i < names.length; ++i) {
                var b = Find.byName(fx.toolsBar, names[i]);
                compare(String(b.color), "#00578f");
                compare(b.border.width, 2);
            }
            compare(String(Find.byName(fx.toolsBar, "upArrow").color), "#d1f4ff");
        }
    }
}
