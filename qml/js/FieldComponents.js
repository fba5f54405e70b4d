.pragma library

// One component per field kind, and one for each part a cell makes later,
// for the whole program, so a refill does not make a component object per
// cell. Made here, outside any QML context, a component has no creation
// context of its own: the cell loader's Loader creates the cell in the
// loader's context, where the record's roles are, and a part made later
// reaches its cell as its parent. The application object owns them: a
// Loader adopts a component that has no owner and destroys it with itself.
var components = {};

function component(name) {
    if (!components[name])
        components[name] = Qt.createComponent("../Fields/" + name + ".qml", Qt.application);
    return components[name];
}
