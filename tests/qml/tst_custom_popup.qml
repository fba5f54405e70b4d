import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/Popups" as Popups

Item {
    id: root
    width: 800
    height: 700

    property var steps: []

    QtObject {
        id: btnClickSound
        function stop() { root.steps.push("stop"); }
        function play() { root.steps.push("play"); }
    }

    QtObject {
        id: controller
        function resetSelection() { root.steps.push("resetSelection"); }
    }

    Popups.CustomPopup {
        id: popup
        onClosed: root.steps.push("closed")
    }

    Popups.CustomPopup {
        id: banner
        width: parent.width
        height: 155
    }

    TestCase {
        name: "CustomPopup"
        when: windowShown

        function init() {
            root.steps = [];
            popup.closeBtnVisible = false;
        }

        function openPopup() {
            popup.open();
            tryCompare(popup, "opened", true);
            root.steps = [];
        }

        function test_centredAndModal() {
            openPopup();
            compare(popup.width, 510);
            compare(popup.height, 510);
            compare(popup.x, 145);
            compare(popup.y, 95);
            root.width = 900;
            compare(popup.x, 195);
            root.width = 800;
            verify(popup.modal);
            compare(popup.padding, 0);
            compare(popup.background.radius, 12);
            compare(String(popup.background.color), "#00578f");
            compare(popup.background.border.width, 4);
            compare(String(popup.background.border.color), "#d1f4ff");
        }

        function test_otherSizesStayCentred() {
            banner.open();
            tryCompare(banner, "opened", true);
            compare(banner.x, 0);
            compare(banner.y, (700 - 155) / 2);
            root.width = 900;
            compare(banner.width, 900);
            compare(banner.x, 0);
            root.width = 800;
            banner.close();
            tryCompare(banner, "visible", false);
        }

        function test_closes_data() {
            return [
                { tag: "Escape", how: "escape", closeButton: true },
                { tag: "press outside", how: "outside", closeButton: true },
                { tag: "Escape, no close button", how: "escape", closeButton: false }
            ];
        }

        function test_closes(data) {
            popup.closeBtnVisible = data.closeButton;
            openPopup();
            if (data.how === "escape")
                keyClick(Qt.Key_Escape);
            else
                mouseClick(root, 20, 20);
            tryCompare(popup, "visible", false);
            compare(root.steps, ["closed"]);
        }

        function test_closeButtonTakesTheClickAndClosesOnce() {
            popup.closeBtnVisible = true;
            openPopup();
            // Just above the popup's top-right corner.
            mouseClick(root, popup.x + popup.width - 20, popup.y - 20);
            tryCompare(popup, "visible", false);
            wait(50);
            compare(root.steps, ["stop", "play", "resetSelection", "closed"]);
        }
    }
}
