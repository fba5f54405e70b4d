.pragma library

// The game's own window for the benchmarks' scenes, and what they reach in it.

// Makes the game's window; the caller keeps it.
function open() {
    return Qt.createComponent("qrc:/main.qml").createObject(null);
}

// The application root inside the window.
function app(window) {
    return window.contentItem.children[0];
}

// Depth-first search below root for the object of this objectName.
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

// The course catalogue, which the window holds without an objectName.
function sections(window) {
    for (var i = 0; i < window.data.length; ++i) {
        if (String(window.data[i]).indexOf("FullSectionsModel") === 0)
            return window.data[i];
    }
    return null;
}
