import QtQuick 2.12
import QtTest 1.12
import "fixtures/Find.js" as Find
import "fixtures/GameWindow.js" as GameWindow
import "fixtures/Waits.js" as Waits

// The root window: reading level files, its size and title, and how the
// design space follows the window.
TestCase {
    id: testCase
    name: "MainWindow"
    when: windowShown

    property var window: null
    property var app: null
    property var content: null
    // A window of a test's own, made fresh.
    property var fresh: null

    function initTestCase() {
        window = GameWindow.open(testCase);
        app = window.contentItem.children[0];
        content = Find.byName(app, "content");
        verify(content);
    }

    function cleanupTestCase() {
        GameWindow.close(testCase, testCase);
    }

    function cleanup() {
        GameWindow.close(testCase, testCase, "fresh");
    }

    function resize(w, h) {
        GameWindow.resize(testCase, window, w, h);
    }

    function test_window() {
        compare(window.title, "Tralvenko");
        compare(window.width, 1024);
        compare(window.height, 768);
        verify(window.visible);
    }

    function test_read_data() {
        return [
            { tag: "a test board", path: "levels/t-row.json", ok: true },
            { tag: "no such level", path: "levels/0.json", ok: false },
            { tag: "not JSON", path: "levels/t-not-json.json", ok: false },
            { tag: "empty path", path: "", ok: false }
        ];
    }

    function test_read(data) {
        var level = window.read(data.path);
        if (!data.ok) {
            compare(level, false);
            return;
        }
        compare(Object.keys(level).sort(), ["columns", "continuousMove", "fields", "rows", "tools"]);
        compare(level.fields.length, level.columns * level.rows);
    }

    function test_scale_data() {
        // width, height, scale, content's left edge and shown width in window pixels
        return [
            { tag: "1024x768", w: 1024, h: 768, scale: 1, left: 0, shown: 1024 },
            { tag: "1920x1080", w: 1920, h: 1080, scale: 1.40625, left: 240, shown: 1440 },
            { tag: "1024x600", w: 1024, h: 600, scale: 0.78125, left: 112, shown: 800 },
            { tag: "800x768", w: 800, h: 768, scale: 1, left: -112, shown: 1024 },
            { tag: "height 700", w: 1024, h: 700, scale: 933 / 1024, left: (1024 - 1024 * 933 / 1024) / 2, shown: 933 }
        ];
    }

    function test_scale(data) {
        resize(data.w, data.h);
        compare(app.appScale, data.scale);
        var topLeft = content.mapToItem(null, 0, 0);
        var bottomRight = content.mapToItem(null, 1024, 768);
        fuzzyCompare(topLeft.x, data.left, 0.5);
        fuzzyCompare(bottomRight.x - topLeft.x, data.shown, 0.5);
        fuzzyCompare(bottomRight.y - topLeft.y, data.h, 0.5);
        compare(window.title, "Tralvenko");
        resize(1024, 768);
    }

    // What the screens show is read in the idle time after the first frame,
    // a step at a time: before it, of the pictures read when first shown only
    // the intro's background is; soon after, every screen's is (the closed
    // popups' too), and the line of the display font's glyphs has been drawn
    // once. That holds too when nothing on screen moves after the first
    // frame, so that no frame would follow by itself: here the intro's bar is
    // stopped.
    function test_idleReading_data() {
        return [
            { tag: "frames come", stopped: false },
            { tag: "nothing moves after the first frame", stopped: true }
        ];
    }

    function test_idleReading(data) {
        fresh = GameWindow.create(testCase);
        var freshApp = fresh.contentItem.children[0];
        var pictures = Find.all(freshApp, function (item) {
            return item.shown !== undefined && item.file !== undefined && String(item.file) !== "";
        });
        var unread = function () { return pictures.filter(function (p) { return !p.shown; }); };
        var glyphs = Find.byName(freshApp, "glyphs");
        var drawn = [];
        glyphs.visibleChanged.connect(function () { drawn.push(glyphs.visible); });
        var introView = Find.byName(freshApp, "introView");
        verify(pictures.length > 30, pictures.length + " pictures");
        compare(pictures.length - unread().length, 1);
        compare(introView.visible, true);
        GameWindow.waitForFrame(testCase, fresh);
        if (data.stopped)
            Find.byType(introView, "QQmlTimer").stop();
        tryVerify(function () { return unread().length === 0; }, Waits.timeout, "every picture read");
        pictures.forEach(function (p) { compare(p.status, Image.Ready, String(p.source)); });
        compare(drawn, [true, false]);
        if (data.stopped)
            compare(introView.visible, true);
    }

    // A window closed at once, before its first frame, and another made
    // right after it, with a garbage collection before that one's first
    // frame: neither prints a line (the runner fails a test on any warning).
    function test_windowClosedAtOnce() {
        fresh = GameWindow.create(testCase);
        GameWindow.close(testCase, testCase, "fresh");
        fresh = GameWindow.create(testCase);
        gc();
        GameWindow.waitForFrame(testCase, fresh);
    }

    function test_bandClickReachesTheBackground() {
        resize(1920, 1080);
        var background = app.children[0];
        compare(String(background).indexOf("QQuickMouseArea"), 0);
        compare(app.childAt(100, 500), background);
        var clicks = 0;
        background.clicked.connect(function () { ++clicks; });
        mouseClick(app, 100, 500);
        compare(clicks, 1);
        resize(1024, 768);
    }
}
