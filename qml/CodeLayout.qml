import QtQuick 2.12
import "Queue"

// The code area: the lines F1, F2 and F3 (F1 alone in "main"), one of them
// active, with their F, scroll and play buttons.
Item {
    id: _codeLayout

    property var activeQueue: mainQueue
    property bool running: false
    property var loopsManager: null
    readonly property alias mainQueue: mainQueueLayout.queue
    readonly property alias func2Queue: func2QueueLayout.queue
    readonly property alias func3Queue: func3QueueLayout.queue
    property alias mainLoopId: mainQueueLayout.queue.mainLoopId
    property alias func2LoopId: func2QueueLayout.queue.mainLoopId
    property alias func3LoopId: func3QueueLayout.queue.mainLoopId

    signal run()
    signal stop()

    function reset() {
        mainQueue.reset();
        func2Queue.reset();
        func3Queue.reset();
        mainQueue.active = true;
    }

    function activate(line) {
        if (!line.active || line === activeQueue)
            return;
        var previous = activeQueue;
        activeQueue = line;
        previous.active = false;
    }

    Column {
        id: queuesLayout
        anchors.fill: parent

        QueueRow {
            id: mainQueueLayout
            width: parent.width
            height: _codeLayout.state === "func" ? parent.height / 3 : parent.height
            fIcon: "f1"
            main: true
            running: _codeLayout.running
            queue.objectName: "mainQueue"
            queue.loops: _codeLayout.loopsManager
            queue.active: true
            queue.onActiveChanged: _codeLayout.activate(queue)
            onPlay: _codeLayout.running ? _codeLayout.stop() : _codeLayout.run()

            Rectangle {
                anchors.fill: parent
                z: -1
                visible: _codeLayout.state === "func"
                color: "#d1f4ff"
                opacity: 0.25
            }
        }

        QueueRow {
            id: func2QueueLayout
            width: parent.width
            height: parent.height / 3
            visible: _codeLayout.state === "func"
            fIcon: "f2"
            running: _codeLayout.running
            queue.objectName: "func2Queue"
            queue.icon: "../images/icons/f2-icon-tools.svg"
            queue.state: "list"
            queue.loops: _codeLayout.loopsManager
            queue.onActiveChanged: _codeLayout.activate(queue)
        }

        QueueRow {
            id: func3QueueLayout
            width: parent.width
            height: parent.height / 3
            visible: _codeLayout.state === "func"
            fIcon: "f3"
            running: _codeLayout.running
            queue.objectName: "func3Queue"
            queue.icon: "../images/icons/f3-icon-tools.svg"
            queue.state: "list"
            queue.loops: _codeLayout.loopsManager
            queue.onActiveChanged: _codeLayout.activate(queue)
        }
    }

    states: [
        State {
            name: "main"
        },
        State {
            name: "func"
            PropertyChanges {
                target: mainQueueLayout.queue
                state: "list"
            }
        }
    ]
}
