import QtQuick 2.12
import QtMultimedia 5.8

Audio {
    id: _customAudio

    property bool loop: false

    loops: loop ? Audio.Infinite : 1
}
