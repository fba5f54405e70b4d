import QtQuick 2.12

// The one click behaviour of every button: the click sound from its start,
// the board's measuring selection cleared, then the click reported.
MouseArea {
    id: _buttonArea

    signal activated()

    acceptedButtons: Qt.LeftButton

    onClicked: {
        btnClickSound.stop();
        btnClickSound.play();
        controller.resetSelection();
        _buttonArea.activated();
    }
}
