import QtQuick 2.12
import QtTest 1.12
import FileReader 1.0
import "qrc:/qml" as Game
import "qrc:/qml/Views" as Views
import "fixtures/Find.js" as Find
import "fixtures/Waits.js" as Waits

// The screens one by one over the real catalogue, in a stand-in for the root
// window and the application root. A screen reads what it shows when it
// becomes visible, so each test shows it by setting `visible`.
Item {
    id: root
    width: 1024
    height: 768

    property var steps: []

    FileReader {
        id: fileReader
    }

    QtObject {
        id: btnClickSound
        function stop() {}
        function play() {}
    }

    QtObject {
        id: controller
        function resetSelection() {}
    }

    FontLoader {
        id: luckiestGuy
        source: "qrc:/qml/fonts/Luckiest_Guy/LuckiestGuy-Regular.ttf"
    }

    Game.FullSectionsModel {
        id: sectionsModel
    }

    Views.IntroView {
        id: introView
        onNext: root.steps.push("next")
    }

    Views.LessonView {
        id: lessonView
        onNext: root.steps.push("next")
        onClose: root.steps.push("close")
    }

    Views.InstructionView {
        id: instructionView
        onStartLevel: root.steps.push("start " + sectionIndex + "/" + levelIndex)
    }

    Views.BoardView {
        id: boardView
    }

    Views.EndLevelView {
        id: endLevelView
    }

    Views.EndView {
        id: endView
    }

    TestCase {
        name: "Screens"
        when: windowShown

        function init() {
            root.steps = [];
        }

        function cleanup() {
            [introView, lessonView, instructionView, boardView, endLevelView, endView].forEach(
                function (view) { view.visible = false; });
        }

        function byName(item, name) {
            var found = Find.byName(item, name);
            verify(found, name);
            return found;
        }

        // The bar starts empty, fills whatever is clicked, and the screen
        // reports `next` once it is full (its timing in the game's own window:
        // tests/sh/test_intro_time.sh).
        function test_introBar() {
            var bar = byName(introView, "progress");
            compare(bar.width, 640);
            compare(bar.height, 16);
            compare(bar.mapToItem(root, 0, 0).x, 192);
            compare(bar.mapToItem(root, 0, 0).y, 442);
            compare(String(bar.background.color), "#2a638c");
            // What the bar showed as it filled, and its value when `next` came,
            // recorded as they happen: a loaded machine may look only later.
            var fill = Find.byType(bar.contentItem, "QQuickRectangle");
            var shown = [];
            var recordFill = function () { shown.push([fill.width, bar.value]); };
            var valueAtNext = -1;
            var recordNext = function () { valueAtNext = bar.value; };
            fill.widthChanged.connect(recordFill);
            introView.next.connect(recordNext);
            try {
                introView.visible = true;
                compare(bar.value, 0);
                mouseClick(introView, 512, 600);
                mouseClick(introView, 512, 450);
                compare(root.steps, []);
                tryCompare(root, "steps", ["next"], Waits.timeout);
            } finally {
                fill.widthChanged.disconnect(recordFill);
                introView.next.disconnect(recordNext);
            }
            compare(valueAtNext, 1);
            verify(shown.some(function (s) { return s[1] > 0.3 && s[1] < 1; }), "the bar partly filled");
            shown.forEach(function (s, i) {
                fuzzyCompare(s[0], 640 * s[1], 1);
                verify(i === 0 || s[1] >= shown[i - 1][1], "the bar never goes back");
            });
        }

        // Hidden before its end, or shown anew while running: no `next` until
        // a bar has run to its end while shown.
        function test_introHiddenEmitsNothing() {
            var bar = byName(introView, "progress");
            introView.visible = true;
            tryVerify(function () { return bar.value > 0.2; }, Waits.timeout);
            introView.visible = false;
            introView.visible = true;
            compare(root.steps, []);
            verify(bar.value < 0.1);
            introView.visible = false;
            wait(5200);
            compare(root.steps, []);
        }

        function pager() {
            return byName(lessonView, "pager");
        }

        function showLesson(section) {
            lessonView.visible = false;
            lessonView.sectionIndex = section;
            lessonView.visible = true;
        }

        // Back shows on pages two to five only; Next on the last page reports
        // `next` and stays there.
        function test_lessonPager() {
            showLesson(0);
            compare(pager().count, 5);
            compare(pager().currentIndex, 0);
            var back = byName(lessonView, "lessonBackBtn");
            var next = byName(lessonView, "lessonNextBtn");
            verify(!back.visible);
            for (var page = 1; page < 5; ++page) {
                mouseClick(next);
                compare(pager().currentIndex, page);
                verify(back.visible);
                compare(pager().contentX, page * 1024);
            }
            compare(root.steps, []);
            mouseClick(next);
            compare(root.steps, ["next"]);
            compare(pager().currentIndex, 4);
            mouseClick(back);
            compare(pager().currentIndex, 3);
            mouseClick(byName(lessonView, "lessonCloseBtn"));
            compare(root.steps, ["next", "close"]);
        }

        function test_lessonKeepsItsPage() {
            showLesson(0);
            lessonView.reset();
            mouseClick(byName(lessonView, "lessonNextBtn"));
            mouseClick(byName(lessonView, "lessonNextBtn"));
            showLesson(0);
            compare(pager().currentIndex, 2);
            showLesson(1);
            compare(pager().count, 6);
            compare(pager().currentIndex, 0);
            compare(pager().contentX, 0);
            mouseClick(byName(lessonView, "lessonNextBtn"));
            lessonView.reset();
            compare(pager().currentIndex, 0);
        }

        function test_lessonIsNotDragged() {
            showLesson(0);
            lessonView.reset();
            verify(!pager().interactive);
            verify(pager().clip);
            mouseDrag(pager(), 800, 384, -600, 0);
            compare(pager().contentX, 0);
        }

        // A picture the bundle does not hold leaves the page empty, quietly.
        function test_absentPicture() {
            var picture = byName(instructionView, "instructionPicture");
            picture.picture = "9/nothing-here.svg";
            compare(String(picture.source), "");
            picture.picture = "../hero-game-end.svg";
            compare(String(picture.source), "qrc:/qml/images/hero-game-end.svg");
            tryCompare(picture, "status", Image.Ready);
        }

        function test_instructionButtons_data() {
            return [
                { tag: "none", back: false, start: false, lesson: false },
                { tag: "start", back: false, start: true, lesson: false },
                { tag: "back and start", back: true, start: true, lesson: false },
                { tag: "lesson", back: false, start: false, lesson: true }
            ];
        }

        function test_instructionButtons(data) {
            instructionView.backBtnVisible = data.back;
            instructionView.startBtnVisible = data.start;
            instructionView.lessonBtnVisible = data.lesson;
            instructionView.sectionIndex = 0;
            instructionView.levelIndex = 4;
            instructionView.visible = true;
            compare(byName(instructionView, "instructionPicture").picture, "1/plansza-005.svg");
            compare(byName(instructionView, "instructionBackBtn").visible, data.back);
            compare(byName(instructionView, "instructionStartBtn").visible, data.start);
            compare(byName(instructionView, "instructionLessonBtn").visible, data.lesson);
            verify(byName(instructionView, "instructionCloseBtn").visible);
            if (data.start) {
                mouseClick(byName(instructionView, "instructionStartBtn"));
                compare(root.steps, ["start 0/4"]);
            }
        }

        // The levels button shows the level read when the screen was shown.
        function test_boardLevelsButton() {
            boardView.sectionIndex = 1;
            boardView.levelIndex = 0;
            boardView.visible = true;
            var button = byName(boardView, "boardLevelsBtn");
            compare(button.text, "14");
            boardView.levelIndex = 3;
            compare(button.text, "14");
            boardView.visible = false;
            boardView.visible = true;
            compare(button.text, "17");
            // four buttons 17 px from the top right corner, 10 px apart
            var names = ["boardCloseBtn", "boardInstructionBtn", "boardRefreshBtn", "boardLevelsBtn"];
            names.forEach(function (name, i) {
                var place = byName(boardView, name).mapToItem(root, 0, 0);
                compare(place.x, 1024 - 17 - 40);
                compare(place.y, 17 + i * 50);
            });
        }

        function test_endLevelLine() {
            endLevelView.sectionIndex = 0;
            endLevelView.levelIndex = 6;
            endLevelView.visible = true;
            var line = byName(endLevelView, "levelLine");
            compare(line.text, "UKOŃCZYŁEŚ\nPOZIOM 7");
            compare(line.lineCount, 2);
            compare(line.horizontalAlignment, Text.AlignHCenter);
        }

        function test_backgrounds_data() {
            return [
                { tag: "intro", view: introView, source: "background-intro.png" },
                { tag: "end-of-level", view: endLevelView, source: "background-menu-boards.png" },
                { tag: "end", view: endView, source: "background-menu-boards.png" }
            ];
        }

        function test_backgrounds(data) {
            compare(String(data.view.source), "qrc:/qml/images/" + data.source);
        }
    }
}
