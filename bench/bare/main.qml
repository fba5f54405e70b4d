import QtQuick 2.12
import QtQuick.Window 2.2

// The floor for the start-up benchmark: an empty window of the game's size.
Window {
    width: 1024
    height: 768
    visible: true
    title: "Tralvenko"
}
