import QtQuick 2.12
import QtQuick.Controls 2.12

// The title screen: moves on by itself once its bar is full.
View {
    id: _introView

    // The bar runs on the wall clock: an animation follows the render loop's
    // clock, which races ahead where frames are not held to the display's
    // refresh (software GL, virtual machines).
    readonly property int duration: 5000
    // When the bar started: the first tick, once the screen can be seen.
    property double startedAt: 0

    signal next()

    function play() {
        startedAt = 0;
        progress.value = 0;
        clock.restart();
    }

    function tick() {
        var now = Date.now();
        if (!startedAt)
            startedAt = now;
        var elapsed = now - startedAt;
        progress.value = Math.min(1, elapsed / duration);
        if (elapsed >= duration) {
            clock.stop();
            next();
        }
    }

    visible: false
    source: "../images/background-intro.png"
    // Only a bar run to its end while shown moves on, not one hidden or
    // restarted.
    onVisibleChanged: {
        if (visible)
            play();
        else
            clock.stop();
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

    Timer {
        id: clock
        interval: 16
        repeat: true
        onTriggered: _introView.tick()
    }
}
