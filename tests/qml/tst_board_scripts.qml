import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/js/ModelCommon.js" as ModelCommon
import "qrc:/qml/js/FieldsCreator.js" as FieldsCreator

// The row and column arithmetic of the board and the records the bot writes.
TestCase {
    name: "BoardScripts"

    // A 10-wide row: Invisible, six playing fields with a gap at 5, Invisible.
    ListModel {
        id: row
        Component.onCompleted: {
            var kinds = ["Invisible", "Empty", "Water", "Wall", "Trap", "Invisible", "Empty", "Empty", "Empty", "Invisible",
                         "Empty", "Empty", "Empty", "Empty", "Empty", "Empty", "Empty", "Empty", "Empty", "Empty"];
            for (var i = 0; i < kinds.length; ++i)
                append({ name: kinds[i] });
        }
    }

    function test_lines_data() {
        return [
            { tag: "same row", a: 11, b: 18, row: true, column: false, delta: 0 },
            { tag: "row ends", a: 10, b: 9, row: false, column: false, delta: 1 },
            { tag: "same column", a: 3, b: 13, row: false, column: true, delta: 1 },
            { tag: "-1 lies in no column", a: -1, b: 9, row: false, column: false, delta: 1 },
            { tag: "one cell", a: 4, b: 4, row: true, column: true, delta: 0 }
        ];
    }

    function test_lines(data) {
        compare(ModelCommon.isInRow(data.a, data.b, 10), data.row);
        compare(ModelCommon.isInColumn(data.a, data.b, 10), data.column);
        compare(ModelCommon.rowDelta(data.a, data.b, 10), data.delta);
    }

    // Whether the bot's index lies on a two-cell selection (10 columns).
    function test_inRange_data() {
        return [
            { tag: "between the ends of a row", index: 14, start: 17, end: 11, inRange: true },
            { tag: "on an end", index: 11, start: 11, end: 17, inRange: true },
            { tag: "beyond the ends of a row", index: 18, start: 11, end: 17, inRange: false },
            { tag: "between the ends of a column", index: 21, start: 11, end: 31, inRange: true },
            { tag: "another column inside the column's range", index: 22, start: 11, end: 31, inRange: false },
            { tag: "another column, backwards", index: 15, start: 23, end: 3, inRange: false },
            { tag: "no selection, the bot not placed yet", index: -1, start: -1, end: -1, inRange: false }
        ];
    }

    function test_inRange(data) {
        compare(ModelCommon.isInRange(data.index, data.start, data.end, 10), data.inRange);
    }

    function test_runs_data() {
        return [
            { tag: "Water, Wall and Trap keep a run", a: 1, b: 4, row: true },
            { tag: "backwards", a: 4, b: 1, row: true },
            { tag: "an Invisible gap breaks it", a: 4, b: 6, row: false },
            { tag: "an Invisible end breaks it", a: 8, b: 9, row: false },
            { tag: "another row", a: 8, b: 11, row: false },
            { tag: "column", a: 13, b: 3, column: true },
            { tag: "column onto Invisible", a: 15, b: 5, column: false },
            { tag: "column off the model", a: 13, b: 23, column: false }
        ];
    }

    function test_runs(data) {
        if (data.row !== undefined)
            compare(ModelCommon.isRowContinues(data.a, data.b, row, 10), data.row);
        if (data.column !== undefined)
            compare(ModelCommon.isColumnContinues(data.a, data.b, row, 10), data.column);
    }

    function test_records() {
        var bridge = FieldsCreator.getBridgeField(21);
        compare(bridge, { name: "Bridge", type: "ACTION", actionType: "OVERCOME", icon: "action-build-bridge.svg",
                          image: "action-overcome-bridge.svg", extraImage: "", value: 1, interactWith: 21,
                          rectangle: "", dialog: "InteractWithFieldDialog.qml", additionalData: "" });
        var wall = FieldsCreator.getDestroyedWall(54);
        compare([wall.name, wall.type, wall.actionType, wall.image, wall.interactWith, Object.keys(wall).length],
                ["Destroyed", "ACTION", "OVERCOME", "", 54, 11]);
        // Every call makes a record of its own.
        bridge.interactWith = 3;
        compare(FieldsCreator.getBridgeField(21).interactWith, 21);
        verify(FieldsCreator.getDestroyedWall(54) !== wall);
    }
}
