import QtQuick 2.12
import QtTest 1.12
import "fixtures/Find.js" as Find
import "fixtures/GameWindow.js" as GameWindow
import "fixtures/Waits.js" as Waits

// Shows boards on the board screen of the real window: every picture a
// cell draws, and the screen's own, must be there for its first frame. Each
// board is also saved as /tmp/board-*.png for a look by eye.
TestCase {
    id: testCase
    name: "BoardPictures"
    when: windowShown

    property var window: null
    property var app: null
    property var controller: null
    property var gridRender: null
    property string shots: "/tmp"

    function initTestCase() {
        window = GameWindow.open(testCase);
        app = window.contentItem.children[0];
        controller = Find.byName(app, "controller");
        gridRender = Find.byName(app, "gridRender");
        verify(controller && gridRender);
    }

    function cleanupTestCase() {
        GameWindow.close(testCase, testCase);
    }

    function show(json) {
        Find.byType(window, "FullSectionsModel").get(0).levels.setProperty(0, "json", json);
        Find.byName(app, "content").state = "course";
        Find.byName(app, "courseView").startLevel(0, 0);
        verify(gridRender.visible);
    }

    // The pictures a screen shows: every visible image item with a source.
    function pictures(root, out) {
        var kids = root.children;
        for (var i = 0; i < kids.length; ++i) {
            var kid = kids[i];
            if (!kid.visible)
                continue;
            if (kid.sourceSize !== undefined && kid.status !== undefined && String(kid.source) !== "")
                out.push(kid);
            pictures(kid, out);
        }
        return out;
    }

    function cellPictures() {
        return pictures(gridRender, []).filter(function (picture) {
            return String(picture).indexOf("Picture") === 0;
        });
    }

    function save(tag) {
        var grabbed = false;
        var path = shots + "/board-" + tag + ".png";
        verify(app.grabToImage(function (result) { grabbed = result.saveToFile(path); }));
        tryVerify(function () { return grabbed; }, Waits.timeout, path);
    }

    function test_board_data() {
        return [
            { tag: "level-10", json: "10", cellSize: 100 },
            { tag: "level-11", json: "11", cellSize: 100 },
            { tag: "every-kind", json: "t-every-kind", cellSize: 89 },
            { tag: "bridge-chain", json: "t-bridge-chain", cellSize: 84 },
            { tag: "largest", json: "t-largest", cellSize: 36 },
            { tag: "15x15", json: "t-15x15", cellSize: 33 }
        ];
    }

    // Every picture of the board screen, the cells' among them, is ready as
    // soon as the screen is shown, that is for its first frame.
    function test_board(data) {
        show(data.json);
        compare(gridRender.cellSize, data.cellSize);
        verify(cellPictures().length > 0);
        var shown = pictures(Find.byName(app, "boardView"), []);
        for (var i = 0; i < shown.length; ++i)
            compare(shown[i].status, Image.Ready, String(shown[i].source));
        save(data.tag);
    }
}
