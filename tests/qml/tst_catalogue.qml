import QtQuick 2.12
import QtTest 1.12
import "fixtures/Find.js" as Find
import "fixtures/GameWindow.js" as GameWindow

// The course catalogue's entries and the finished flags kept by the controller.
TestCase {
    id: testCase
    name: "Catalogue"
    when: windowShown

    property var window: null
    property var controller: null
    property var sections: null

    function initTestCase() {
        window = GameWindow.open(testCase);
        controller = Find.byName(window.contentItem.children[0], "controller");
        sections = Find.byType(window, "FullSectionsModel");
        verify(controller && sections);
    }

    function cleanupTestCase() {
        GameWindow.close(testCase, testCase);
    }

    function pad(n) {
        return ("00" + n).slice(-3);
    }

    function flags() {
        var out = [];
        for (var s = 0; s < sections.count; ++s) {
            var levels = sections.get(s).levels;
            for (var l = 0; l < levels.count; ++l)
                out.push(levels.get(l).finished);
        }
        return out;
    }

    // Names, level numbers and picture paths follow one rule through the course.
    function test_entries() {
        var titles = ["SEKWENCJE I ALGORYTMY", "PĘTLE", "PĘTLA W PĘTLI", "WARUNKI", "PĘTLE WARUNKOWE", "FUNKCJE"];
        var pages = [5, 6, 4, 4, 3, 4];
        var counts = [13, 22, 12, 15, 14, 15];
        compare(sections.count, 6);
        var n = 0;
        for (var s = 0; s < 6; ++s) {
            var section = sections.get(s);
            compare(section.name, titles[s]);
            compare(section.lessons.count, pages[s]);
            compare(section.lessons.get(0).image, (s + 1) + "/slajd-" + pad(s + 1) + ".svg");
            for (var p = 1; p < pages[s]; ++p)
                compare(section.lessons.get(p).image, (s + 1) + "/lekcja-" + pad(s + 1) + "abcde"[p - 1] + ".svg");
            compare(section.levels.count, counts[s]);
            for (var l = 0; l < counts[s]; ++l) {
                ++n;
                var level = section.levels.get(l);
                compare([level.name, level.json, level.image, level.finished],
                        [String(n), String(n), (s + 1) + "/plansza-" + pad(n) + ".svg", false]);
            }
        }
        compare(n, 91);
        compare(sections.get(0).levels.get(4).image, "1/plansza-005.svg");
        compare(sections.get(1).levels.get(0).name, "14");
    }

    function test_finishing() {
        compare(controller.sectionIndex, 0);
        compare(controller.levelIndex, 0);
        verify(!controller.isAllFinished());
        // Won in an order of their own, one of them twice; the last one completes the course.
        var order = [];
        for (var s = sections.count - 1; s >= 0; --s) {
            for (var l = 0; l < sections.get(s).levels.count; ++l)
                order.push([s, l]);
        }
        order.push(order[3]);
        var last = order.splice(40, 1)[0];
        for (var i = 0; i < order.length; ++i) {
            controller.initSection(order[i][0]);
            controller.initLevel(order[i][1]);
            controller.finishLevel();
            verify(!controller.isAllFinished());
        }
        var before = flags();
        compare(before.filter(function (f) { return !f; }).length, 1);
        controller.initSection(last[0]);
        controller.initLevel(last[1]);
        controller.finishLevel();
        verify(controller.isAllFinished());
        controller.finishLevel();
        verify(controller.isAllFinished());
        // A position outside the catalogue finishes nothing.
        controller.initSection(6);
        controller.finishLevel();
        controller.initSection(0);
        controller.initLevel(13);
        controller.finishLevel();
        compare(flags().length, 91);
    }
}
