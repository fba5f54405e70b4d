import QtQuick 2.12
import "Components"
import "../js/Config.js" as Config

// The look every cell shares: fill, picture and frame, and the measuring
// highlight above them.
Item {
    id: _baseField

    property int radius: Math.floor(0.16 * width)
    property color backgroundColor: Config.DEFAULT_BACKGROUND_COLOR
    property alias backgroundImage: background.backgroundSource
    property int borderWidth: _fieldLoader.borderWidth
    property color borderColor: Config.DEFAULT_FRAME_COLOR
    property bool enabledFrame: true
    property bool hovered: _fieldLoader.hovered
    readonly property int innerRadius: radius - borderWidth
    // Made at the cell's first highlight: most cells are never highlighted,
    // and a layer waiting in every cell made a refill much slower.
    property Counter highlight: null

    // Called with the record's new kind; the cell is reloaded when cb runs.
    function updateBeforeChange(name, cb) {
        cb();
    }

    z: 2
    onHoveredChanged: {
        if (hovered && !highlight)
            highlight = highlightComponent.createObject(_baseField);
    }

    Background {
        id: background
        width: _baseField.width
        height: _baseField.height
        backgroundColor: _baseField.backgroundColor
        radius: Math.max(0, _baseField.innerRadius)
        borderWidth: _baseField.borderWidth
        borderColor: _baseField.borderColor
        enabledFrame: _baseField.enabledFrame
    }

    Component {
        id: highlightComponent

        Counter {
            width: _baseField.width
            height: _baseField.height
            z: 1
            visible: _baseField.hovered
            radius: Math.max(0, _baseField.innerRadius)
            borderWidth: _baseField.radius > 5 ? 2 : 1
            count: _fieldLoader.counter
        }
    }
}
