import QtQuick 2.12
import QtTest 1.12
import "fixtures/Find.js" as Find
import "fixtures/GameWindow.js" as GameWindow

// Loading a level into the board model and the models derived from it, the
// board refill, and documents the board cannot be built from.
TestCase {
    id: testCase
    name: "LevelLoading"
    when: windowShown

    property var window: null
    property var app: null
    property var controller: null
    property var gridRender: null
    property var models: []

    function initTestCase() {
        window = GameWindow.open(testCase);
        app = window.contentItem.children[0];
        controller = Find.byName(app, "controller");
        gridRender = Find.byName(app, "gridRender");
        verify(controller && gridRender);
        // boardModel, actionsModel, breaksModel, conditionsModel, in their order in the App.
        for (var i = 0; i < app.data.length; ++i) {
            if (String(app.data[i]).indexOf("QQmlListModel") === 0)
                models.push(app.data[i]);
        }
        compare(models.length, 4);
    }

    function cleanupTestCase() {
        GameWindow.close(testCase, testCase);
    }

    // Loads a board through the catalogue entry of the first level.
    function load(json) {
        Find.byType(window, "FullSectionsModel").get(0).levels.setProperty(0, "json", json);
        controller.initSection(0);
        controller.initLevel(0);
        controller.initBoard();
    }

    function names(listModel) {
        var out = [];
        for (var i = 0; i < listModel.count; ++i)
            out.push(listModel.get(i).name);
        return out;
    }

    function entries(listModel) {
        var out = [];
        for (var i = 0; i < listModel.count; ++i)
            out.push(JSON.parse(JSON.stringify(listModel.get(i))));
        return out;
    }

    function test_derivedModels_data() {
        return [
            { tag: "every kind once", json: "t-every-kind", continuous: false,
              actions: ["TurnOnBlob", "CollectStar", "Repair", "Destroy", "Bridge"],
              breaks: ["TurnOnBlob", "CollectStar", "Repair", "End", "Bridge", "TeleportFrom", "Grass"],
              conditions: ["TurnOnBlob", "CollectStar", "Repair", "Bridge", "Grass"] },
            { tag: "no action field", json: "1", continuous: false,
              actions: [], breaks: ["End"], conditions: [] },
            { tag: "Destroy is an action only", json: "10", continuous: false,
              actions: ["Destroy"], breaks: ["End"], conditions: [] },
            { tag: "Bridge", json: "11", continuous: false,
              actions: ["Bridge"], breaks: ["Bridge", "End"], conditions: ["Bridge"] },
            { tag: "many of a kind, first one kept", json: "t-largest", continuous: false,
              actions: ["CollectStar", "TurnOnBlob", "Repair", "Destroy", "Bridge"],
              breaks: ["CollectStar", "TurnOnBlob", "Repair", "Grass", "TeleportFrom", "Bridge", "End"],
              conditions: ["CollectStar", "TurnOnBlob", "Repair", "Grass", "Bridge"] },
            { tag: "continuous mode leaves stars out", json: "t-continuous", continuous: true,
              actions: [], breaks: ["Grass", "End"], conditions: ["Grass"] }
        ];
    }

    function test_derivedModels(data) {
        load(data.json);
        compare(controller.continuousMove, data.continuous);
        compare(names(models[1]), data.actions);
        compare(names(models[2]), data.breaks);
        compare(names(models[3]), data.conditions);
        // Each entry is its kind's first record, whole.
        var doc = controller.board;
        var first = doc.fields.filter(function (f) { return f.name === data.breaks[0]; })[0];
        compare(entries(models[2])[0], first);
    }

    function test_boardFromFile_data() {
        return [
            { tag: "level 10", json: "10", columns: 8, rows: 3, start: 9,
              tools: ["upArrow", "downArrow", "leftArrow", "rightArrow", "actions"] },
            { tag: "level 11", json: "11", columns: 8, rows: 5, start: 17,
              tools: ["upArrow", "downArrow", "leftArrow", "rightArrow", "actions"] },
            { tag: "largest board", json: "t-largest", columns: 23, rows: 14, start: 24,
              tools: ["upArrow", "downArrow", "leftArrow", "rightArrow", "repeatLoop", "conditions", "actions"] }
        ];
    }

    function test_boardFromFile(data) {
        load(data.json);
        var doc = window.read("levels/" + data.json + ".json");
        compare(entries(models[0]), doc.fields);
        compare(controller.tools, data.tools);
        compare(gridRender.columns, data.columns);
        compare(gridRender.rows, data.rows);
        compare(gridRender.model, models[0]);
        compare(gridRender.startIndex, data.start);
    }

    // Key order, layout and a missing continuousMove make no difference.
    function test_compactFile() {
        load("t-every-kind");
        var pretty = entries(models[0]);
        var derived = [names(models[1]), names(models[2]), names(models[3])];
        controller.continuousMove = true;
        load("t-compact");
        compare(entries(models[0]), pretty);
        compare([names(models[1]), names(models[2]), names(models[3])], derived);
        compare(controller.continuousMove, false);
    }

    // Whatever cannot be built into a board is treated like an unreadable
    // file: the loaded board stays as the bot left it, with its models.
    function test_unusableDocument_data() {
        return [
            { tag: "no such file", json: "0" },
            { tag: "empty file", json: "t-empty" },
            { tag: "not JSON", json: "t-not-json" },
            { tag: "no fields", json: "t-no-fields" },
            { tag: "fields not an array", json: "t-fields-object" },
            { tag: "fewer fields than the size", json: "t-short-fields" },
            { tag: "no tools", json: "t-no-tools" },
            { tag: "no size", json: "t-zero-columns" },
            { tag: "no start", json: "t-no-start" },
            { tag: "two starts", json: "t-two-starts" },
            { tag: "no end", json: "t-no-end" }
        ];
    }

    function test_unusableDocument(data) {
        load("t-every-kind");
        models[0].setProperty(13, "value", 1);
        var before = [entries(models[0]), entries(models[1]), entries(models[2]), entries(models[3])];
        var tools = controller.tools;
        load(data.json);
        compare(controller.board, false);
        compare([entries(models[0]), entries(models[1]), entries(models[2]), entries(models[3])], before);
        compare(controller.tools, tools);
        compare(gridRender.columns, 10);
        compare(gridRender.model, models[0]);
        compare(gridRender.startIndex, 11);
        // With no document a reset only re-attaches the board.
        controller.resetBoard();
        compare(entries(models[0]), before[0]);
    }

    function test_positionOutsideTheCatalogue() {
        load("1");
        controller.initLevel(40);
        controller.initBoard();
        compare(controller.board, false);
        compare(models[0].count, 24);
        controller.initSection(9);
        controller.initBoard();
        compare(controller.board, false);
        compare(models[0].count, 24);
    }

    // Keys that are missing or of another type get a default, so every role
    // keeps one type; an unknown kind draws a plain cell.
    function test_oddRecords() {
        load("t-odd-records");
        verify(controller.board);
        var only = models[0].get(16);
        compare([only.name, only.type, only.actionType, only.image, only.value, only.interactWith],
                ["Empty", "", "", "", 1, 0]);
        var nameless = models[0].get(17);
        compare([nameless.name, nameless.type, nameless.value], ["", "END", 1]);
        compare(models[0].get(18).name, "Lava");
        compare(models[0].get(12).interactWith, 999);
        var repeater = Find.byType(gridRender, "QQuickRepeater");
        compare(repeater.count, 30);
        verify(String(repeater.itemAt(18).item).indexOf("Empty") === 0);
        verify(String(repeater.itemAt(17).item).indexOf("Empty") === 0);
    }

    // The bot's changes are undone from the document, which nothing changes.
    function test_resetBoard() {
        load("t-bridge-chain");
        var file = entries(models[0]);
        models[0].set(11, { name: "Bridge", type: "ACTION", value: 1, interactWith: 12 });
        models[0].setProperty(9, "value", 0);
        load("t-wall-chain");
        var walls = entries(models[0]);
        models[0].set(13, { name: "Destroyed", type: "ACTION", interactWith: 14 });
        controller.resetBoard();
        compare(entries(models[0]), walls);
        compare(controller.board.fields[13].name, "Wall");
        load("t-bridge-chain");
        compare(entries(models[0]), file);
    }

    function test_refillMakesNewCells() {
        load("1");
        var repeater = Find.byType(gridRender, "QQuickRepeater");
        var cell = repeater.itemAt(10);
        var starts = 0;
        gridRender.startIndexChanged.connect(function () { ++starts; });
        controller.resetBoard();
        verify(repeater.itemAt(10) !== cell);
        compare(repeater.count, 24);
        // The same start: no change is signalled.
        compare(starts, 0);
        compare(gridRender.startIndex, 9);
    }

    function test_elementExists() {
        load("t-every-kind");
        verify(controller.elementExists(models[1], "name", "Bridge"));
        verify(!controller.elementExists(models[1], "name", "bridge"));
        verify(!controller.elementExists(models[1], "value", "0"));
        verify(controller.elementExists(models[1], "value", 0));
        verify(!controller.elementExists(models[1], "nothing", "Bridge"));
    }
}
