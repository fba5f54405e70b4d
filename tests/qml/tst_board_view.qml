import QtQuick 2.12
import QtTest 1.12
import "fixtures"
import "fixtures/Find.js" as Find
import "fixtures/GameWindow.js" as GameWindow
import "fixtures/Waits.js" as Waits

// The board's geometry, placing an object on a cell, and the two-click
// measuring selection with its highlight and count.
Item {
    id: root
    width: 890
    height: 504

    Component {
        id: stageComponent
        BoardStage {}
    }

    TestCase {
        id: viewTest
        name: "BoardView"
        when: windowShown

        property var stage: null
        property var gridRender: null

        function init() {
            stage = createTemporaryObject(stageComponent, root);
            gridRender = stage.gridRender;
        }

        function load(json) {
            stage.load(json);
            // Laid out as the first frame would.
            grid().forceLayout();
        }

        function grid() {
            return Find.byType(gridRender, "QQuickGrid");
        }

        function cell(index) {
            return Find.byType(gridRender, "QQuickRepeater").itemAt(index);
        }

        function plain(columns, rows) {
            gridRender.model = null;
            stage.boardModel.clear();
            for (var i = 0; i < columns * rows; ++i)
                stage.boardModel.append({ name: "Empty", type: i === 0 ? "START" : "EMPTY", value: 1, interactWith: 0 });
            gridRender.columns = columns;
            gridRender.rows = rows;
            gridRender.model = stage.boardModel;
            grid().forceLayout();
        }

        function click(index) {
            var c = cell(index);
            mouseClick(gridRender, grid().x + c.x + c.width / 2, grid().y + c.y + c.height / 2);
        }

        function hovered() {
            var out = [];
            for (var i = 0; i < stage.boardModel.count; ++i) {
                if (cell(i).hovered)
                    out.push(i);
            }
            return out;
        }

        function counters() {
            var out = {};
            for (var i = 0; i < stage.boardModel.count; ++i) {
                if (cell(i).counter !== -1)
                    out[i] = cell(i).counter;
            }
            return out;
        }

        function test_geometry_data() {
            return [
                { tag: "8x3", columns: 8, rows: 3, size: 100, border: 2, w: 786, h: 296 },
                { tag: "9x3", columns: 9, rows: 3, size: 98, border: 2, w: 866, h: 290 },
                { tag: "11x3", columns: 11, rows: 3, size: 80, border: 2, w: 860, h: 236 },
                { tag: "12x3", columns: 12, rows: 3, size: 74, border: 1, w: 877, h: 220 },
                { tag: "10x10", columns: 10, rows: 10, size: 50, border: 1, w: 491, h: 491 },
                { tag: "24x3", columns: 24, rows: 3, size: 37, border: 1, w: 865, h: 109 },
                { tag: "15x15", columns: 15, rows: 15, size: 33, border: 1, w: 481, h: 481 },
                { tag: "23x14", columns: 23, rows: 14, size: 36, border: 1, w: 806, h: 491 }
            ];
        }

        function test_geometry(data) {
            plain(data.columns, data.rows);
            compare(gridRender.cellSize, data.size);
            compare(gridRender.borderWidth, data.border);
            compare([grid().width, grid().height], [data.w, data.h]);
            // Centred in the board area.
            fuzzyCompare(grid().x, (890 - data.w) / 2, 0.5);
            fuzzyCompare(grid().y, (504 - data.h) / 2, 0.5);
            var last = data.columns * data.rows - 1;
            compare([cell(last).x, cell(last).y],
                    [(data.columns - 1) * (data.size - data.border), (data.rows - 1) * (data.size - data.border)]);
            compare(cell(last).borderWidth, data.border);
        }

        function test_moveObjectToIndex_data() {
            return [
                { tag: "before the first cell", index: -1, ok: false },
                { tag: "past the last cell", index: 30, ok: false },
                { tag: "onto a Wall", index: 13, ok: false },
                { tag: "onto an Invisible cell", index: 0, ok: true },
                { tag: "onto the last cell", index: 29, ok: true }
            ];
        }

        function test_moveObjectToIndex(data) {
            load("t-wall-chain");
            var bot = stage.bot;
            var at = [bot.x, bot.y];
            compare(gridRender.moveObjectToIndex(bot, data.index), data.ok);
            var c = cell(data.index);
            var to = data.ok ? [c.x + (c.width - bot.width) / 2, c.y + (c.height - bot.height) / 2] : at;
            tryVerify(function () { return bot.x === to[0] && bot.y === to[1]; }, Waits.timeout);
        }

        function test_noCells() {
            verify(!gridRender.moveObjectToIndex(stage.bot, 0));
            compare(gridRender.startIndex, -1);
        }

        // Clicks on a 10-wide board (t-every-kind: row 1 is 11-18, row 2 is
        // 21-28 with Water at 22 and a Trap at 26, row 3 is 31-38).
        function test_selection_data() {
            return [
                { tag: "two neighbours", clicks: [11, 12], hovered: [11, 12], counters: { 12: 1 } },
                { tag: "backwards along a row", clicks: [17, 14], hovered: [14, 15, 16, 17], counters: { 14: 3 } },
                { tag: "down a column", clicks: [11, 31], hovered: [11, 21, 31], counters: { 31: 2 } },
                { tag: "Water and Trap keep the run", clicks: [21, 27], hovered: [21, 22, 23, 24, 25, 26, 27], counters: { 27: 6 } },
                { tag: "first end alone", clicks: [15], hovered: [15], counters: {} },
                { tag: "first end again", clicks: [15, 15], hovered: [], counters: {} },
                { tag: "third click starts again", clicks: [11, 13, 16], hovered: [16], counters: {} },
                { tag: "third click on an end", clicks: [11, 13, 13], hovered: [13], counters: {} },
                { tag: "another row and column", clicks: [11, 23], hovered: [23], counters: {} },
                { tag: "Invisible empties it", clicks: [11, 13, 0], hovered: [], counters: {} },
                { tag: "Invisible as a second click", clicks: [11, 19], hovered: [], counters: {} }
            ];
        }

        function test_selection(data) {
            load("t-every-kind");
            for (var i = 0; i < data.clicks.length; ++i)
                click(data.clicks[i]);
            compare(hovered(), data.hovered);
            compare(counters(), data.counters);
        }

        // A click that starts a new selection changes the highlight and the
        // count of those cells only whose state changes, each once: no cell
        // passes through a selection made of the new first end and the old
        // second one.
        function test_newSelectionChangesOnlyItsCells_data() {
            function off(list) { return list.map(function (i) { return [i, false]; }); }
            return [
                { tag: "a range, then a cell below it", ends: [21, 28], click: 32,
                  hovered: off([21, 22, 23, 24, 25, 26, 27, 28]).concat([[32, true]]) },
                { tag: "a column, then a cell beside it", ends: [12, 32], click: 38,
                  hovered: off([12, 22, 32]).concat([[38, true]]) },
                { tag: "a range, then a cell further along its row", ends: [21, 25], click: 27,
                  hovered: off([21, 22, 23, 24, 25]).concat([[27, true]]) },
                { tag: "a column, then a cell in its first end's row", ends: [12, 32], click: 18,
                  hovered: off([12, 22, 32]).concat([[18, true]]) },
                { tag: "a range, then its second end", ends: [21, 28], click: 28,
                  hovered: off([21, 22, 23, 24, 25, 26, 27]) },
                { tag: "a column, then its second end", ends: [12, 32], click: 32, hovered: off([12, 22]) }
            ];
        }

        function test_newSelectionChangesOnlyItsCells(data) {
            load("t-every-kind");
            click(data.ends[0]);
            click(data.ends[1]);
            var hoveredChanges = [];
            var counterChanges = [];
            var watch = function (i) {
                var c = cell(i);
                c.hoveredChanged.connect(function () { hoveredChanges.push([i, c.hovered]); });
                c.counterChanged.connect(function () { counterChanges.push([i, c.counter]); });
            };
            for (var i = 0; i < stage.boardModel.count; ++i)
                watch(i);
            click(data.click);
            var byIndex = function (a, b) { return a[0] - b[0]; };
            compare(hoveredChanges.sort(byIndex), data.hovered.sort(byIndex));
            compare(counterChanges, [[data.ends[1], -1]]);
        }

        function test_gapInARow() {
            load("t-15x15");
            // Row 3: a playing field at 46, Invisible at 47, a Trap at 48.
            click(46);
            click(48);
            compare(hovered(), [48]);
            compare(gridRender.selectedStartIndex, 48);
            compare(gridRender.selectedEndIndex, -1);
        }

        // Column mode lights only the column, not the rows between.
        function test_columnOnly() {
            load("t-15x15");
            click(61);
            click(16);
            compare(hovered(), [16, 31, 46, 61]);
            compare(counters(), { 16: 3 });
        }

        // Neighbours overlap by the frame's width; a click on a shared frame
        // belongs to the cell with the higher index (t-every-kind: 89-point
        // cells, frames 2 wide).
        function test_sharedFrame_data() {
            return [
                { tag: "between row neighbours", low: 12, high: 13, left: true, top: false },
                { tag: "between column neighbours", low: 12, high: 22, left: false, top: true },
                { tag: "the corner of four cells", low: 12, high: 23, left: true, top: true }
            ];
        }

        function test_sharedFrame(data) {
            load("t-every-kind");
            var high = cell(data.high), low = cell(data.low);
            var x = data.left ? high.x + gridRender.borderWidth / 2 : high.x + high.width / 2;
            var y = data.top ? high.y + gridRender.borderWidth / 2 : high.y + high.height / 2;
            // The point lies on the lower cell too.
            verify(x < low.x + low.width && y < low.y + low.height);
            mouseClick(gridRender, grid().x + x, grid().y + y);
            compare(gridRender.selectedStartIndex, data.high);
        }

        function test_clickOnTheBot() {
            load("t-every-kind");
            compare(stage.bot.index, 11);
            mouseClick(stage.bot, stage.bot.width / 2, stage.bot.height / 2);
            compare(hovered(), [11]);
        }

        // The count and the highlight's circle show on the second cell only.
        function test_highlightLooks() {
            load("t-every-kind");
            click(13);
            var first = cell(13).item;
            var counter = Find.byType(first, "Counter");
            verify(counter && counter.visible);
            compare(counter.count, -1);
            click(15);
            var second = Find.byType(cell(15).item, "Counter");
            compare(second.count, 2);
            verify(Find.byType(second, "QQuickText").visible);
            compare(Find.byType(second, "QQuickText").text, "2");
            gridRender.resetSelection();
            compare(hovered(), []);
        }

        // During a run nothing is highlighted; the selection shows afterwards.
        function test_duringARun() {
            load("t-every-kind");
            stage.controller.running = true;
            click(21);
            click(24);
            compare(hovered(), []);
            compare([gridRender.selectedStartIndex, gridRender.selectedEndIndex], [21, 24]);
            compare(counters(), { 24: 3 });
            stage.controller.running = false;
            compare(hovered(), [21, 22, 23, 24]);
        }

        function test_refillEmptiesIt() {
            load("t-every-kind");
            click(21);
            click(24);
            load("t-every-kind");
            compare([gridRender.selectedStartIndex, gridRender.selectedEndIndex], [-1, -1]);
            compare(hovered(), []);
        }

        function test_continuousModeTakesNoClicks() {
            stage.controller.continuousMove = true;
            load("t-continuous");
            click(11);
            compare(gridRender.selectedStartIndex, -1);
        }
    }

    // In the real window: the bot hides inside a two-cell selection, and a
    // click beside the board clears the selection.
    TestCase {
        id: appTest
        name: "BoardViewInTheApp"
        when: windowShown

        property var window: null
        property var app: null
        property var gridRender: null
        property var bot: null

        function initTestCase() {
            window = GameWindow.open(appTest);
            app = window.contentItem.children[0];
            gridRender = Find.byName(app, "gridRender");
            bot = Find.byName(app, "bot");
            Find.byName(app, "content").state = "course";
            open("t-every-kind");
            verify(gridRender.visible);
        }

        function cleanupTestCase() {
            GameWindow.close(appTest, appTest);
        }

        function click(index) {
            var grid = Find.byType(gridRender, "QQuickGrid");
            var c = Find.byType(gridRender, "QQuickRepeater").itemAt(index);
            mouseClick(gridRender, grid.x + c.x + c.width / 2, grid.y + c.y + c.height / 2);
        }

        function open(json) {
            Find.byType(window, "FullSectionsModel").get(0).levels.setProperty(0, "json", json);
            Find.byName(app, "courseView").startLevel(0, 0);
        }

        // On t-every-kind the bot stands on 11 (row 1, column 1); on
        // t-middle-start on 12, the middle of a 3 x 3 square of cells.
        function test_botVisibility_data() {
            return [
                { tag: "one end on the bot", clicks: [11], visible: true },
                { tag: "a row through the bot", clicks: [13, 11], visible: false },
                { tag: "a row beside the bot", clicks: [13, 15], visible: true },
                { tag: "a column through the bot", clicks: [31, 11], visible: false },
                { tag: "a column beside the bot", clicks: [32, 12], visible: true },
                { tag: "a column left of the bot, across its row", board: "t-middle-start", clicks: [11, 16], visible: true },
                { tag: "a column right of the bot, across its row", board: "t-middle-start", clicks: [13, 8], visible: true },
                { tag: "the bot's own column", board: "t-middle-start", clicks: [7, 17], visible: false }
            ];
        }

        function test_botVisibility(data) {
            open(data.board || "t-every-kind");
            compare(bot.index, data.board ? 12 : 11);
            for (var i = 0; i < data.clicks.length; ++i)
                click(data.clicks[i]);
            compare(bot.visible, data.visible);
            gridRender.resetSelection();
            verify(bot.visible);
        }

        // Points in the board area's coordinates; t-every-kind's grid leaves
        // margins of 9 beside it and 29 above and below it.
        function test_clickBesideTheGrid_data() {
            return [
                { tag: "left of the grid", x: 4, y: 252 },
                { tag: "right of the grid", x: 886, y: 252 },
                { tag: "above the grid", x: 445, y: 14 },
                { tag: "below the grid", x: 445, y: 490 },
                { tag: "outside the board area", x: -62, y: 5 }
            ];
        }

        function test_clickBesideTheGrid(data) {
            open("t-every-kind");
            var grid = Find.byType(gridRender, "QQuickGrid");
            verify(!grid.contains(grid.mapFromItem(gridRender, data.x, data.y)));
            click(13);
            click(15);
            compare(gridRender.selectedEndIndex, 15);
            var background = app.children[0];
            var clicks = 0;
            var count = function () { ++clicks; };
            background.clicked.connect(count);
            mouseClick(gridRender, data.x, data.y);
            background.clicked.disconnect(count);
            compare(clicks, 1);
            compare([gridRender.selectedStartIndex, gridRender.selectedEndIndex], [-1, -1]);
        }
    }
}
