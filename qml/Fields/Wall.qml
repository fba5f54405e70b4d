import QtQuick 2.12

// A wall. Once broken it shows the broken wall for a moment before the cell
// is reloaded as its new kind.
BaseField {
    id: _wall

    property bool destroyed: false
    property var pendingReload: null

    function updateBeforeChange(name, cb) {
        destroyed = true;
        pendingReload = cb;
        updateTimer.restart();
    }

    backgroundImage: destroyed ? "../images/obstacle-wall-destroyed.svg" : "../images/obstacle-wall.svg"

    Timer {
        id: updateTimer
        interval: 500
        onTriggered: {
            var reload = _wall.pendingReload;
            _wall.pendingReload = null;
            if (reload)
                reload();
        }
    }
}
