import QtQuick 2.12
import "../Common" as Common

// A section's lesson, one picture per page.
View {
    id: _lessonView

    property int sectionIndex: 0
    // The section whose pages the pager holds, so a return keeps the page.
    property int shownSection: -1

    signal next()
    signal close()

    function reset() {
        pager.currentIndex = 0;
    }

    function readPages() {
        if (shownSection === sectionIndex)
            return;
        shownSection = sectionIndex;
        pager.model = sectionsModel.get(sectionIndex).lessons;
        reset();
    }

    visible: false
    onVisibleChanged: {
        if (visible)
            readPages();
    }

    ListView {
        id: pager
        objectName: "pager"
        anchors.fill: parent
        orientation: ListView.Horizontal
        interactive: false
        clip: true
        highlightFollowsCurrentItem: false
        onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Beginning)
        onCountChanged: positionViewAtIndex(currentIndex, ListView.Beginning)

        delegate: Item {
            width: pager.width
            height: pager.height

            CoursePicture {
                anchors.centerIn: parent
                picture: model.image
            }
        }
    }

    Common.BackButton {
        objectName: "lessonBackBtn"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 17
        visible: pager.currentIndex > 0
        onClicked: pager.currentIndex -= 1
    }

    Common.NextButton {
        objectName: "lessonNextBtn"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 17
        onClicked: {
            if (pager.currentIndex < pager.count - 1)
                pager.currentIndex += 1;
            else
                _lessonView.next();
        }
    }

    Common.CloseButton {
        objectName: "lessonCloseBtn"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 17
        onClicked: _lessonView.close()
    }
}
