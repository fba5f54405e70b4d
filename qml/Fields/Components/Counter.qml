import QtQuick 2.12

// The measuring highlight, with the step count on the selection's second cell.
Rectangle {
    id: _counter

    property int count: -1
    property int borderWidth: 1
    property string fontFamily: ""

    color: "#39B54A"
    radius: 0
    border.color: "#009245"
    border.width: borderWidth

    Rectangle {
        anchors.centerIn: parent
        width: parent.width * 0.6
        height: width
        radius: width / 2
        color: "#FFFFFF"
        visible: _counter.count > 0

        Text {
            anchors.centerIn: parent
            text: _counter.count
            color: "#009245"
            font.family: _counter.fontFamily
            font.pixelSize: Math.max(1, _counter.height * 0.3)
        }
    }
}
