import QtQuick 2.12
import "qrc:/bench/GameWindow.js" as GameWindow

// The benchmark's scene: the game's own window showing the largest test
// board, and beside it a floor to measure against: a Repeater of as many
// plain Rectangles of the same size. The driver calls the functions.
Item {
    id: scene

    property var window: null
    property var controller: null
    property var floor: null
    property var gridRender: null
    property var boardModel: null

    function setUp(json) {
        window = GameWindow.open();
        var app = GameWindow.app(window);
        controller = GameWindow.find(app, "controller");
        GameWindow.sections(window).get(0).levels.setProperty(0, "json", json);
        GameWindow.find(app, "content").state = "course";
        GameWindow.find(app, "courseView").startLevel(0, 0);
        gridRender = GameWindow.find(app, "gridRender");
        boardModel = gridRender.model;
        floor = floorComponent.createObject(window.contentItem, {
            columns: gridRender.columns, cellSize: gridRender.cellSize, count: controller.board.fields.length
        });
        return gridRender.columns * gridRender.rows;
    }

    function gameWindow() {
        return window;
    }

    function resetBoard() {
        controller.resetBoard();
    }

    function initBoard() {
        controller.initBoard();
    }

    // The steps of resetBoard(), one call each.
    function detach() {
        gridRender.model = null;
    }

    function refillModel() {
        boardModel.clear();
        boardModel.append(controller.boardRecords);
    }

    function attach() {
        gridRender.model = boardModel;
    }

    function refillFloor() {
        floor.refill();
    }

    Component {
        id: floorComponent

        Grid {
            property int cellSize: 0
            property int count: 0

            function refill() {
                cells.model = 0;
                cells.model = count;
            }

            opacity: 0.5

            Repeater {
                id: cells
                Rectangle {
                    width: cellSize
                    height: cellSize
                    color: "#A6C7DD"
                }
            }
        }
    }
}
