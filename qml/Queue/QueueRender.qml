import QtQuick 2.12

// One program line: its root record, its code elements in display order (the
// program depth first, each loop as begin cell, members, add slot, end cell,
// the line closed by the trailing add slot) and the selection the editing
// commands act at. The records change first; these operations read them.
Item {
    id: _queueRender

    property var loops: null
    property string icon: ""
    property int mainLoopId: -1
    property int currentLoopId: -1
    property int currentBlockId: -1
    property string currentBlockType: "loopAdd"
    property bool active: false
    property bool running: false
    // Width of the line's slot in the code layout; the view keeps 300 of it free.
    property real slotWidth: 1024
    // Bumped on every change of the elements' structure, so that the cells'
    // lookups re-run.
    property int revision: 0
    readonly property bool verticalArrowsVisible: state !== "list"
        && Math.ceil(codeModel.count / codeView.maxItemCount) * codeView.cellHeight > codeView.maximumHeight
    readonly property bool horizontalArrowsVisible: state === "list" && codeView.currentWidth > codeView.maximumWidth
    property alias codeModel: codeModel
    property alias codeView: codeView
    property alias mainLoopColors: mainLoopColors
    property alias firstLoopColors: firstLoopColors
    property alias secondLoopColors: secondLoopColors
    property alias thirdLoopColors: thirdLoopColors

    function element(id, loopId, icon, type, repeats, loopType) {
        return { id: id, loopId: loopId, icon: icon, type: type, repeats: repeats,
                 breakField: "", loopType: loopType };
    }

    function recordIcon(id) {
        var record = loops.getLoopById(id);
        return record && record.icon ? String(record.icon) : "";
    }

    function loopElements(id, loopId, kind) {
        var record = loops.getLoopById(id);
        var repeats = record && record.repeats !== undefined ? record.repeats : 0;
        var loopType = record ? record.type : "";
        return [element(id, loopId, "", kind + "Begin", repeats, loopType),
                element(id, loopId, "", kind + "Add", repeats, loopType),
                element(id, loopId, "", kind + "End", repeats, loopType)];
    }

    function select(index) {
        var e = codeModel.get(index);
        currentLoopId = e.loopId;
        currentBlockId = e.id;
        currentBlockType = e.type;
        codeView.currentIndex = index;
    }

    function selectLast() {
        select(codeModel.count - 1);
    }

    function touched() {
        ++revision;
    }

    function isLoopType(type) {
        return type.indexOf("loop") !== -1 || type.indexOf("condition") !== -1;
    }

    // Display operations ---------------------------------------------------

    function addBlock(id) {
        codeModel.insert(getIndexOfAddBlock(currentBlockId),
                         element(id, currentBlockId, recordIcon(id), "block", 0, ""));
        touched();
        codeView.positionViewAtEnd();
    }

    function setBlock() {
        codeModel.setProperty(codeView.currentIndex, "icon", recordIcon(currentBlockId));
        codeModel.setProperty(codeView.currentIndex, "type", "block");
        touched();
    }

    function addFunc(id) {
        codeModel.insert(getIndexOfAddBlock(currentBlockId),
                         element(id, currentBlockId, recordIcon(id), "func", 0, ""));
        touched();
        codeView.positionViewAtEnd();
    }

    function setFunc(id) {
        codeModel.set(codeView.currentIndex, element(id, currentLoopId, recordIcon(id), "func", 0, ""));
        currentBlockId = id;
        currentBlockType = "func";
        touched();
    }

    function appendLoopOf(id, kind) {
        var at = getIndexOfAddBlock(currentBlockId);
        var cells = loopElements(id, currentBlockId, kind);
        for (var i = 0; i < 3; ++i)
            codeModel.insert(at + i, cells[i]);
        currentLoopId = currentBlockId;
        currentBlockId = id;
        currentBlockType = kind + "Add";
        codeView.currentIndex = at + 1;
        touched();
        codeView.positionViewAtEnd();
    }

    function setLoopOf(id, kind) {
        var at = codeView.currentIndex;
        var cells = loopElements(id, currentLoopId, kind);
        codeModel.set(at, cells[0]);
        codeModel.insert(at + 1, cells[1]);
        codeModel.insert(at + 2, cells[2]);
        currentBlockId = id;
        currentBlockType = kind + "Add";
        codeView.currentIndex = at + 1;
        touched();
    }

    function addLoop(id) {
        appendLoopOf(id, "loop");
    }

    function setLoop(id) {
        setLoopOf(id, "loop");
    }

    function addCondition(id) {
        appendLoopOf(id, "condition");
    }

    function setCondition(id) {
        setLoopOf(id, "condition");
    }

    function addEmptyBlock(id, side) {
        var i = codeView.currentIndex, n = codeModel.count;
        var L = currentLoopId, B = currentBlockId, T = currentBlockType;
        var at, loopId = L;
        var isAdd = T === "loopAdd" || T === "conditionAdd";
        var isBegin = T === "loopBegin" || T === "conditionBegin";
        var isEnd = T === "loopEnd" || T === "conditionEnd";
        if (side === "right") {
            if (i === n - 1) {
                at = i;
                loopId = B;
            } else if (isBegin) {
                at = getIndexOfEndBlock(B) + 1;
            } else if (isAdd) {
                at = getIndexOfAddBlock(B) + 2;
            } else {
                at = i + 1;
            }
        } else {
            if (isEnd) {
                at = getIndexOfBeginBlock(B);
            } else if (isAdd) {
                at = i;
                loopId = B;
            } else {
                at = i;
            }
        }
        codeModel.insert(at, element(id, loopId, "", "block", 0, ""));
        touched();
        select(at);
    }

    function removeBlock() {
        if (codeModel.count > 1) {
            if (isLoopType(currentBlockType)) {
                var first = getIndexOfBeginBlock(currentBlockId);
                var last = getIndexOfEndBlock(currentBlockId);
                if (first !== -1 && last >= first)
                    codeModel.remove(first, last - first + 1);
            } else {
                codeModel.remove(codeView.currentIndex);
            }
            touched();
        }
        selectLast();
    }

    function reset() {
        mainLoopId = loops.createFunc(icon);
        currentLoopId = mainLoopId;
        currentBlockId = mainLoopId;
        currentBlockType = "loopAdd";
        // A longer line is emptied while detached: a cell the view is still
        // making in the idle time (after a scroll or a new layout) is dropped
        // with the old cells. Emptied in place, the view's next layout (it
        // shrinks to one cell) looks for that cell among the new ones, misses
        // it, and Qt warns.
        var detach = codeModel.count > 1;
        if (detach)
            codeView.model = null;
        codeModel.clear();
        codeModel.append(element(mainLoopId, mainLoopId, "", "loopAdd", 0, ""));
        if (detach)
            codeView.model = codeModel;
        codeView.currentIndex = 0;
        touched();
    }

    // Queries --------------------------------------------------------------

    function indexOfType(id, types) {
        for (var i = 0; i < codeModel.count; ++i) {
            var e = codeModel.get(i);
            if (e.id === id && types.indexOf(e.type) !== -1)
                return i;
        }
        return -1;
    }

    function getParentLoopIdOfLoop(id) {
        var i = getIndexOfBeginBlock(id);
        return i === -1 ? undefined : codeModel.get(i).loopId;
    }

    function getIndexOfBeginBlock(id) {
        return indexOfType(id, ["loopBegin", "conditionBegin"]);
    }

    function getIndexOfEndBlock(id) {
        return indexOfType(id, ["loopEnd", "conditionEnd"]);
    }

    function getIndexOfAddBlock(id) {
        if (codeModel.count === 0)
            return 0;
        var i = indexOfType(id, ["loopAdd", "conditionAdd"]);
        return i !== -1 ? i : codeModel.count - 1;
    }

    function getIndex(id) {
        return indexOfType(id, ["block", "func"]);
    }

    // The view does not follow its current item (an append scrolls to the
    // end instead), so the cell being run is brought into sight here.
    function setCurrentIndexById(id) {
        var i = getIndex(id);
        if (i === -1)
            return;
        codeView.currentIndex = i;
        codeView.positionViewAtIndex(i, GridView.Contain);
    }

    function moveUp() {
        codeView.flick(0, 3 * codeView.height);
    }

    function moveDown() {
        codeView.flick(0, -3 * codeView.height);
    }

    function moveLeft() {
        codeView.flick(codeView.width, 0);
    }

    function moveRight() {
        codeView.flick(-codeView.width, 0);
    }

    width: codeView.width
    height: codeView.height

    onRunningChanged: {
        if (!running && codeModel.count > 0)
            selectLast();
    }

    Component.onCompleted: {
        if (loops)
            reset();
        else
            codeModel.append(element(mainLoopId, mainLoopId, "", "loopAdd", 0, ""));
        codeView.currentIndex = 0;
    }

    ListModel {
        id: codeModel
    }

    QtObject {
        id: mainLoopColors
        property color mainColor: "#d1f4ff"
        property color backgroundColor: "transparent"
        property QtObject parentColors: mainLoopColors
    }

    QtObject {
        id: firstLoopColors
        property color mainColor: "#31ba36"
        property color backgroundColor: "#008c4f"
        property QtObject parentColors: mainLoopColors
    }

    QtObject {
        id: secondLoopColors
        property color mainColor: "#cc2e6a"
        property color backgroundColor: "#ba70ba"
        property QtObject parentColors: firstLoopColors
    }

    QtObject {
        id: thirdLoopColors
        property color mainColor: "#e3a710"
        property color backgroundColor: "#b07e00"
        property QtObject parentColors: secondLoopColors
    }

    GridView {
        id: codeView

        property int size: 40
        property int columnSpacing: 10
        property int rowSpacing: 20
        property int rows: 3
        readonly property int maxItemCount: Math.floor((_queueRender.slotWidth - 300) / cellWidth)
        readonly property real maximumWidth: maxItemCount * cellWidth
        readonly property real maximumHeight: rows * cellHeight
        readonly property real currentWidth: count * cellWidth

        anchors.centerIn: parent
        width: Math.min(currentWidth, maximumWidth)
        height: Math.min(Math.ceil(count / maxItemCount) * cellHeight, maximumHeight)
        clip: true
        cellWidth: size + columnSpacing
        cellHeight: size + rowSpacing
        model: codeModel
        highlightFollowsCurrentItem: false
        boundsBehavior: Flickable.StopAtBounds
        delegate: CodeDelegate {}
    }

    states: State {
        name: "list"
        PropertyChanges {
            target: codeView
            flow: GridView.FlowTopToBottom
            rows: 1
            height: codeView.cellHeight
        }
    }
}
