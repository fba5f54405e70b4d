import QtQuick 2.12

// A picture read from its file when it is first shown rather than when it is
// made: every screen is made at start, and the first frame waits for all that
// is read then. Once read it stays, hidden or not.
Image {
    id: _shownImage

    property url file
    property bool shown: false

    source: shown ? file : ""
    onVisibleChanged: {
        if (visible)
            shown = true;
    }
    Component.onCompleted: {
        if (visible)
            shown = true;
    }
}
