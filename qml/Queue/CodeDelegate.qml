import QtQuick 2.12
import "../Popups" as Popups
import "../js/LoopModificator.js" as LoopModificator

// One cell of a program line: its face by type, its nesting colours and bars,
// the selection, run border and span shading, and the begin cell's keypad or
// field chooser. `_queueRender` and `codeView` are the line that creates it.
Item {
    id: _codeDelegate

    readonly property var line: _queueRender
    // The element's roles, for handlers whose scope has a `model` of its own.
    readonly property int elementId: model.id
    readonly property int itemIndex: index
    readonly property string elementType: model.type
    readonly property bool listState: line.state === "list"
    readonly property bool isLoopCell: isLoopType(model.type)
    readonly property bool isSquare: model.type === "block" || model.type === "func"
        || model.type === "loopAdd" || model.type === "conditionAdd"
    readonly property bool isBegin: model.type === "loopBegin" || model.type === "conditionBegin"
    readonly property bool isEnd: model.type === "loopEnd" || model.type === "conditionEnd"
    readonly property string status: getStatus()
    readonly property int level: ["main", "first", "second", "third"].indexOf(status)
    readonly property QtObject colors: getColors(status)
    readonly property int column: index % codeView.maxItemCount
    readonly property bool highlighted: line.active && !line.running
        && (index === codeView.currentIndex
            || (isLoopType(line.currentBlockType) && isLoopCell && model.id === line.currentBlockId))
    readonly property bool running: line.running && line.loops !== null
        && (model.id === line.loops.currentBlockId || model.id === line.loops.currentContainerId)
    readonly property color highlightColor: "#388dff"
    readonly property int highlightBorderWidth: 3
    readonly property int borderWidth: 2
    readonly property int radius: 8
    readonly property bool isLeftHighlighted: !line.running && (listState || column !== 0) && inSelectedSpan()
    readonly property bool isRightHighlighted: !line.running
        && (listState || column !== codeView.maxItemCount - 1) && inSelectedSpan()

    function isLoopType(type) {
        return !!type && (type.indexOf("loop") !== -1 || type.indexOf("condition") !== -1);
    }

    function parentOf(id) {
        line.revision;
        return line.getParentLoopIdOfLoop(id);
    }

    function getStatus() {
        var root = line.mainLoopId;
        if (isLoopType(model.type)) {
            if (model.id === root)
                return "main";
            if (model.loopId === root)
                return "first";
            return parentOf(model.loopId) === root ? "second" : "third";
        }
        if (model.loopId === root)
            return "main";
        var parent = parentOf(model.loopId);
        if (parent === root)
            return "first";
        return parentOf(parent) === root ? "second" : "third";
    }

    function getColors(status) {
        switch (status) {
        case "first": return line.firstLoopColors;
        case "second": return line.secondLoopColors;
        case "third": return line.thirdLoopColors;
        default: return line.mainLoopColors;
        }
    }

    function levelColors(k) {
        return [line.mainLoopColors, line.firstLoopColors, line.secondLoopColors, line.thirdLoopColors][k];
    }

    // The selected record, the root not counting, is one of the first `depth`
    // records that hold this cell.
    function heldBySelected(depth) {
        var selected = line.currentBlockId;
        if (selected === line.mainLoopId)
            return false;
        var holder = model.loopId;
        for (var i = 0; i < depth && holder !== undefined; ++i) {
            if (holder === selected)
                return true;
            holder = parentOf(holder);
        }
        return false;
    }

    function inSelectedSpan() {
        if (isLoopCell)
            return model.id === line.currentBlockId || heldBySelected(2);
        return heldBySelected(3);
    }

    function halfColor(outerHalf) {
        if (outerHalf)
            return heldBySelected(2) ? colors.parentColors.backgroundColor : "transparent";
        return colors.backgroundColor;
    }

    // Stripe k of a half that shows the pattern of `shown` levels.
    function stripeOn(k, shown) {
        return shown > 0 && k <= level;
    }

    function stripeColor(k, shown) {
        return shown > 0 ? levelColors(Math.min(k, shown)).mainColor : "transparent";
    }

    function select() {
        line.currentLoopId = model.loopId;
        line.currentBlockId = model.id;
        line.currentBlockType = model.type;
        codeView.currentIndex = index;
        line.active = true;
    }

    // A popup is drawn unscaled in the window's overlay and scales itself
    // about its centre: placed in this cell's (scaled) coordinates it is
    // centred over the cell with its bottom edge 6 above the cell's top.
    function popupX(width) {
        return 25 - width / (2 * _app.appScale);
    }

    function popupY(height) {
        return -6 - height / 2 - height / (2 * _app.appScale);
    }

    function openChooser() {
        select();
        if (model.loopType === "repeat")
            repeatsPopup.customOpen(model.repeats);
        else if (model.loopType === "until")
            breaksPopup.customOpen(breaksModel);
        else
            breaksPopup.customOpen(conditionsModel);
    }

    width: codeView.cellWidth
    height: codeView.cellHeight

    Rectangle {
        objectName: "leftShade"
        x: 0
        y: 10
        width: 25
        height: 40
        visible: _codeDelegate.isLeftHighlighted
        color: _codeDelegate.halfColor(_codeDelegate.isBegin)
    }

    Rectangle {
        objectName: "rightShade"
        x: 25
        y: 10
        width: 25
        height: 40
        visible: _codeDelegate.isRightHighlighted
        color: _codeDelegate.halfColor(_codeDelegate.isEnd)
    }

    Block {
        id: block

        readonly property int leftShown: _codeDelegate.isBegin ? _codeDelegate.level - 1 : _codeDelegate.level
        readonly property int rightShown: _codeDelegate.isEnd ? _codeDelegate.level - 1 : _codeDelegate.level

        status: _codeDelegate.status
        leftCut: !_codeDelegate.listState && _codeDelegate.column === 0
        rightCut: !_codeDelegate.listState && _codeDelegate.column === codeView.maxItemCount - 1
        leftFirstConnection: _codeDelegate.stripeOn(1, leftShown)
        leftSecondConnection: _codeDelegate.stripeOn(2, leftShown)
        leftThirdConnection: _codeDelegate.stripeOn(3, leftShown)
        rightFirstConnection: _codeDelegate.stripeOn(1, rightShown)
        rightSecondConnection: _codeDelegate.stripeOn(2, rightShown)
        rightThirdConnection: _codeDelegate.stripeOn(3, rightShown)
        leftFirstColor: _codeDelegate.stripeColor(1, leftShown)
        leftSecondColor: _codeDelegate.stripeColor(2, leftShown)
        leftThirdColor: _codeDelegate.stripeColor(3, leftShown)
        rightFirstColor: _codeDelegate.stripeColor(1, rightShown)
        rightSecondColor: _codeDelegate.stripeColor(2, rightShown)
        rightThirdColor: _codeDelegate.stripeColor(3, rightShown)
    }

    Item {
        id: faces
        anchors.fill: parent
        enabled: !_codeDelegate.line.running

        MouseArea {
            anchors.fill: parent
            onClicked: _codeDelegate.select()
        }

        Rectangle {
            id: square
            objectName: "square"
            x: 5
            y: 10
            width: 40
            height: 40
            visible: _codeDelegate.isSquare
            radius: _codeDelegate.radius
            color: "#d1f4ff"
            border.color: _codeDelegate.highlightColor
            border.width: _codeDelegate.highlighted
                          || (_codeDelegate.running && model.type !== "loopAdd" && model.type !== "conditionAdd")
                          ? _codeDelegate.highlightBorderWidth : 0

            Image {
                objectName: "picture"
                anchors.centerIn: parent
                sourceSize.width: 40
                sourceSize.height: 40
                source: (model.type === "block" || model.type === "func") && model.icon ? model.icon : ""
            }
        }

        Rectangle {
            id: bar
            objectName: "bar"
            x: 5
            y: 10
            width: 40
            height: 50 - [0, 0, 5, 10][_codeDelegate.level]
            visible: _codeDelegate.isBegin || _codeDelegate.isEnd
            radius: _codeDelegate.radius
            color: _codeDelegate.colors.mainColor

            Rectangle {
                objectName: "countCircle"
                anchors.centerIn: topSquare
                width: 32
                height: 32
                radius: 16
                visible: _codeDelegate.isBegin && model.loopType === "repeat"
                color: "#d1f4ff"

                Text {
                    objectName: "countText"
                    anchors.centerIn: parent
                    // The font's digits sit high in their line box.
                    anchors.verticalCenterOffset: 2
                    text: model.repeats
                    font.family: luckiestGuy.name
                    font.pixelSize: 17
                    color: _codeDelegate.colors.mainColor
                }
            }

            Rectangle {
                objectName: "checkBox"
                anchors.fill: topSquare
                visible: _codeDelegate.isBegin && model.loopType !== "repeat" && !model.icon
                radius: _codeDelegate.radius
                color: "#d1f4ff"
                border.width: _codeDelegate.borderWidth
                border.color: _codeDelegate.colors.mainColor

                Image {
                    anchors.centerIn: parent
                    sourceSize.width: 40
                    sourceSize.height: 40
                    source: parent.visible
                            ? "../images/icons/condition-loop-checkbox-"
                              + ({ first: "green", second: "red", third: "orange" }[_codeDelegate.status] || "green")
                              + ".svg"
                            : ""
                }
            }

            Image {
                objectName: "fieldPicture"
                anchors.fill: topSquare
                sourceSize.width: 40
                sourceSize.height: 40
                source: _codeDelegate.isBegin && model.loopType !== "repeat" && model.icon
                        ? "../images/" + model.icon : ""
            }

            Image {
                objectName: "endPicture"
                anchors.fill: topSquare
                sourceSize.width: 40
                sourceSize.height: 40
                source: !_codeDelegate.isEnd ? ""
                        : model.type === "conditionEnd" ? "../images/icons/condition-question-mark.svg"
                        : model.loopType === "until" ? "../images/icons/loop-until-white-icon.svg"
                        : "../images/icons/loop-white-icon.svg"
            }

            Item {
                id: topSquare
                width: 40
                height: 40

                MouseArea {
                    objectName: "topSquareArea"
                    anchors.fill: parent
                    enabled: _codeDelegate.isBegin
                    onClicked: _codeDelegate.openChooser()
                }
            }
        }
    }

    Popups.RepeatsPopup {
        id: repeatsPopup
        objectName: "repeatsPopup"
        x: _codeDelegate.popupX(width)
        y: _codeDelegate.popupY(height)
        scale: _app.appScale
        onSetRepeats: {
            LoopModificator.updateToRepeatLoop(_codeDelegate.line.loops.getLoopById(_codeDelegate.elementId), bot, repeats);
            codeModel.setProperty(_codeDelegate.itemIndex, "repeats", repeats);
        }
    }

    Popups.BreaksPopup {
        id: breaksPopup
        objectName: "breaksPopup"
        x: _codeDelegate.popupX(width)
        y: _codeDelegate.popupY(height)
        scale: _app.appScale
        onSetBreakField: {
            var loop = _codeDelegate.line.loops.getLoopById(_codeDelegate.elementId);
            if (_codeDelegate.elementType === "conditionBegin")
                LoopModificator.updateToCondition(loop, bot, name);
            else
                LoopModificator.updateToUntil(loop, bot, name);
            codeModel.setProperty(_codeDelegate.itemIndex, "breakField", name);
            codeModel.setProperty(_codeDelegate.itemIndex, "icon", icon);
        }
    }
}
