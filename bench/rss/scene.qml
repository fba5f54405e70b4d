import QtQuick 2.12

// The memory benchmark's scene: the game's own window, its levels started
// the way the course starts them, and the places of the buttons the driver
// clicks.
Item {
    id: scene

    property var window: null
    property var app: null

    function find(root, name) {
        var kids = root.data || [];
        for (var i = 0; i < kids.length; ++i) {
            if (kids[i].objectName === name)
                return kids[i];
            var found = find(kids[i], name);
            if (found)
                return found;
        }
        return null;
    }

    function setUp() {
        window = Qt.createComponent("qrc:/main.qml").createObject(null);
        app = window.contentItem.children[0];
        find(app, "content").state = "course";
    }

    function gameWindow() {
        return window;
    }

    function sections() {
        for (var i = 0; i < window.data.length; ++i) {
            if (String(window.data[i]).indexOf("FullSectionsModel") === 0)
                return window.data[i];
        }
        return null;
    }

    // Every level of the course as [section, level].
    function levels() {
        var out = [];
        var model = sections();
        for (var s = 0; s < model.count; ++s) {
            for (var l = 0; l < model.get(s).levels.count; ++l)
                out.push([s, l]);
        }
        return out;
    }

    // Starts a level as the instruction screen's start button does; returns its number of fields.
    function startLevel(section, level) {
        find(app, "courseView").startLevel(section, level);
        var board = find(app, "controller").board;
        return board ? board.fields.length : 0;
    }

    // The centre of the named item in window coordinates.
    function centre(name) {
        var item = find(app, name);
        return item.mapToItem(null, item.width / 2, item.height / 2);
    }

    function running() {
        return find(app, "controller").running;
    }
}
