import QtQuick 2.12
import QtTest 1.12
import "fixtures"
import "fixtures/Find.js" as Find
import "fixtures/Waits.js" as Waits
import "qrc:/qml/js/FieldsCreator.js" as FieldsCreator

// The cells: their looks by kind and size, and how they follow the records
// the bot rewrites.
Item {
    id: root
    width: 890
    height: 504

    Component {
        id: stageComponent
        BoardStage {}
    }

    TestCase {
        id: cellsTest
        name: "Cells"
        when: windowShown

        property var stage: null
        property var model: null

        function init() {
            stage = createTemporaryObject(stageComponent, root);
            model = stage.boardModel;
        }

        function cell(index) {
            return Find.byType(stage.gridRender, "QQuickRepeater").itemAt(index);
        }

        function kind(index) {
            return String(cell(index).item).split("_")[0];
        }

        // A cell that never had a picture has no Image at all.
        function picture(index) {
            var image = Find.byType(cell(index).item, "Picture");
            if (!image || !image.visible)
                return "";
            var source = String(image.source);
            return source.slice(source.lastIndexOf("/") + 1);
        }

        // The fill, which draws the frame itself, and above a picture the
        // frame drawn again, like the fill's own.
        function frames(index) {
            var background = Find.byType(cell(index).item, "Background");
            var image = Find.byType(background, "Picture");
            return image && image.visible ? [background, image.children[0]] : [background];
        }

        // Cells of one kind on boards with these cell sizes.
        function test_sizes_data() {
            return [
                { tag: "37", columns: 24, rows: 3, radius: 5, inner: 4, frame: 1, highlight: 1 },
                { tag: "38", columns: 23, rows: 3, radius: 6, inner: 5, frame: 1, highlight: 2 },
                { tag: "100", columns: 8, rows: 3, radius: 16, inner: 14, frame: 2, highlight: 2 }
            ];
        }

        function test_sizes(data) {
            stage.gridRender.model = null;
            for (var i = 0; i < data.columns * data.rows; ++i)
                model.append({ name: "Empty", type: "EMPTY", value: 1, interactWith: 0 });
            stage.gridRender.columns = data.columns;
            stage.gridRender.rows = data.rows;
            stage.gridRender.model = model;
            var field = cell(5).item;
            compare([field.radius, field.innerRadius, field.borderWidth], [data.radius, data.inner, data.frame]);
            var fill = frames(5)[0];
            compare([fill.radius, fill.border.width], [data.inner, data.frame]);
            compare(String(fill.color), "#a6c7dd");
            compare(String(fill.border.color), "#4072a5");
            cell(5).hovered = true;
            var counter = Find.byType(field, "Counter");
            compare([counter.radius, counter.border.width], [data.inner, data.highlight]);
        }

        // Every kind on t-every-kind, with its picture, fill, frame and stacking.
        function test_kinds_data() {
            return [
                { tag: "Empty", index: 18, picture: "", fill: "#a6c7dd", frame: true, z: 2 },
                { tag: "Start", index: 11, picture: "", fill: "#a6c7dd", frame: true, z: 2 },
                { tag: "End", index: 15, picture: "image-end.svg", fill: "#e6c200", frame: true, z: 5 },
                { tag: "CollectStar", index: 13, picture: "action-collect-star.svg", fill: "#a6c7dd", frame: true, z: 2 },
                { tag: "TurnOnBlob", index: 12, picture: "action-change-turn-off.svg", fill: "#a6c7dd", frame: true, z: 2 },
                { tag: "Repair", index: 14, picture: "action-change-machine-destroyed.svg", fill: "#a6c7dd", frame: true, z: 2 },
                { tag: "Trap", index: 26, picture: "death-trap.svg", fill: "#a6c7dd", frame: true, z: 5 },
                { tag: "TeleportFrom", index: 25, picture: "action-move-teleport-from.svg", fill: "#d4145a", frame: true, z: 2 },
                { tag: "TeleportTo", index: 37, picture: "image-teleport-to.svg", fill: "#d4145a", frame: true, z: 2 },
                { tag: "Wall", index: 17, picture: "obstacle-wall.svg", fill: "#a6c7dd", frame: true, z: 2 },
                { tag: "Destroy", index: 16, picture: "", fill: "#a6c7dd", frame: true, z: 2 },
                { tag: "Water", index: 22, picture: "", fill: "#00000000", frame: false, z: -1 },
                { tag: "Bridge", index: 23, picture: "action-overcome-bridge-vertical.svg", fill: "#00000000", frame: false, z: 1 },
                { tag: "Grass", index: 28, picture: "image-go-to.svg", fill: "#4a95b7", frame: true, z: 2 }
            ];
        }

        function test_kinds(data) {
            stage.load("t-every-kind");
            compare(kind(data.index), data.tag);
            compare(picture(data.index), data.picture);
            var layers = frames(data.index);
            compare(layers.length, data.picture ? 2 : 1);
            compare(String(layers[0].color), data.fill);
            for (var i = 0; i < layers.length; ++i) {
                compare(layers[i].border.width > 0, data.frame);
                compare([layers[i].radius, String(layers[i].border.color)],
                        [layers[0].radius, String(layers[0].border.color)]);
            }
            compare(cell(data.index).z, data.z);
        }

        function test_invisible() {
            stage.load("t-every-kind");
            compare(kind(0), "Invisible");
            verify(!cell(0).item.visible);
        }

        // Rewrites that keep the name change the picture without a reload.
        function test_valueChanges_data() {
            return [
                { tag: "star collected", index: 13, writes: { value: 1, image: "", type: "EMPTY" }, picture: "" },
                { tag: "switch turned on", index: 12, writes: { value: 1, image: "action-change-turn-on.svg" },
                  picture: "action-change-turn-on.svg" },
                { tag: "machine repaired", index: 14, writes: { value: 1, image: "action-change-machine-repaired.svg" },
                  picture: "action-change-machine-repaired.svg" }
            ];
        }

        function test_valueChanges(data) {
            stage.load("t-every-kind");
            var before = cell(data.index).item;
            for (var key in data.writes)
                model.setProperty(data.index, key, data.writes[key]);
            compare(cell(data.index).item, before);
            compare(picture(data.index), data.picture);
            // A refill brings the first look back.
            stage.load("t-every-kind");
            verify(picture(data.index) !== data.picture);
        }

        function test_bridging() {
            stage.load("t-bridge-chain");
            // Row 1: Bridge 10 -> Water 11 -> Water 12 -> 13; column 2: Bridge 18 -> Water 26 -> 34.
            compare(picture(10), "action-overcome-bridge-vertical.svg");
            compare(picture(18), "action-overcome-bridge.svg");
            compare(cell(11).z, -1);
            model.set(11, FieldsCreator.getBridgeField(12));
            compare(kind(11), "Bridge");
            compare(cell(11).z, 1);
            compare(picture(11), "action-overcome-bridge-vertical.svg");
            model.set(26, FieldsCreator.getBridgeField(34));
            compare(picture(26), "action-overcome-bridge.svg");
        }

        // The kinds' components outlive the board whose cells first used them.
        function test_kindsAfterBoardGone() {
            var other = createTemporaryObject(stageComponent, root);
            other.load("t-odd-records");
            other.destroy();
            wait(0);
            stage.load("t-odd-records");
            var before = cell(18).item;
            model.setProperty(18, "name", "Mud");
            verify(cell(18).item !== before);
            compare(kind(18), "Empty");
        }

        // Names without a component of their own show a plain cell, made anew
        // when the name changes to another such name.
        function test_unknownKinds() {
            stage.load("t-odd-records");
            compare([kind(16), kind(17), kind(18)], ["Empty", "Empty", "Empty"]);
            var before = cell(18).item;
            model.setProperty(18, "name", "Mud");
            verify(cell(18).item !== before);
            compare(kind(18), "Empty");
        }

        // A broken wall shows for 500 ms, then the cell becomes its new kind.
        function test_breaking() {
            stage.load("t-wall-chain");
            var wall = cell(13).item;
            model.set(13, FieldsCreator.getDestroyedWall(14));
            compare(cell(13).item, wall);
            verify(wall.destroyed);
            compare(picture(13), "obstacle-wall-destroyed.svg");
            wait(300);
            compare(kind(13), "Wall");
            tryVerify(function () { return kind(13) === "Destroyed"; }, Waits.timeout);
        }

        function test_refillWhileBreaking() {
            stage.load("t-wall-chain");
            model.set(13, FieldsCreator.getDestroyedWall(14));
            stage.load("t-wall-chain");
            var wall = cell(13).item;
            verify(!wall.destroyed);
            wait(700);
            compare(cell(13).item, wall);
            compare(kind(13), "Wall");
        }

        // The highlight covers the picture; a Water cell shows it too.
        function test_highlight() {
            stage.load("t-every-kind");
            cell(22).hovered = true;
            var counter = Find.byType(cell(22).item, "Counter");
            verify(counter.visible);
            compare(counter.parent, cell(22).item);
            compare(counter.z, 1);
            compare(String(counter.color), "#39b54a");
            compare(String(counter.border.color), "#009245");
            // The step count, in the application's font.
            cell(22).counter = 3;
            var number = Find.byType(counter, "QQuickText");
            compare([number.visible, number.text, number.font.family], [true, "3", "Luckiest Guy"]);
            cell(23).hovered = true;
            // Bridge: square corners, a thin border.
            var bridge = Find.byType(cell(23).item, "Counter");
            compare([bridge.radius, bridge.border.width], [0, 1]);
            // A reloaded cell keeps the highlight.
            model.set(22, FieldsCreator.getBridgeField(32));
            verify(Find.byType(cell(22).item, "Counter").visible);
            cell(22).hovered = false;
            verify(!Find.byType(cell(22).item, "Counter").visible);
        }
    }
}
