import QtQuick 2.12
import QtTest 1.12
import "fixtures/Find.js" as Find
import "fixtures/GameWindow.js" as GameWindow
import "fixtures/Layout.js" as Layout
import "fixtures/Waits.js" as Waits

// The screen flow in the real window, driven by clicks on the screens'
// buttons: the start screen, the course screens by mode, the board screen's
// pauses, the popups and the progression after a win.
Item {
    id: root
    width: 1024
    height: 768

    property var window: null
    property var app: null
    property var ids: ({})

    TestCase {
        id: testCase
        name: "ScreenFlow"
        when: windowShown

        function initTestCase() {
            window = GameWindow.open(testCase);
            app = window.contentItem.children[0];
            ["controller", "content", "startView", "courseView", "lessonView", "instructionView",
             "endLevelView", "boardView", "endView", "levelsPopup", "closePopup", "errorPopup",
             "startLessonView", "startInstructionView", "startLevelsPopup", "introView",
             "sectionsView", "gridRender", "bot", "loops", "tasks", "codeLayout", "tools"].forEach(function (name) {
                ids[name] = Find.byName(app, name);
                verify(ids[name], name);
            });
            ids.sectionsModel = Find.byType(window, "FullSectionsModel");
            // The intro moves on by itself and a click does not hurry it.
            compare(ids.startView.state, "intro");
            mouseClick(app, 512, 450);
            mouseClick(app, 900, 700);
            compare(ids.startView.state, "intro");
            tryCompare(ids.startView, "state", "introduction", Waits.timeout);
        }

        function cleanupTestCase() {
            GameWindow.close(testCase, root);
        }

        function init() {
            ids.gridRender.scale = 1;
            [ids.levelsPopup, ids.closePopup, ids.errorPopup, ids.startLevelsPopup].forEach(function (p) {
                p.close();
                tryCompare(p, "visible", false);
            });
            ids.startView.state = "menu";
            ids.content.state = "start";
            for (var s = 0; s < ids.sectionsModel.count; ++s) {
                var levels = ids.sectionsModel.get(s).levels;
                for (var l = 0; l < levels.count; ++l)
                    levels.setProperty(l, "finished", false);
            }
        }

        function button(scope, name) {
            var found = Find.byName(ids[scope] || scope, name);
            verify(found, name);
            verify(found.visible, name + " shown");
            return found;
        }

        function click(scope, name) {
            mouseClick(button(scope, name));
        }

        function popupButton(popup, name, index) {
            // new level buttons stand at 0,0 until the grid has placed them
            var grid = Find.byName(popup, "levelsGrid");
            tryVerify(function () { return grid.children.length > 1; }, Waits.timeout);
            Layout.settle(grid);
            var found = [];
            for (var i = 0; i < grid.children.length; ++i)
                if (grid.children[i].objectName === "levelBtn")
                    found.push(grid.children[i]);
            var last = found[found.length - 1];
            compare(last.x, (found.length % 8) * 50);
            return name === "lessonBtn" ? Find.byName(popup, "lessonBtn") : found[index];
        }

        function choose(popup, name, index) {
            tryCompare(popup, "opened", true);
            mouseClick(popupButton(popup, name, index));
            tryCompare(popup, "visible", false);
        }

        function pager(view) {
            return Find.byName(view, "pager");
        }

        function toLastPage(view) {
            var next = Find.byName(view, "lessonNextBtn");
            while (pager(view).currentIndex < pager(view).count - 1)
                mouseClick(next);
        }

        function shown() {
            var c = ids.content.state;
            return c === "start" ? "start/" + ids.startView.state
                 : c === "course" ? "course/" + ids.courseView.state : c;
        }

        // Starts the course's board on level (s, l) through the menu's level choice.
        function playLevel(s, l) {
            ids.content.state = "start";
            ids.startView.showLevelsPopup();
            tryCompare(ids.startLevelsPopup, "opened", true);
            ids.startLevelsPopup.customOpen(s, -1);
            choose(ids.startLevelsPopup, "levelBtn", l);
            click("startInstructionView", "instructionStartBtn");
            compare(shown(), "course/board");
        }

        function test_startScreen_data() {
            return [
                { tag: "introduction Next", from: "introduction", scope: "startView", name: "introductionNextBtn", to: "start/menu" },
                { tag: "menu WYBIERZ POZIOM", from: "menu", scope: "startView", name: "showSectionsBtn", to: "start/sections" },
                { tag: "sections Back", from: "sections", scope: "startView", name: "sectionsBackBtn", to: "start/menu" }
            ];
        }

        function test_startScreen(data) {
            ids.startView.state = data.from;
            click(data.scope, data.name);
            compare(shown(), data.to);
        }

        // From the introduction on, the start screen draws its own background
        // under its screens: with the menu's own hidden, the window looks the same.
        function test_startScreenBackground() {
            ids.startView.state = "menu";
            var menu = Find.byName(ids.startView, "menuView");
            waitForRendering(app);
            var drawn = grabImage(app);
            menu.backgroundShown = false;
            try {
                waitForRendering(app);
                verify(grabImage(app).equals(drawn), "the window differs without the menu's own background");
            } finally {
                menu.backgroundShown = true;
            }
        }

        // Whatever was played or paged before, the course starts at the first
        // lesson's first page.
        function test_startCourse() {
            ids.sectionsModel.get(0).levels.setProperty(0, "finished", true);
            click("startView", "startCourseBtn");
            compare(shown(), "course/lesson");
            compare(ids.lessonView.sectionIndex, 0);
            compare(ids.courseView.lessonMode, "course");
            mouseClick(Find.byName(ids.lessonView, "lessonNextBtn"));
            compare(pager(ids.lessonView).currentIndex, 1);
            playLevel(1, 3);
            ids.controller.initSection(2);
            ids.startView.state = "menu";
            ids.content.state = "start";
            click("startView", "startCourseBtn");
            compare(ids.controller.sectionIndex, 0);
            compare(pager(ids.lessonView).currentIndex, 0);
            compare(pager(ids.lessonView).count, 5);
        }

        // The menu's level choice: no level framed; a lesson opens at its first
        // page; a level's instruction starts that level; closing either returns
        // to the choice on the page shown last.
        function test_menuLevelChoice() {
            ids.startView.state = "sections";
            mouseClick(Find.byName(ids.sectionsView, "sectionBtn"));
            var popup = ids.startLevelsPopup;
            tryCompare(popup, "opened", true);
            compare(popup.levelIndex, -1);
            choose(popup, "lessonBtn");
            compare(shown(), "start/lesson");
            compare(pager(ids.startLessonView).currentIndex, 0);
            toLastPage(ids.startLessonView);
            click("startLessonView", "lessonNextBtn");
            compare(shown(), "start/sections");
            tryCompare(popup, "opened", true);
            choose(popup, "levelBtn", 2);
            compare(shown(), "start/instruction");
            compare(ids.startInstructionView.levelIndex, 2);
            verify(!Find.byName(ids.startInstructionView, "instructionBackBtn").visible);
            verify(!Find.byName(ids.startInstructionView, "instructionLessonBtn").visible);
            click("startInstructionView", "instructionCloseBtn");
            compare(shown(), "start/sections");
            tryCompare(popup, "opened", true);
            choose(popup, "levelBtn", 2);
            click("startInstructionView", "instructionStartBtn");
            compare(shown(), "course/board");
            compare(ids.controller.sectionIndex, 0);
            compare(ids.controller.levelIndex, 2);
            compare(ids.controller.board.columns, ids.gridRender.columns);
            compare(Find.byName(ids.boardView, "boardLevelsBtn").text, "3");
        }

        // Both level choices keep their design size and stand in the middle
        // of the window at every window size, the start screen's too,
        // though it is declared in the scaled screen.
        function test_levelChoiceCentred_data() {
            var rows = [];
            [[1024, 768], [1920, 1080], [1024, 600], [800, 768]].forEach(function (size) {
                ["startLevelsPopup", "levelsPopup"].forEach(function (popup) {
                    rows.push({ tag: popup + " at " + size[0] + " x " + size[1], popup: popup,
                                width: size[0], height: size[1] });
                });
            });
            return rows;
        }

        function test_levelChoiceCentred(data) {
            if (data.popup === "levelsPopup")
                playLevel(0, 0);
            else
                ids.startView.state = "sections";
            GameWindow.resize(testCase, window, data.width, data.height);
            if (data.popup === "levelsPopup")
                mouseClick(button("boardView", "boardLevelsBtn"));
            else
                mouseClick(Find.byName(ids.sectionsView, "sectionBtn"));
            var popup = ids[data.popup];
            tryCompare(popup, "opened", true);
            var face = popup.background;
            var a = face.mapToItem(null, 0, 0), b = face.mapToItem(null, face.width, face.height);
            fuzzyCompare(b.x - a.x, 510, 1);
            fuzzyCompare(b.y - a.y, 510, 1);
            fuzzyCompare((a.x + b.x) / 2, data.width / 2, 1);
            fuzzyCompare((a.y + b.y) / 2, data.height / 2, 1);
            popup.close();
            tryCompare(popup, "visible", false);
            GameWindow.resize(testCase, window, 1024, 768);
        }

        // The course's lesson screen: where Close and Next on the last page lead, by mode.
        function test_lessonModes_data() {
            return [
                { tag: "course, Close", mode: "course", name: "lessonCloseBtn", to: "course/lesson", popup: "closePopup" },
                { tag: "course, Next", mode: "course", name: "lessonNextBtn", to: "course/instruction", level: 0, instruction: "course" },
                { tag: "instruction, Close", mode: "instruction", name: "lessonCloseBtn", to: "course/board" },
                { tag: "instruction, Next", mode: "instruction", name: "lessonNextBtn", to: "course/instruction", level: 4, instruction: "board" },
                { tag: "levels, Close", mode: "levels", name: "lessonCloseBtn", to: "course/board", popup: "levelsPopup" },
                { tag: "levels, Next", mode: "levels", name: "lessonNextBtn", to: "course/board", popup: "levelsPopup" }
            ];
        }

        function test_lessonModes(data) {
            playLevel(1, 4);
            ids.controller.paused = true;
            ids.lessonView.reset();
            ids.courseView.showLessonView(1, data.mode);
            toLastPage(ids.lessonView);
            click("lessonView", data.name);
            compare(shown(), data.to);
            if (data.popup)
                tryCompare(ids[data.popup], "opened", true);
            if (data.instruction) {
                compare(ids.courseView.instructionMode, data.instruction);
                compare(ids.instructionView.sectionIndex, 1);
                compare(ids.instructionView.levelIndex, data.level);
            }
            if (data.tag === "instruction, Close")
                verify(!ids.controller.paused);
        }

        // The course's instruction screen: its buttons by mode, and where they lead.
        function test_instructionModes_data() {
            return [
                { tag: "course, first level", mode: "course", level: 0, buttons: ["instructionBackBtn", "instructionStartBtn"] },
                { tag: "course, later level", mode: "course", level: 3, buttons: ["instructionStartBtn"] },
                { tag: "board", mode: "board", level: 3, buttons: ["instructionLessonBtn"] },
                { tag: "levels, first level", mode: "levels", level: 0, buttons: ["instructionStartBtn"] }
            ];
        }

        function test_instructionModes(data) {
            ids.content.state = "course";
            ids.courseView.state = "board";
            ids.courseView.showInstructionView(0, data.level, data.mode);
            ["instructionBackBtn", "instructionStartBtn", "instructionLessonBtn"].forEach(function (name) {
                compare(Find.byName(ids.instructionView, name).visible, data.buttons.indexOf(name) >= 0, name);
            });
            verify(Find.byName(ids.instructionView, "instructionCloseBtn").visible);
            compare(Find.byName(ids.instructionView, "instructionPicture").picture,
                    "1/plansza-00" + (data.level + 1) + ".svg");
        }

        // Back returns to the lesson on the page it was left on.
        function test_instructionBack() {
            click("startView", "startCourseBtn");
            toLastPage(ids.lessonView);
            click("lessonView", "lessonNextBtn");
            compare(shown(), "course/instruction");
            click("instructionView", "instructionBackBtn");
            compare(shown(), "course/lesson");
            compare(ids.courseView.lessonMode, "course");
            compare(pager(ids.lessonView).currentIndex, 4);
            click("lessonView", "lessonNextBtn");
            click("instructionView", "instructionCloseBtn");
            tryCompare(ids.closePopup, "opened", true);
        }

        // The board's instruction pauses; its LEKCJA opens the lesson at the
        // first page, whose Close goes straight back to the board, resumed.
        function test_boardInstructionAndLesson() {
            playLevel(0, 3);
            click("boardView", "boardInstructionBtn");
            verify(ids.controller.paused);
            compare(shown(), "course/instruction");
            compare(ids.instructionView.levelIndex, 3);
            click("instructionView", "instructionLessonBtn");
            compare(shown(), "course/lesson");
            compare(ids.courseView.lessonMode, "instruction");
            compare(pager(ids.lessonView).currentIndex, 0);
            verify(ids.controller.paused);
            click("lessonView", "lessonCloseBtn");
            compare(shown(), "course/board");
            verify(!ids.controller.paused);
            click("boardView", "boardInstructionBtn");
            click("instructionView", "instructionCloseBtn");
            compare(shown(), "course/board");
            verify(!ids.controller.paused);
        }

        // The board's level choice frames the level played; an instruction
        // picked there leaves the course position alone until its ROZPOCZNIJ.
        function test_boardLevelChoice() {
            playLevel(1, 2);
            ids.sectionsModel.get(1).levels.setProperty(2, "finished", true);
            click("boardView", "boardLevelsBtn");
            verify(ids.controller.paused);
            var popup = ids.levelsPopup;
            tryCompare(popup, "opened", true);
            var current = popupButton(popup, "levelBtn", 2);
            compare(current.border.width, 3);
            compare(String(current.color), "#d1f4ff");
            mouseClick(Find.byName(popup, "rightArrow"));
            choose(popup, "levelBtn", 5);
            compare(shown(), "course/instruction");
            compare(ids.courseView.instructionMode, "levels");
            compare(ids.instructionView.sectionIndex, 2);
            compare(ids.instructionView.levelIndex, 5);
            compare(ids.controller.sectionIndex, 1);
            compare(ids.controller.levelIndex, 2);
            click("instructionView", "instructionCloseBtn");
            compare(shown(), "course/board");
            tryCompare(popup, "opened", true);
            compare(Find.byName(popup, "sectionName").text, "PĘTLA W PĘTLI");
            choose(popup, "levelBtn", 5);
            click("instructionView", "instructionStartBtn");
            compare(shown(), "course/board");
            compare(ids.controller.sectionIndex, 2);
            compare(ids.controller.levelIndex, 5);
            compare(Find.byName(ids.boardView, "boardLevelsBtn").text, "41");
            // closed without a choice: the pause ends
            click("boardView", "boardLevelsBtn");
            tryCompare(popup, "opened", true);
            mouseClick(app, 10, 10);
            tryCompare(popup, "visible", false);
            verify(!ids.controller.paused);
        }

        function test_boardLevelChoiceLesson() {
            playLevel(0, 1);
            click("boardView", "boardLevelsBtn");
            var popup = ids.levelsPopup;
            tryCompare(popup, "opened", true);
            mouseClick(Find.byName(popup, "rightArrow"));
            choose(popup, "lessonBtn");
            compare(shown(), "course/lesson");
            compare(ids.courseView.lessonMode, "levels");
            compare(ids.lessonView.sectionIndex, 1);
            compare(pager(ids.lessonView).currentIndex, 0);
            click("lessonView", "lessonCloseBtn");
            compare(shown(), "course/board");
            tryCompare(popup, "opened", true);
        }

        // "WRÓĆ DO MENU" shows the menu whichever course screen opened it;
        // "ANULUJ" leaves that screen shown.
        function test_closePopupFrom_data() {
            return [
                { tag: "board", screen: "board", button: "boardCloseBtn", paused: true },
                { tag: "end of level", screen: "endLevel", button: "endLevelCloseBtn", paused: false },
                { tag: "lesson", screen: "lesson", button: "lessonCloseBtn", paused: false },
                { tag: "instruction", screen: "instruction", button: "instructionCloseBtn", paused: false }
            ];
        }

        function test_closePopupFrom(data) {
            playLevel(0, 0);
            if (data.screen === "lesson")
                ids.courseView.showLessonView(0, "course");
            else if (data.screen === "instruction")
                ids.courseView.showInstructionView(0, 0, "course");
            else
                ids.courseView.state = data.screen;
            var scope = data.screen + "View";
            click(scope, data.button);
            tryCompare(ids.closePopup, "opened", true);
            compare(ids.controller.paused, data.paused);
            click("closePopup", "cancelBtn");
            tryCompare(ids.closePopup, "visible", false);
            compare(shown(), "course/" + data.screen);
            verify(!ids.controller.paused);
            verify(!ids.controller.running);
            click(scope, data.button);
            tryCompare(ids.closePopup, "opened", true);
            click("closePopup", "menuBtn");
            tryCompare(ids.closePopup, "visible", false);
            compare(shown(), "start/menu");
        }

        // The banner spans the window at any size, keeps its design size and
        // closing it however puts the board back to its start.
        function test_errorBannerInTheWindow() {
            playLevel(0, 0);
            GameWindow.resize(testCase, window, 1920, 1080);
            ids.errorPopup.customOpen("WPADŁEŚ W PUŁAPKĘ");
            tryCompare(ids.errorPopup, "opened", true);
            compare(ids.errorPopup.width, 1920);
            compare(ids.errorPopup.height, 155);
            compare(ids.errorPopup.y, (1080 - 155) / 2);
            compare(Find.byName(ids.errorPopup, "messageText").font.pixelSize, 45);
            ids.levelsPopup.open();
            compare(ids.levelsPopup.width, 510);
            ids.levelsPopup.close();
            GameWindow.resize(testCase, window, 1024, 768);
            ids.bot.index = ids.gridRender.startIndex + 1;
            mouseClick(Find.byName(ids.errorPopup, "okBtn"));
            tryCompare(ids.errorPopup, "visible", false);
            verify(!ids.controller.running);
            compare(ids.bot.index, ids.gridRender.startIndex);
        }

        // What follows a won level (the end-of-level screen's Next).
        function test_nextLevel_data() {
            return [
                { tag: "level 5", s: 0, l: 4, shown: "course/instruction", section: 0, level: 5, picture: "1/plansza-006.svg" },
                { tag: "level 13, last of its section", s: 0, l: 12, shown: "course/lesson", section: 1, level: 12 },
                { tag: "level 91, all finished", s: 5, l: 14, all: true, shown: "end", section: 5, level: 14 },
                { tag: "level 91, some unfinished", s: 5, l: 14, shown: "start/menu", section: 5, level: 14 }
            ];
        }

        function test_nextLevel(data) {
            playLevel(data.s, data.l);
            var board = ids.controller.board;
            if (data.all) {
                for (var s = 0; s < ids.sectionsModel.count; ++s) {
                    var levels = ids.sectionsModel.get(s).levels;
                    for (var l = 0; l < levels.count; ++l)
                        levels.setProperty(l, "finished", true);
                }
            }
            // the lesson paged through earlier opens at its first page all the same
            ids.lessonView.reset();
            ids.courseView.showLessonView(1, "levels");
            mouseClick(Find.byName(ids.lessonView, "lessonNextBtn"));
            ids.courseView.state = "endLevel";
            compare(Find.byName(ids.endLevelView, "levelLine").text,
                    "UKOŃCZYŁEŚ\nPOZIOM " + ids.sectionsModel.get(data.s).levels.get(data.l).name);
            click("endLevelView", "endLevelNextBtn");
            compare(shown(), data.shown);
            compare(ids.controller.sectionIndex, data.section);
            compare(ids.controller.levelIndex, data.level);
            compare(ids.controller.board, board);
            if (data.picture) {
                compare(ids.courseView.instructionMode, "course");
                compare(Find.byName(ids.instructionView, "instructionPicture").picture, data.picture);
            }
            if (data.shown === "course/lesson") {
                compare(ids.courseView.lessonMode, "course");
                compare(pager(ids.lessonView).currentIndex, 0);
                compare(pager(ids.lessonView).count, 6);
                toLastPage(ids.lessonView);
                click("lessonView", "lessonNextBtn");
                compare(ids.instructionView.sectionIndex, 1);
                compare(ids.instructionView.levelIndex, 0);
            }
            if (data.shown === "end") {
                click("endView", "endNextBtn");
                compare(shown(), "start/menu");
            }
        }

        // The board screen of a level whose fifth field is the end:
        // Start Empty Empty Empty End, with the lines F2 and F3.
        function openRunBoard() {
            ids.sectionsModel.get(0).levels.setProperty(0, "json", "t-run");
            playLevel(0, 0);
            ids.sectionsModel.get(0).levels.setProperty(0, "json", "1");
        }

        // A run left paused behind a popup. Steps shrink to 20 ms.
        function startRun(program) {
            openRunBoard();
            ids.gridRender.scale = 0.02;
            program.forEach(function (move) {
                var step = { R: ids.bot.moveRight, D: ids.bot.moveDown }[move](20);
                ids.loops.addLoopToLoopById(ids.codeLayout.mainLoopId,
                                            ids.loops.createBlock(move, [ids.tasks.addTask(step)]));
            });
            ids.codeLayout.run();
            verify(ids.controller.running);
        }

        // Leaving the board through the close popup's menu or a choice in the
        // level choice ends the paused run: nothing wins, fails or plays on
        // behind the new screen. "ANULUJ" lets it go on to its end.
        function test_runLeftBehind_data() {
            return [
                { tag: "menu, winning run", program: ["R", "R", "R", "R"], via: "menu", shown: "start/menu" },
                { tag: "menu, failing run", program: ["R"], via: "menu", shown: "start/menu" },
                { tag: "a level picked", program: ["R", "R", "R", "R"], via: "level", shown: "course/instruction" },
                { tag: "a lesson picked", program: ["R"], via: "lesson", shown: "course/lesson" },
                { tag: "ANULUJ, winning run", program: ["R", "R", "R", "R"], via: "cancel", shown: "course/endLevel", won: true },
                { tag: "ANULUJ, failing run", program: ["R"], via: "cancel", shown: "course/board", failed: true }
            ];
        }

        function test_runLeftBehind(data) {
            startRun(data.program);
            if (data.via === "menu" || data.via === "cancel") {
                click("boardView", "boardCloseBtn");
                tryCompare(ids.closePopup, "opened", true);
                verify(ids.controller.paused);
                click("closePopup", data.via === "menu" ? "menuBtn" : "cancelBtn");
                tryCompare(ids.closePopup, "visible", false);
            } else {
                click("boardView", "boardLevelsBtn");
                choose(ids.levelsPopup, data.via === "level" ? "levelBtn" : "lessonBtn", 3);
            }
            verify(!ids.controller.paused);
            if (data.won || data.failed)
                tryCompare(ids.controller, "running", false, Waits.timeout);
            else
                verify(!ids.controller.running);
            wait(1200);
            compare(shown(), data.shown);
            compare(ids.sectionsModel.get(0).levels.get(0).finished, !!data.won);
            compare(ids.errorPopup.visible, !!data.failed);
            if (!data.won && !data.failed) {
                compare(ids.bot.index, ids.gridRender.startIndex);
                verify(!ids.bot.gameWin);
            }
            ids.gridRender.scale = 1;
        }

        // During a run the F buttons still change the active line, and the
        // refresh button ends the run at once: no message, the program gone,
        // the main line active. Steps shrink to 100 ms.
        function test_boardButtonsDuringARun() {
            openRunBoard();
            ids.gridRender.scale = 0.1;
            // The rows F2 and F3 take their places when laid out.
            var f2 = button("codeLayout", "f2Button"), f3 = button("codeLayout", "f3Button");
            Layout.settle(app);
            verify(f3.mapToItem(null, 0, 0).y > f2.mapToItem(null, 0, 0).y);
            click("tools", "rightArrow");
            click("tools", "f2Tool");
            click("codeLayout", "f2Button");
            click("tools", "rightArrow");
            click("tools", "rightArrow");
            click("codeLayout", "f1Button");
            click("tools", "rightArrow");
            var lines = [ids.codeLayout.mainQueue, ids.codeLayout.func2Queue, ids.codeLayout.func3Queue];
            compare(lines.map(function (line) { return line.codeModel.count; }), [4, 3, 1]);
            click("codeLayout", "playButton");
            verify(ids.controller.running);
            click("codeLayout", "f3Button");
            compare(ids.controller.activeQueue, lines[2]);
            click("codeLayout", "f2Button");
            compare(ids.controller.activeQueue, lines[1]);
            verify(lines[1].active && !lines[0].active && !lines[2].active);
            verify(ids.controller.running);
            click("boardView", "boardRefreshBtn");
            verify(!ids.controller.running && !ids.controller.paused);
            compare(ids.bot.index, ids.gridRender.startIndex);
            compare(ids.controller.activeQueue, lines[0]);
            compare(lines.map(function (line) { return line.codeModel.count; }), [1, 1, 1]);
            compare(ids.loops.loops.length, 3);
            compare(ids.codeLayout.state, "func");
            // The step under way never ends and nothing follows.
            wait(300);
            compare(ids.bot.innerIndex, ids.gridRender.startIndex);
            verify(!ids.errorPopup.visible);
            compare(shown(), "course/board");
        }
    }
}
