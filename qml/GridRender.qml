import QtQuick 2.12
import "Fields"
import "js/ModelCommon.js" as ModelCommon

// The board: one cell per record of the model, the bot above them, and the
// two-click measuring selection above both.
Item {
    id: _gridRender

    property alias model: repeater.model
    property alias columns: grid.columns
    property alias rows: grid.rows
    readonly property int cellSize: Math.max(1, Math.min(100, Math.floor(height / rows), Math.floor(width / columns)))
    property int borderWidth: cellSize > 75 ? 2 : 1
    property int startIndex: -1
    property int selectedStartIndex: ma.firstClickedItem ? ma.firstClickedItem.indexId : -1
    property int selectedEndIndex: ma.secondClickedItem ? ma.secondClickedItem.indexId : -1
    default property alias bot: botSlot.data
    // What the cells show of the selection, taken as one value once its ends
    // and mode have settled: a click sets two ends one after the other, and
    // cells following each end would pass through a selection of the new
    // first end and the old second one.
    property var shownSelection: ({ start: -1, end: -1, isColumn: false })

    function moveObjectToIndex(object, index) {
        if (typeof index !== "number" || index < 0 || index >= repeater.count)
            return false;
        var cell = repeater.itemAt(index);
        if (!cell || model.get(index).name === "Wall")
            return false;
        // Cells may still be in creation, before the grid placed them.
        grid.forceLayout();
        object.x = cell.x + (cell.width - object.width) / 2;
        object.y = cell.y + (cell.height - object.height) / 2;
        return true;
    }

    function resetSelection() {
        changeEnds(clearEnds);
    }

    function clearEnds() {
        ma.firstClickedItem = null;
        ma.secondClickedItem = null;
    }

    // Runs change, which sets the ends, then shows the cells the result.
    function changeEnds(change) {
        ma.settling = true;
        try {
            change();
        } finally {
            ma.settling = false;
        }
        showSelection();
    }

    function showSelection() {
        var s = shownSelection;
        if (s.start !== selectedStartIndex || s.end !== selectedEndIndex || s.isColumn !== ma.isColumn)
            shownSelection = { start: selectedStartIndex, end: selectedEndIndex, isColumn: ma.isColumn };
    }

    function isHovered(index) {
        var s = shownSelection;
        if (controller.running || s.start < 0)
            return false;
        if (s.end < 0)
            return index === s.start;
        if (index < Math.min(s.start, s.end) || index > Math.max(s.start, s.end))
            return false;
        return !s.isColumn || ModelCommon.isInColumn(index, s.start, columns);
    }

    function countAt(index) {
        var s = shownSelection;
        if (index !== s.end)
            return -1;
        return s.isColumn ? ModelCommon.rowDelta(s.start, s.end, columns) : Math.abs(s.end - s.start);
    }

    // Where two cells overlap the point belongs to the one with the higher index.
    function cellAt(x, y) {
        var step = cellSize - borderWidth;
        var column = Math.min(columns - 1, Math.floor(x / step));
        var row = Math.min(rows - 1, Math.floor(y / step));
        if (column < 0 || row < 0)
            return null;
        return repeater.itemAt(row * columns + column);
    }

    function click(cell) {
        if (cell)
            changeEnds(function () { changeSelection(cell); });
    }

    function changeSelection(cell) {
        if (model.get(cell.indexId).name === "Invisible") {
            clearEnds();
        } else if (ma.firstClickedItem && ma.secondClickedItem) {
            ma.firstClickedItem = cell;
            ma.secondClickedItem = null;
        } else if (!ma.firstClickedItem) {
            ma.firstClickedItem = cell;
        } else if (cell === ma.firstClickedItem) {
            ma.firstClickedItem = null;
        } else if (ModelCommon.isRowContinues(selectedStartIndex, cell.indexId, model, columns)) {
            ma.isColumn = false;
            ma.secondClickedItem = cell;
        } else if (ModelCommon.isColumnContinues(selectedStartIndex, cell.indexId, model, columns)) {
            ma.isColumn = true;
            ma.secondClickedItem = cell;
        } else {
            ma.firstClickedItem = cell;
        }
    }

    // The ends also change by themselves: they become null with their cells.
    onSelectedStartIndexChanged: {
        if (!ma.settling)
            showSelection();
    }
    onSelectedEndIndexChanged: {
        if (!ma.settling)
            showSelection();
    }

    Item {
        anchors.fill: parent

        Grid {
            id: grid

            anchors.centerIn: parent
            columns: 1
            rows: 1
            spacing: -_gridRender.borderWidth

            Repeater {
                id: repeater

                // New cells: the ends of the selection pointed at the old ones.
                onModelChanged: _gridRender.resetSelection()

                FieldLoader {
                    property int indexId: index

                    width: _gridRender.cellSize
                    height: _gridRender.cellSize
                    borderWidth: _gridRender.borderWidth
                    hovered: _gridRender.isHovered(index)
                    counter: _gridRender.countAt(index)

                    Component.onCompleted: {
                        if (type === "START")
                            _gridRender.startIndex = index;
                    }
                }
            }
        }

        Item {
            id: botSlot
            x: grid.x
            y: grid.y
            width: grid.width
            height: grid.height
        }

        MouseArea {
            id: ma

            property Item firstClickedItem: null
            property Item secondClickedItem: null
            property bool isColumn: false
            // Inside a change of both ends: the cells are shown the result.
            property bool settling: false

            x: grid.x
            y: grid.y
            width: grid.width
            height: grid.height
            enabled: !controller.continuousMove
            onClicked: _gridRender.click(_gridRender.cellAt(mouse.x, mouse.y))
        }
    }
}
