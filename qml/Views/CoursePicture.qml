import QtQuick 2.12

// A lesson page or instruction picture of the course, drawn at its natural
// size; a picture not in the bundle shows nothing and reports nothing.
Image {
    id: _coursePicture

    // Path under images/sections/, as the catalogue gives it.
    property string picture: ""

    source: picture !== "" && fileReader.read(":/qml/images/sections/" + picture).byteLength > 0
            ? "../images/sections/" + picture : ""
}
