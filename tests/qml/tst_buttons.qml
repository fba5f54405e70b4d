import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/Common" as Common
import "fixtures/Find.js" as Find

// The button family's one click behaviour, in a small stand-in for the root
// window and the application root (the ids the buttons reach by name).
Item {
    id: root
    width: 600
    height: 400

    property var steps: []

    QtObject {
        id: btnClickSound
        property int starts: 0
        function stop() { root.steps.push("stop"); }
        function play() { root.steps.push("play"); ++starts; }
    }

    QtObject {
        id: controller
        function resetSelection() { root.steps.push("resetSelection"); }
    }

    FontLoader {
        id: luckiestGuy
        source: "qrc:/qml/fonts/Luckiest_Guy/LuckiestGuy-Regular.ttf"
    }

    Item {
        id: _app
        property real appScale: 1.40625
    }

    Item {
        id: holder
        anchors.fill: parent
    }

    Component { id: imageButton; Common.ImageButton { width: 60; height: 60 } }
    Component { id: textButton; Common.TextButton { width: 120; height: 60 } }
    Component { id: toolsImageButton; Common.ToolsImageButton {} }
    Component { id: toolsTextButton; Common.ToolsTextButton {} }
    Component { id: closeButton; Common.CloseButton {} }
    Component { id: backButton; Common.BackButton {} }
    Component { id: nextButton; Common.NextButton {} }
    Component { id: viewTextButton; Common.ViewTextButton {} }
    Component { id: startButton; Common.StartButton {} }
    Component { id: lessonButton; Common.LessonButton {} }
    Component { id: menuButton; Common.MenuButton {} }
    Component { id: levelsButton; Common.LevelsButton {} }
    Component { id: scalableImage; Common.ScalableImage {} }
    Component { id: shownImage; Common.ShownImage { file: "qrc:/qml/images/hero.svg" } }

    TestCase {
        name: "Buttons"
        when: windowShown

        function make(component, props) {
            var button = createTemporaryObject(component, holder, props || {});
            verify(button);
            root.steps = [];
            button.clicked.connect(function () { root.steps.push("clicked"); });
            return button;
        }

        function test_family_data() {
            return [
                { tag: "ImageButton", component: imageButton, w: 60, h: 60 },
                { tag: "TextButton", component: textButton, w: 120, h: 60 },
                { tag: "ToolsImageButton", component: toolsImageButton, w: 40, h: 40 },
                { tag: "ToolsTextButton", component: toolsTextButton, w: 40, h: 40 },
                { tag: "CloseButton", component: closeButton, w: 40, h: 40, source: "images/icons/x-icon.svg" },
                { tag: "BackButton", component: backButton, w: 90, h: 90, source: "images/icons/scrolling-horizontal-left-menu.svg" },
                { tag: "NextButton", component: nextButton, w: 90, h: 90, source: "images/icons/scrolling-horizontal-right-menu.svg" },
                { tag: "ViewTextButton", component: viewTextButton, w: 190, h: 90, textSize: 25 },
                { tag: "StartButton", component: startButton, w: 190, h: 90, textSize: 25, text: "ROZPOCZNIJ" },
                { tag: "LessonButton", component: lessonButton, w: 190, h: 90, textSize: 25, text: "LEKCJA" },
                { tag: "MenuButton", component: menuButton, w: 310, h: 90, textSize: 28 },
                { tag: "LevelsButton", component: levelsButton, w: 40, h: 40 }
            ];
        }

        // Sound restarted, selection cleared, then the click reported.
        function test_family(data) {
            var button = make(data.component);
            compare(button.width, data.w);
            compare(button.height, data.h);
            if (data.source)
                compare(String(button.source), "qrc:/qml/" + data.source);
            if (data.textSize)
                compare(button.textSize, data.textSize);
            if (data.text)
                compare(button.text, data.text);
            if (button.color !== undefined)
                compare(String(button.color), "#d1f4ff");
            mouseClick(button);
            compare(root.steps, ["stop", "play", "resetSelection", "clicked"]);
        }

        function test_onlyTheLeftButtonClicks_data() {
            return [
                { tag: "right", button: Qt.RightButton },
                { tag: "middle", button: Qt.MiddleButton }
            ];
        }

        function test_onlyTheLeftButtonClicks(data) {
            var button = make(toolsImageButton);
            mouseClick(button, 20, 20, data.button);
            compare(root.steps, []);
        }

        function test_disabledTakesNoClick_data() {
            return [
                { tag: "button disabled", parentDisabled: false },
                { tag: "parent disabled", parentDisabled: true }
            ];
        }

        function test_disabledTakesNoClick(data) {
            var button = make(toolsTextButton);
            if (data.parentDisabled)
                holder.enabled = false;
            else
                button.enabled = false;
            mouseClick(button);
            holder.enabled = true;
            compare(root.steps, []);
        }

        function test_twoQuickClicksRestartTheSound() {
            var button = make(toolsImageButton);
            btnClickSound.starts = 0;
            mouseClick(button);
            mouseClick(button);
            compare(btnClickSound.starts, 2);
            compare(root.steps, ["stop", "play", "resetSelection", "clicked",
                                 "stop", "play", "resetSelection", "clicked"]);
        }

        function test_longTextWraps() {
            var button = make(textButton, { text: "BARDZO DŁUGI NAPIS NA PRZYCISKU" });
            var label = Find.byType(button, "QQuickText");
            verify(label.lineCount > 1);
            compare(label.horizontalAlignment, Text.AlignHCenter);
            compare(label.font.family, luckiestGuy.name);
        }

        function test_levelsButton() {
            var button = make(levelsButton, { text: "14" });
            var texts = [];
            Find.child(button, function (item) {
                if (String(item).indexOf("QQuickText") === 0)
                    texts.push(item.text);
                return false;
            });
            compare(texts, ["POZIOM", "14"]);
        }

        // Read when first shown, whether it is made hidden or inside a hidden
        // item, and kept when hidden again; a button's picture is one.
        function test_shownImage_data() {
            return [
                { tag: "hidden itself", hideHolder: false },
                { tag: "in a hidden item", hideHolder: true }
            ];
        }

        function test_shownImage(data) {
            if (data.hideHolder)
                holder.visible = false;
            var image = createTemporaryObject(shownImage, holder, { visible: data.hideHolder });
            compare(image.status, Image.Null);
            if (data.hideHolder)
                holder.visible = true;
            else
                image.visible = true;
            compare(image.status, Image.Ready);
            image.visible = false;
            compare(String(image.source), "qrc:/qml/images/hero.svg");
            var button = make(closeButton);
            compare(String(Find.byType(button, "ShownImage").source), "qrc:/qml/images/icons/x-icon.svg");
        }

        function test_scalableImage() {
            var image = createTemporaryObject(scalableImage, holder, {
                source: "qrc:/qml/images/hero.svg", scalableWidth: 64 });
            tryCompare(image, "status", Image.Ready);
            compare(image.sourceSize.width, 90);
            compare(image.paintedWidth, 90);
            compare(image.scale, 1 / 1.40625);
            fuzzyCompare(image.paintedWidth * image.scale, 64, 0.001);
            compare(image.fillMode, Image.PreserveAspectFit);
        }
    }
}
