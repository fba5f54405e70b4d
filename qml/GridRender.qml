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
        ma.firstClickedItem = null;
        ma.secondClickedItem = null;
    }

    function isHovered(index) {
        if (controller.running || !ma.firstClickedItem)
            return false;
        if (!ma.secondClickedItem)
            return index === selectedStartIndex;
        if (index < Math.min(selectedStartIndex, selectedEndIndex) || index > Math.max(selectedStartIndex, selectedEndIndex))
            return false;
        return !ma.isColumn || ModelCommon.isInColumn(index, selectedStartIndex, columns);
    }

    function countAt(index) {
        if (index !== selectedEndIndex)
            return -1;
        return ma.isColumn ? ModelCommon.rowDelta(selectedStartIndex, selectedEndIndex, columns)
                           : Math.abs(selectedEndIndex - selectedStartIndex);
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
        if (!cell)
            return;
        if (model.get(cell.indexId).name === "Invisible") {
            resetSelection();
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

            x: grid.x
            y: grid.y
            width: grid.width
            height: grid.height
            enabled: !controller.continuousMove
            onClicked: _gridRender.click(_gridRender.cellAt(mouse.x, mouse.y))
        }
    }
}
