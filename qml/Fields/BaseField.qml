import QtQuick 2.12
import "Components"
import "../js/Config.js" as Config
import "../js/FieldComponents.js" as FieldComponents

// The look every cell shares: fill, picture and frame, and the measuring
// highlight above them.
Item {
    id: _baseField

    property int radius: Math.floor(0.16 * width)
    property alias backgroundColor: background.color
    property alias backgroundImage: background.backgroundSource
    property alias borderWidth: background.borderWidth
    property alias borderColor: background.borderColor
    property alias enabledFrame: background.enabledFrame
    property bool hovered: _fieldLoader.hovered
    readonly property int innerRadius: radius - borderWidth
    // Made at the cell's first highlight: most cells are never highlighted.
    property Counter highlight: null

    // Called with the record's new kind; the cell is reloaded when cb runs.
    function updateBeforeChange(name, cb) {
        cb();
    }

    function makeHighlight() {
        return FieldComponents.component("Components/Counter").createObject(_baseField, {
            z: 1,
            fontFamily: luckiestGuy.name,
            width: Qt.binding(function () { return _baseField.width; }),
            height: Qt.binding(function () { return _baseField.height; }),
            visible: Qt.binding(function () { return _baseField.hovered; }),
            radius: Qt.binding(function () { return Math.max(0, _baseField.innerRadius); }),
            borderWidth: Qt.binding(function () { return _baseField.radius > 5 ? 2 : 1; }),
            count: Qt.binding(function () { return _fieldLoader.counter; })
        });
    }

    z: 2
    onHoveredChanged: {
        if (hovered && !highlight)
            highlight = makeHighlight();
    }

    // The cell base's properties are the Background's own: a refill of a
    // large board makes hundreds of cells, and each binding between the two
    // made it slower.
    Background {
        id: background
        width: _baseField.width
        height: _baseField.height
        color: Config.DEFAULT_BACKGROUND_COLOR
        radius: Math.max(0, _baseField.innerRadius)
        borderWidth: _fieldLoader.borderWidth
        borderColor: Config.DEFAULT_FRAME_COLOR
    }
}
