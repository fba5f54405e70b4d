import QtQuick 2.12
import QtTest 1.12
import QtMultimedia 5.8
import "fixtures/Find.js" as Find

// The root window's players, with no sound card: each plays its file to the
// end; stop() then play() starts again; a looping player repeats until stopped.
TestCase {
    name: "Sounds"
    when: windowShown

    property var window: null

    function initTestCase() {
        var component = Qt.createComponent("qrc:/main.qml");
        compare(component.status, Component.Ready, component.errorString());
        window = component.createObject(null);
        verify(window);
    }

    function cleanupTestCase() {
        window.destroy();
    }

    function player(name) {
        var found = Find.byName(window, name);
        verify(found, name);
        return found;
    }

    // Each player has its file loaded soon after the window is drawn, before
    // anything asks it to play, so that its first play starts as fast as any.
    function test_filesLoadedOnceDrawn_data() {
        return test_playsToTheEnd_data();
    }

    function test_filesLoadedOnceDrawn(data) {
        var sound = player(data.tag);
        tryCompare(sound, "status", Audio.Loaded, 5000);
        compare(sound.playbackState, Audio.StoppedState);
    }

    function test_playsToTheEnd_data() {
        // its file, length in ms (the files' formats and lengths are checked
        // in test_sounds.py), volume
        return [
            { tag: "winSound", file: "Game_Win_Horns.wav", ms: 3000, volume: 0.4 },
            { tag: "btnClickSound", file: "button-click.wav", ms: 30, volume: 0.2 },
            { tag: "moveSound", file: "hero-move.wav", ms: 100, volume: 1 },
            { tag: "collectSound", file: "Game_Thief_Item_4.wav", ms: 240, volume: 1 },
            { tag: "turnBlobSound", file: "Domestic_Light_Switch.wav", ms: 250, volume: 1 },
            { tag: "repairSound", file: "Metal_Bar_Bell.wav", ms: 550, volume: 1 },
            { tag: "trapSound", file: "Negative_Live_Lost.wav", ms: 740, volume: 1 },
            { tag: "wrongCodeSound", file: "Game_Wrong_Action.wav", ms: 700, volume: 0.6 },
            { tag: "buildBridgeSound", file: "Hammer_On_Wood_2_Single.wav", ms: 200, volume: 1 },
            { tag: "destroyWallSound", file: "Hammer_On_Metal_-_Blacksmith_3.wav", ms: 150, volume: 1 },
            { tag: "teleportSound", file: "Hybrid_Unlock.wav", ms: 1020, volume: 1 }
        ];
    }

    function test_playsToTheEnd(data) {
        var sound = player(data.tag);
        compare(String(sound.source), "qrc:/media/" + data.file);
        fuzzyCompare(sound.volume, data.volume, 0.001);
        compare(sound.loop, false);
        compare(sound.loops, 1);
        sound.play();
        tryCompare(sound, "playbackState", Audio.PlayingState, 5000);
        tryCompare(sound, "playbackState", Audio.StoppedState, data.ms + 5000);
        compare(sound.error, Audio.NoError);
    }

    function test_stopThenPlayRestarts() {
        var sound = player("winSound");
        sound.play();
        tryCompare(sound, "playbackState", Audio.PlayingState, 5000);
        tryVerify(function () { return sound.position > 600; }, 5000);
        sound.stop();
        compare(sound.playbackState, Audio.StoppedState);
        sound.play();
        tryCompare(sound, "playbackState", Audio.PlayingState, 5000);
        verify(sound.position < 600, "position " + sound.position);
        sound.stop();
    }

    function test_loopRepeatsUntilStopped() {
        var sound = player("destroyWallSound");
        sound.loop = true;
        compare(sound.loops, Audio.Infinite);
        sound.play();
        tryCompare(sound, "playbackState", Audio.PlayingState, 5000);
        wait(600);
        compare(sound.playbackState, Audio.PlayingState);
        sound.stop();
        compare(sound.playbackState, Audio.StoppedState);
        sound.loop = false;
        compare(sound.loops, 1);
    }
}
