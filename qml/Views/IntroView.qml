import QtQuick 2.12
import QtQuick.Controls 2.12

// The title screen: moves on by itself once its bar is full.
View {
    id: _introView

    signal next()

    function play() {
        fill.restart();
    }

    visible: false
    source: "../images/background-intro.png"
    onVisibleChanged: {
        if (visible)
            play();
    }

    Image {
        anchors.centerIn: parent
        source: "../images/views/intro.svg"
    }

    ProgressBar {
        id: progress
        objectName: "progress"
        width: 640
        height: 16
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 310
        padding: 0

        background: Rectangle {
            color: "#2a638c"
            radius: 8
        }

        contentItem: Item {
            Rectangle {
                width: progress.visualPosition * parent.width
                height: parent.height
                radius: 8
                color: "#e6c200"
            }
        }
    }

    NumberAnimation {
        id: fill
        target: progress
        property: "value"
        from: 0
        to: 1
        duration: 5000
        // Only a bar run to its end moves on, not one restarted.
        onFinished: {
            if (_introView.visible)
                _introView.next();
        }
    }
}
