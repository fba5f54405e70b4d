import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/Popups" as Popups
import "fixtures/Find.js" as Find

// The close popup and the error banner in a stand-in for the application
// root: the ids they reach by name and the closing handlers it gives them.
Item {
    id: root
    width: 900
    height: 700

    property var steps: []

    QtObject {
        id: btnClickSound
        function stop() {}
        function play() {}
    }

    QtObject {
        id: controller
        function resetSelection() {}
        function resume() { root.steps.push("resume"); }
        function stop() { root.steps.push("stop"); }
    }

    FontLoader {
        id: luckiestGuy
        source: "qrc:/qml/fonts/Luckiest_Guy/LuckiestGuy-Regular.ttf"
    }

    Item {
        id: content
        state: "course"
        onStateChanged: root.steps.push("content " + state)
    }

    Item {
        id: startView
        state: "lesson"
        onStateChanged: root.steps.push("startView " + state)
    }

    Popups.ClosePopup {
        id: closePopup
        onLeavingCourse: root.steps.push("leaving")
        onClosed: root.steps.push("closed")
    }

    Popups.ErrorPopup {
        id: errorPopup
        onClosed: controller.stop()
    }

    TestCase {
        name: "CloseErrorPopups"
        when: windowShown

        function init() {
            root.steps = [];
            content.state = "course";
            startView.state = "lesson";
            root.steps = [];
        }

        function openClose() {
            closePopup.open();
            tryCompare(closePopup, "opened", true);
        }

        function test_closePopupLooks() {
            openClose();
            compare(closePopup.width, 510);
            compare(closePopup.height, 510);
            var menu = Find.byName(closePopup, "menuBtn");
            var cancel = Find.byName(closePopup, "cancelBtn");
            compare(menu.text, "WRÓĆ DO MENU");
            compare(cancel.text, "ANULUJ");
            compare(menu.width, 310);
            tryVerify(function () { return cancel.y - menu.y - menu.height === 50; });
            // the pair is centred in the popup
            var top = menu.mapToItem(closePopup.contentItem, 0, 0);
            var bottom = cancel.mapToItem(closePopup.contentItem, 0, cancel.height);
            compare(top.x, (510 - 310) / 2);
            compare(top.y, 510 - bottom.y);
            closePopup.close();
            tryCompare(closePopup, "visible", false);
        }

        // The choice is carried out before the popup closes.
        function test_backToMenu() {
            openClose();
            mouseClick(Find.byName(closePopup, "menuBtn"));
            tryCompare(closePopup, "visible", false);
            compare(root.steps, ["leaving", "startView menu", "content start", "closed"]);
        }

        function test_cancelLeavesTheScreens_data() {
            return [
                { tag: "ANULUJ", how: "button" },
                { tag: "Escape", how: "escape" },
                { tag: "press outside", how: "outside" }
            ];
        }

        function test_cancelLeavesTheScreens(data) {
            openClose();
            if (data.how === "button")
                mouseClick(Find.byName(closePopup, "cancelBtn"));
            else if (data.how === "escape")
                keyClick(Qt.Key_Escape);
            else
                mouseClick(root, 20, 20);
            tryCompare(closePopup, "visible", false);
            compare(root.steps, ["closed"]);
            compare(content.state, "course");
            compare(startView.state, "lesson");
        }

        function test_errorBanner() {
            errorPopup.customOpen("NIEPEŁNY KOD");
            tryCompare(errorPopup, "opened", true);
            compare(errorPopup.message, "NIEPEŁNY KOD");
            compare(errorPopup.x, 0);
            compare(errorPopup.width, 900);
            compare(errorPopup.height, 155);
            compare(errorPopup.y, (700 - 155) / 2);
            compare(String(errorPopup.background.color), "#e6c200");
            compare(errorPopup.background.radius, 0);
            compare(errorPopup.background.border.width, 0);
            verify(!errorPopup.closeBtnVisible);
            var text = Find.byName(errorPopup, "messageText");
            compare(text.text, "NIEPEŁNY KOD");
            compare(text.font.pixelSize, 45);
            compare(text.font.family, luckiestGuy.name);
            compare(String(text.color), "#00578f");
            var ok = Find.byName(errorPopup, "okBtn");
            compare(ok.width, 40);
            tryVerify(function () { return ok.y - text.y - text.height === 20; });
            // the column is centred in the banner
            var top = text.mapToItem(errorPopup.contentItem, 0, 0);
            var bottom = ok.mapToItem(errorPopup.contentItem, 0, ok.height);
            fuzzyCompare(top.y, 155 - bottom.y, 1);
            root.width = 1200;
            compare(errorPopup.width, 1200);
            compare(errorPopup.x, 0);
            root.width = 900;
            errorPopup.close();
            tryCompare(errorPopup, "visible", false);
        }

        function test_errorBannerCloses_data() {
            return [
                { tag: "OK", how: "button" },
                { tag: "Escape", how: "escape" },
                { tag: "press outside", how: "outside" }
            ];
        }

        // Every way of closing puts the board back, once.
        function test_errorBannerCloses(data) {
            errorPopup.customOpen("BŁĘDNY KOD");
            tryCompare(errorPopup, "opened", true);
            if (data.how === "button")
                mouseClick(Find.byName(errorPopup, "okBtn"));
            else if (data.how === "escape")
                keyClick(Qt.Key_Escape);
            else
                mouseClick(root, 20, 20);
            tryCompare(errorPopup, "visible", false);
            compare(root.steps, ["stop"]);
            compare(errorPopup.message, "BŁĘDNY KOD");
        }
    }
}
