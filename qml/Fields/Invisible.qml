import QtQuick 2.12

// Outside the playing area: keeps its place in the grid, draws nothing.
BaseField {
    visible: false
}
