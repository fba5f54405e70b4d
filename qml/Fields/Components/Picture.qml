import QtQuick 2.12

// The picture of the Background it is made in, stretched over the cell and
// rendered at the cell's size, with the Background's frame drawn again above
// it. Made from a component shared by all cells, so it reaches the
// Background as its parent.
Image {
    width: parent.width
    height: parent.height
    sourceSize.width: width
    sourceSize.height: height
    source: parent.backgroundSource
    visible: source != ""

    Rectangle {
        width: parent.width
        height: parent.height
        color: "transparent"
        radius: parent.parent.radius
        border.width: parent.parent.border.width
        border.color: parent.parent.border.color
    }
}
