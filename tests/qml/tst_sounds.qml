import QtQuick 2.12
import QtTest 1.12
import QtMultimedia 5.8
import "fixtures/Find.js" as Find
import "fixtures/GameWindow.js" as GameWindow
import "fixtures/Waits.js" as Waits

// The root window's players, with no sound card: each plays its file to the
// end; stop() then play() starts again; a looping player repeats until
// stopped. Each test opens a window of its own: whether a player's file has
// loaded yet depends on when the window was made and what was played in it.
TestCase {
    id: testCase
    name: "Sounds"
    when: windowShown

    property var window: null

    // Not yet drawn: some tests ask for a sound before the first frame.
    function open() {
        window = GameWindow.create(testCase);
        return window;
    }

    function cleanup() {
        GameWindow.close(testCase, testCase);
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
        open();
        var sound = player(data.tag);
        compare(sound.status, Audio.NoMedia);
        tryCompare(sound, "status", Audio.Loaded, Waits.timeout);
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
        open();
        var sound = player(data.tag);
        compare(String(sound.source), "qrc:/media/" + data.file);
        fuzzyCompare(sound.volume, data.volume, 0.001);
        compare(sound.loop, false);
        compare(sound.loops, 1);
        sound.play();
        tryCompare(sound, "playbackState", Audio.PlayingState, Waits.timeout);
        tryCompare(sound, "playbackState", Audio.StoppedState, data.ms + Waits.timeout);
        compare(sound.status, Audio.EndOfMedia);
        compare(sound.error, Audio.NoError);
    }

    // A sound asked for before its file has loaded, the window not yet
    // drawn: it plays to its end, however late it starts, and the loader's
    // step, taken while it plays (where the window's loader may take it),
    // leaves it alone.
    function test_playBeforeItsFileLoaded_data() {
        var players = test_playsToTheEnd_data();
        var row = function (tag, name) {
            var player = players.filter(function (p) { return p.tag === name; })[0];
            return { tag: tag, name: name, file: player.file, ms: player.ms };
        };
        return [row("the one the loader reaches last", "teleportSound"),
                row("the one the loader reaches first", "winSound"),
                row("a short one", "btnClickSound")];
    }

    function test_playBeforeItsFileLoaded(data) {
        open();
        var sound = player(data.name);
        compare(sound.status, Audio.NoMedia);
        var states = [];
        var sources = [];
        var stateWhenLoaded = -1;
        sound.playbackStateChanged.connect(function () { states.push(sound.playbackState); });
        sound.sourceChanged.connect(function () { sources.push(String(sound.source)); });
        var askedAt = Date.now();
        sound.play();
        // From the event loop, as the window's loader takes it: the sound's
        // end, a later event, cannot come first.
        Qt.callLater(function () {
            stateWhenLoaded = sound.playbackState;
            sound.load();
        });
        tryVerify(function () { return states.indexOf(Audio.StoppedState) !== -1; }, data.ms + Waits.timeout);
        var playedFor = Date.now() - askedAt;
        compare(stateWhenLoaded, Audio.PlayingState);
        compare(states, [Audio.PlayingState, Audio.StoppedState]);
        // Set again by its own play at most, never emptied.
        verify(sources.length <= 1, "sources " + sources);
        sources.forEach(function (source) { compare(source, "qrc:/media/" + data.file); });
        compare(sound.status, Audio.EndOfMedia);
        compare(sound.error, Audio.NoError);
        verify(playedFor >= data.ms, "played for " + playedFor + " ms");
    }

    function test_stopThenPlayRestarts() {
        open();
        var sound = player("winSound");
        sound.play();
        tryCompare(sound, "playbackState", Audio.PlayingState, Waits.timeout);
        tryVerify(function () { return sound.position > 600; }, Waits.timeout);
        sound.stop();
        compare(sound.playbackState, Audio.StoppedState);
        sound.play();
        tryCompare(sound, "playbackState", Audio.PlayingState, Waits.timeout);
        verify(sound.position < 600, "position " + sound.position);
        sound.stop();
    }

    function test_loopRepeatsUntilStopped() {
        open();
        var sound = player("destroyWallSound");
        sound.loop = true;
        compare(sound.loops, Audio.Infinite);
        sound.play();
        tryCompare(sound, "playbackState", Audio.PlayingState, Waits.timeout);
        wait(600);
        compare(sound.playbackState, Audio.PlayingState);
        sound.stop();
        compare(sound.playbackState, Audio.StoppedState);
        sound.loop = false;
        compare(sound.loops, 1);
    }
}
