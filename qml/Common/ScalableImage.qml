import QtQuick 2.12

// Rasterised at the size it finally covers on screen, then scaled back into
// design points, so it stays sharp inside the scaled content.
Image {
    id: _scalableImage

    property int scalableWidth: 0
    property int scalableHeight: 0

    fillMode: Image.PreserveAspectFit
    sourceSize.width: scalableWidth * _app.appScale
    sourceSize.height: scalableHeight * _app.appScale
    scale: 1 / _app.appScale
}
