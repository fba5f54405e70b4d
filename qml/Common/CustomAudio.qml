import QtQuick 2.12
import QtMultimedia 5.8

// A sound player. It loads its file when the window calls load(), once the
// first frame is on screen, so that loading eleven players does not hold that
// frame back; a play() before then loads the file itself.
Audio {
    id: _customAudio

    property bool loop: false

    function load() {
        if (autoLoad)
            return;
        autoLoad = true;
        // Setting the same source again is ignored, so it goes by an empty one.
        if (status === Audio.NoMedia) {
            var file = source;
            source = "";
            source = file;
        }
    }

    autoLoad: false
    loops: loop ? Audio.Infinite : 1
}
