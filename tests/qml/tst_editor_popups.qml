import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/Popups" as Popups
import "qrc:/qml/Queue" as Queue
import "fixtures/Find.js" as Find
import "fixtures/Layout.js" as Layout

// The keypad, the field chooser, the action choice and the nesting bars, in a
// stand-in for the ids the components reach by name.
Item {
    id: root
    width: 800
    height: 600

    property var sent: []

    QtObject {
        id: btnClickSound
        property int plays: 0
        function stop() {}
        function play() { ++plays; }
    }

    QtObject {
        id: controller
        function resetSelection() {}
    }

    FontLoader {
        id: luckiestGuy
        source: "qrc:/qml/fonts/Luckiest_Guy/LuckiestGuy-Regular.ttf"
    }

    Item {
        id: _app
        property real appScale: 1
    }

    ListModel { id: actionsModel }
    ListModel { id: fieldsModel }
    ListModel { id: emptyModel }

    Popups.RepeatsPopup {
        id: keypad
        onSetRepeats: root.sent.push(repeats)
    }

    Popups.BreaksPopup {
        id: chooser
        onSetBreakField: root.sent.push([name, icon])
    }

    Popups.ActionsPopup {
        id: actions
        onAddAction: root.sent.push([actionType, name, source])
    }

    Item {
        id: cell
        width: 50
        height: 60
        Queue.Block { id: block }
    }

    function field(name, image) {
        return { name: name, image: image, icon: image, actionType: "" };
    }

    TestCase {
        name: "EditorPopups"
        when: windowShown

        function init() {
            root.sent = [];
        }

        function cleanup() {
            keypad.close();
            chooser.close();
            actions.close();
            tryCompare(keypad, "visible", false);
            tryCompare(chooser, "visible", false);
            tryCompare(actions, "visible", false);
        }

        function press(popup, name) {
            var key = Find.byName(popup.contentItem, name);
            verify(key, name);
            Layout.settle(popup.contentItem);
            mouseClick(key);
        }

        function openKeypad(repeats) {
            keypad.customOpen(repeats);
            tryCompare(keypad, "opened", true);
        }

        function test_keypad_data() {
            return [
                { tag: "opened on 7 shows _, OK sends 0", keys: [], display: "_", sent: [0] },
                { tag: "12, a third digit changes nothing", keys: ["1", "2", "3"], display: "12", sent: [12] },
                { tag: "delete on 12", keys: ["1", "2", "Delete"], display: "1_", sent: [1] },
                { tag: "delete twice", keys: ["1", "2", "Delete", "Delete"], display: "_", sent: [0] },
                { tag: "delete on _", keys: ["1", "2", "Delete", "Delete", "Delete"], display: "_", sent: [0] },
                { tag: "leading zero", keys: ["0", "5"], display: "05", sent: [5] },
                { tag: "00", keys: ["0", "0"], display: "00", sent: [0] },
                { tag: "one digit", keys: ["3"], display: "3_", sent: [3] },
                { tag: "99", keys: ["9", "9"], display: "99", sent: [99] },
                { tag: "digit after delete", keys: ["4", "2", "Delete", "7"], display: "47", sent: [47] }
            ];
        }

        function test_keypad(data) {
            openKeypad(7);
            compare(keypad.repeatsText.text, "_");
            for (var i = 0; i < data.keys.length; ++i)
                press(keypad, "key" + data.keys[i]);
            compare(keypad.repeatsText.text, data.display);
            compare(root.sent, []);
            press(keypad, "keyOk");
            compare(root.sent, data.sent);
            tryCompare(keypad, "visible", false);
        }

        function test_keypadStartsAgainOnEveryOpen() {
            openKeypad(1);
            press(keypad, "key4");
            keypad.close();
            tryCompare(keypad, "visible", false);
            openKeypad(4);
            compare(keypad.repeatsText.text, "_");
        }

        // Escape itself is the popup base's; here the window may not hold the
        // focus, as other test windows share the X server.
        function test_keypadClosedWithoutChoiceSendsNothing_data() {
            return [{ tag: "close", outside: false }, { tag: "press outside", outside: true }];
        }

        function test_keypadClosedWithoutChoiceSendsNothing(data) {
            openKeypad(3);
            press(keypad, "key5");
            if (data.outside)
                mouseClick(root, 790, 590);
            else
                keypad.close();
            tryCompare(keypad, "visible", false);
            compare(root.sent, []);
        }

        function test_keypadLayout() {
            openKeypad(0);
            compare(keypad.width, 160);
            compare(keypad.height, 250);
            var one = Find.byName(keypad.contentItem, "key1");
            var ok = Find.byName(keypad.contentItem, "keyOk");
            var p = one.mapToItem(keypad.contentItem, 0, 0);
            compare(p.x, 10);
            compare(p.y, 50);
            var q = ok.mapToItem(keypad.contentItem, 0, 0);
            compare(q.x, 110);
            compare(q.y, 200);
            compare(String(ok.color), "#e6c200");
            compare(keypad.repeatsText.font.pixelSize, 25);
            btnClickSound.plays = 0;
            press(keypad, "key1");
            compare(btnClickSound.plays, 1);
        }

        function test_chooserSize_data() {
            return [
                { tag: "none", n: 0, w: 20, h: 20 },
                { tag: "one", n: 1, w: 60, h: 60 },
                { tag: "three", n: 3, w: 160, h: 60 },
                { tag: "four", n: 4, w: 160, h: 110 },
                { tag: "six", n: 6, w: 160, h: 110 }
            ];
        }

        function test_chooserSize(data) {
            fieldsModel.clear();
            for (var i = 0; i < data.n; ++i)
                fieldsModel.append(field("Kind" + i, "icons/play.svg"));
            chooser.customOpen(fieldsModel);
            tryCompare(chooser, "opened", true);
            compare(chooser.width, data.w);
            compare(chooser.height, data.h);
            if (data.n === 6) {
                var last = Find.byName(chooser.contentItem, "choice5");
                Layout.settle(chooser.contentItem);
                var p = last.mapToItem(chooser.contentItem, 0, 0);
                compare([p.x, p.y], [110, 60]);
            }
        }

        function test_chooserFaces() {
            fieldsModel.clear();
            var names = ["CollectStar", "Grass", "End", "TeleportFrom", ""];
            var faces = ["#a6c7dd", "#4a95b7", "#e6c200", "#d4145a", "#a6c7dd"];
            for (var i = 0; i < names.length; ++i)
                fieldsModel.append(field(names[i], i < 4 ? "icons/" + ["loop", "play", "stop", "f1-icon-active"][i] + ".svg" : ""));
            chooser.customOpen(fieldsModel);
            tryCompare(chooser, "opened", true);
            for (i = 0; i < names.length; ++i) {
                var button = Find.byName(chooser.contentItem, "choice" + i);
                compare(String(button.color), faces[i], names[i]);
                compare(String(button.source), i < 4 ? "qrc:/qml/images/icons/" + ["loop", "play", "stop", "f1-icon-active"][i] + ".svg" : "", names[i]);
            }
        }

        function test_chooserPicks() {
            fieldsModel.clear();
            fieldsModel.append(field("Repair", "icons/loop.svg"));
            fieldsModel.append(field("End", "icons/play.svg"));
            chooser.customOpen(fieldsModel);
            tryCompare(chooser, "opened", true);
            press(chooser, "choice1");
            compare(root.sent, [["End", "icons/play.svg"]]);
            tryCompare(chooser, "visible", false);
            chooser.customOpen(emptyModel);
            tryCompare(chooser, "opened", true);
            compare(chooser.width, 20);
            compare(Find.byName(chooser.contentItem, "choice0"), null);
        }

        function test_actionChoice() {
            actionsModel.clear();
            var kinds = [["CHANGE", "TurnOnBlob"], ["COLLECT", "CollectStar"], ["CHANGE", "Repair"],
                         ["OVERCOME", "Destroy"], ["OVERCOME", "Bridge"]];
            for (var i = 0; i < kinds.length; ++i)
                actionsModel.append({ name: kinds[i][1], actionType: kinds[i][0],
                                      icon: "icons/arrow-" + ["up", "down", "left", "right", "up"][i] + ".svg", image: "" });
            actions.open();
            tryCompare(actions, "opened", true);
            compare(actions.width, 160);
            compare(actions.height, 110);
            var button = Find.byName(actions.contentItem, "choice3");
            compare(String(button.color), "#d1f4ff");
            press(actions, "choice3");
            compare(root.sent, [["OVERCOME", "Destroy", "qrc:/qml/images/icons/arrow-right.svg"]]);
            tryCompare(actions, "visible", false);
        }

        function stripes(side) {
            var out = [];
            for (var k = 1; k <= 3; ++k) {
                var s = Find.byName(block, side + k);
                if (s.visible)
                    out.push([s.y, s.height, String(s.color), s.x, s.width]);
            }
            // Bottom-up as seen: sort by height, the shortest drawn on top.
            return out;
        }

        readonly property string green: "#31ba36"
        readonly property string pink: "#cc2e6a"
        readonly property string orange: "#e3a710"

        function test_nestingBars_data() {
            return [
                { tag: "main", status: "main", flags: [true, true, true], colors: [green, pink, orange], left: [] },
                { tag: "first", status: "first", flags: [true, false, false], colors: [green, "transparent", "transparent"],
                  left: [[40, 20, green, 0, 25]] },
                { tag: "second", status: "second", flags: [true, true, false], colors: [green, pink, "transparent"],
                  left: [[55, 5, green, 0, 25], [40, 20, pink, 0, 25]] },
                { tag: "third", status: "third", flags: [true, true, true], colors: [green, pink, orange],
                  left: [[55, 5, green, 0, 25], [50, 10, pink, 0, 25], [40, 20, orange, 0, 25]] },
                { tag: "third begin bar side", status: "third", flags: [true, true, true], colors: [green, pink, pink],
                  left: [[55, 5, green, 0, 25], [50, 10, pink, 0, 25], [40, 20, pink, 0, 25]] },
                { tag: "cut", status: "first", cut: true, flags: [true, false, false], colors: [green, "transparent", "transparent"],
                  left: [[40, 20, green, 5, 20]] }
            ];
        }

        function test_nestingBars(data) {
            block.status = data.status;
            block.leftCut = !!data.cut;
            block.rightCut = false;
            block.leftFirstConnection = data.flags[0];
            block.leftSecondConnection = data.flags[1];
            block.leftThirdConnection = data.flags[2];
            block.leftFirstColor = data.colors[0];
            block.leftSecondColor = data.colors[1];
            block.leftThirdColor = data.colors[2];
            compare(stripes("left"), data.left);
            compare(stripes("right"), []);
            // The shorter stripes of the outer levels lie over the inner one.
            var s1 = Find.byName(block, "left1"), s3 = Find.byName(block, "left3");
            verify(s1.z > s3.z);
            block.rightFirstConnection = true;
            block.rightFirstColor = green;
            if (data.status !== "main") {
                var r = Find.byName(block, "right1");
                compare(r.x, 25);
                compare(r.width, 25);
                verify(r.visible);
            }
            block.rightFirstConnection = false;
        }
    }
}
