import QtQuick 2.12

// The nesting bars under one code cell: per half, up to three bottom-aligned
// stripes. The innermost level's stripe is 20 high, the ones of the levels
// around it 10 and 5, drawn over it so that the outer levels lie lowest.
Item {
    id: _block

    property string status: "main"
    property bool leftCut: false
    property bool rightCut: false
    property bool leftFirstConnection: false
    property bool leftSecondConnection: false
    property bool leftThirdConnection: false
    property bool rightFirstConnection: false
    property bool rightSecondConnection: false
    property bool rightThirdConnection: false
    property color leftFirstColor: "transparent"
    property color leftSecondColor: "transparent"
    property color leftThirdColor: "transparent"
    property color rightFirstColor: "transparent"
    property color rightSecondColor: "transparent"
    property color rightThirdColor: "transparent"

    readonly property int level: ["main", "first", "second", "third"].indexOf(status)
    readonly property var connections: [leftFirstConnection, leftSecondConnection, leftThirdConnection,
        rightFirstConnection, rightSecondConnection, rightThirdConnection]
    readonly property var colors: [leftFirstColor, leftSecondColor, leftThirdColor,
        rightFirstColor, rightSecondColor, rightThirdColor]

    function stripeHeight(k) {
        if (k === level)
            return 20;
        return k === 1 ? 5 : 10;
    }

    anchors.fill: parent

    Repeater {
        model: 6

        Rectangle {
            readonly property bool leftSide: index < 3
            readonly property int k: index % 3 + 1
            readonly property bool cut: leftSide ? _block.leftCut : _block.rightCut

            objectName: (leftSide ? "left" : "right") + k
            x: leftSide ? (cut ? 5 : 0) : _block.width / 2
            y: _block.height - height
            z: 3 - k
            width: _block.width / 2 - (cut ? 5 : 0)
            height: _block.stripeHeight(k)
            visible: k <= _block.level && _block.connections[index]
            color: _block.colors[index]
        }
    }
}
