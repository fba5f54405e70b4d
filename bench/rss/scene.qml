import QtQuick 2.12
import "qrc:/bench/GameWindow.js" as GameWindow

// The memory benchmark's scene: the game's own window, its levels started
// the way the course starts them, and the places of the buttons the driver
// clicks.
Item {
    id: scene

    property var window: null
    property var app: null

    function setUp() {
        window = GameWindow.open();
        app = GameWindow.app(window);
        GameWindow.find(app, "content").state = "course";
    }

    function gameWindow() {
        return window;
    }

    // Every level of the course as [section, level].
    function levels() {
        var out = [];
        var model = GameWindow.sections(window);
        for (var s = 0; s < model.count; ++s) {
            for (var l = 0; l < model.get(s).levels.count; ++l)
                out.push([s, l]);
        }
        return out;
    }

    // Starts a level as the instruction screen's start button does; returns its number of fields.
    function startLevel(section, level) {
        GameWindow.find(app, "courseView").startLevel(section, level);
        var board = GameWindow.find(app, "controller").board;
        return board ? board.fields.length : 0;
    }

    // The centre of the named item in window coordinates.
    function centre(name) {
        var item = GameWindow.find(app, name);
        return item.mapToItem(null, item.width / 2, item.height / 2);
    }

    function running() {
        return GameWindow.find(app, "controller").running;
    }
}
