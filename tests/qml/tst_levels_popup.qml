import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml" as Game
import "qrc:/qml/Popups" as Popups
import "fixtures/Find.js" as Find
import "fixtures/Layout.js" as Layout

// The level choice over the real catalogue, in a stand-in for the root
// window and the application root.
Item {
    id: root
    width: 1024
    height: 768

    property var steps: []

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

    Popups.LevelsPopup {
        id: popup
        closeBtnVisible: true
        onShowLesson: root.steps.push("lesson " + sectionIndex + (popup.visible ? " open" : " closed"))
        onShowInstruction: root.steps.push("level " + sectionIndex + "/" + levelIndex
                                           + (popup.visible ? " open" : " closed"))
        onClosed: root.steps.push("closed")
    }

    TestCase {
        name: "LevelsPopup"
        when: windowShown

        function init() {
            root.steps = [];
        }

        function cleanup() {
            popup.close();
            tryCompare(popup, "visible", false);
            for (var s = 0; s < sectionsModel.count; ++s) {
                var levels = sectionsModel.get(s).levels;
                for (var l = 0; l < levels.count; ++l)
                    levels.setProperty(l, "finished", false);
            }
        }

        function openAt(section, level) {
            popup.customOpen(section, level);
            tryCompare(popup, "opened", true);
            settle();
        }

        // New level buttons stand at 0,0 until the grid has placed them.
        function settle() {
            Layout.settle(popup.contentItem);
            var b = buttons();
            verify(b.length > 0, "level buttons");
            var last = b[b.length - 1];
            compare([last.x, last.y], [(b.length % 8) * 50, Math.floor(b.length / 8) * 60]);
        }

        function page(arrow) {
            mouseClick(Find.byName(popup, arrow));
            settle();
        }

        function buttons() {
            var grid = Find.byName(popup, "levelsGrid");
            var found = [];
            for (var i = 0; i < grid.children.length; ++i)
                if (grid.children[i].objectName === "levelBtn")
                    found.push(grid.children[i]);
            return found;
        }

        function framed() {
            return buttons().filter(function (b) { return b.border.width === 3; })
                            .map(function (b) { return b.text; });
        }

        function title() {
            return Find.byName(popup, "sectionName").text;
        }

        function test_layout() {
            openAt(0, -1);
            compare(popup.width, 510);
            var grid = Find.byName(popup, "levelsGrid");
            compare(grid.width, 390);
            compare(grid.mapToItem(popup.contentItem, 0, 0).x, 60);
            var name = Find.byName(popup, "sectionName");
            compare(name.font.pixelSize, 29);
            compare(String(name.color), "#e6c200");
            compare(name.mapToItem(popup.contentItem, 0, 0).y, 50);
            compare(grid.mapToItem(popup.contentItem, 0, 0).y, 50 + 40 + 50);
        }

        function test_rows_data() {
            return [
                { tag: "13 levels", section: 0, rows: [8, 6], first: "1" },
                { tag: "22 levels", section: 1, rows: [8, 8, 7], first: "14" },
                { tag: "12 levels", section: 2, rows: [8, 5], first: "36" }
            ];
        }

        // The lesson button comes first and the levels fill the rows from the left.
        function test_rows(data) {
            openAt(data.section, -1);
            var lesson = Find.byName(popup, "lessonBtn");
            var cells = [lesson].concat(buttons());
            compare(cells[1].text, data.first);
            var rows = [];
            cells.forEach(function (cell, i) {
                var row = Math.round(cell.y / 60);
                compare(cell.y, row * 60);
                rows[row] = (rows[row] || 0) + 1;
                compare(cell.x, (i % 8) * 50);
            });
            compare(rows, data.rows);
        }

        function test_arrowsAtTheEnds_data() {
            return [
                { tag: "first section", section: 0, hidden: "leftArrow", shown: "rightArrow" },
                { tag: "sixth section", section: 5, hidden: "rightArrow", shown: "leftArrow" }
            ];
        }

        function test_arrowsAtTheEnds(data) {
            openAt(data.section, -1);
            var hidden = Find.byName(popup, data.hidden);
            compare(hidden.opacity, 0);
            verify(!hidden.enabled);
            verify(hidden.visible);
            var before = title();
            var titleX = Find.byName(popup, "sectionName").mapToItem(popup.contentItem, 0, 0).x;
            compare(titleX, 10 + 40);
            mouseClick(hidden);
            compare(title(), before);
            compare(popup.sectionIndex, data.section);
            compare(Find.byName(popup, data.shown).opacity, 1);
        }

        function test_paging() {
            openAt(0, -1);
            compare(title(), "SEKWENCJE I ALGORYTMY");
            page("rightArrow");
            compare(title(), "PĘTLE");
            compare(buttons()[0].text, "14");
            page("leftArrow");
            compare(title(), "SEKWENCJE I ALGORYTMY");
            compare(popup.sectionIndex, 0);
            compare(popup.levelIndex, -1);
        }

        function test_noLevelFramed() {
            openAt(3, -1);
            compare(framed(), []);
        }

        // The level being played is framed on a light face, finished or not,
        // and only on its own section's page.
        function test_framingFollowsThePage() {
            sectionsModel.get(1).levels.setProperty(2, "finished", true);
            sectionsModel.get(1).levels.setProperty(3, "finished", true);
            openAt(1, 2);
            compare(framed(), ["16"]);
            var current = buttons()[2];
            compare(String(current.border.color), "#e6c200");
            compare(String(current.color), "#d1f4ff");
            compare(String(buttons()[3].color), "#e6c200");
            compare(String(buttons()[4].color), "#d1f4ff");
            page("rightArrow");
            compare(framed(), []);
            page("leftArrow");
            compare(framed(), ["16"]);
        }

        function test_finishedTurnsGoldWhileOpen() {
            openAt(0, 0);
            compare(String(buttons()[5].color), "#d1f4ff");
            sectionsModel.get(0).levels.setProperty(5, "finished", true);
            compare(String(buttons()[5].color), "#e6c200");
        }

        // -1 keeps the page shown last, even when it is not the highlighted section's.
        function test_reopenKeepsThePage() {
            openAt(1, 2);
            page("rightArrow");
            mouseClick(buttons()[0]);
            tryCompare(popup, "visible", false);
            compare(root.steps, ["level 2/0 open", "closed"]);
            openAt(-1, 2);
            compare(title(), "PĘTLA W PĘTLI");
            compare(popup.sectionIndex, 1);
            compare(framed(), []);
            page("leftArrow");
            compare(framed(), ["16"]);
        }

        // A choice is reported while the popup is still open, then it closes.
        function test_choices_data() {
            return [
                { tag: "lesson", name: "lessonBtn", expected: "lesson 4 open" },
                { tag: "level", name: "levelBtn", expected: "level 4/0 open" }
            ];
        }

        function test_choices(data) {
            openAt(4, -1);
            mouseClick(Find.byName(popup, data.name));
            tryCompare(popup, "visible", false);
            compare(root.steps, [data.expected, "closed"]);
        }
    }
}
