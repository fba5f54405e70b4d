import QtQuick 2.12
import "qrc:/bench/GameWindow.js" as GameWindow

// The benchmark's scene: the game's own window, driven the way its buttons
// drive it. The driver calls the functions.
Item {
    id: scene

    property var window: null
    property var app: null

    function setUp() {
        window = GameWindow.open();
        app = GameWindow.app(window);
        return !!window;
    }

    function gameWindow() {
        return window;
    }

    function introOver() {
        return GameWindow.find(app, "startView").state !== "intro";
    }

    // The introduction's Next, and the close popup's "WRÓĆ DO MENU".
    function showMenu() {
        GameWindow.find(app, "startView").state = "menu";
        GameWindow.find(app, "content").state = "start";
    }

    // A level's button in the menu's level choice.
    function showInstruction(section, level) {
        var view = GameWindow.find(app, "startInstructionView");
        view.sectionIndex = section;
        view.levelIndex = level;
        GameWindow.find(app, "startView").state = "instruction";
    }

    // The instruction's "ROZPOCZNIJ".
    function startLevel(section, level) {
        GameWindow.find(app, "startView").startLevel(section, level);
    }
}
