import QtQuick 2.12
import QtTest 1.12
import "fixtures"
import "fixtures/Find.js" as Find
import "fixtures/Waits.js" as Waits

// The rules of the world: the bot's moves and actions on small boards, with
// their flags, sounds and timing.
Item {
    id: root
    width: 890
    height: 504

    Component {
        id: stageComponent
        BoardStage {}
    }

    TestCase {
        id: botTest
        name: "Bot"
        when: windowShown

        // Every step runs 50 times faster than in play.
        readonly property int step: 20
        property var stage: null
        property var bot: null
        property var model: null
        property int calls: 0

        function init() {
            stage = createTemporaryObject(stageComponent, root);
            stage.gridRender.scale = 0.02;
            bot = stage.bot;
            model = stage.boardModel;
            calls = 0;
        }

        function done() {
            ++calls;
        }

        function timer() {
            return Find.byType(bot, "QQmlTimer");
        }

        // Puts the bot on a cell as the jump to the start would.
        function place(json, index) {
            stage.load(json);
            if (index !== undefined) {
                stage.gridRender.moveObjectToIndex(bot, index);
                bot.index = index;
                bot.innerIndex = index;
            }
            stage.takeLog();
        }

        // Runs one step to its end; returns the sounds it made.
        function run(exec, callsInside) {
            var before = calls;
            verify(exec(done) === true);
            if (callsInside !== undefined)
                compare(calls - before, callsInside, "callbacks inside the call");
            tryCompare(botTest, "calls", before + 1, Waits.timeout);
            return stage.takeLog();
        }

        function cellCentre(index) {
            var cell = Find.byType(stage.gridRender, "QQuickRepeater").itemAt(index);
            return [cell.x + cell.width / 2, cell.y + cell.height / 2];
        }

        function botCentre() {
            return [bot.x + bot.width / 2, bot.y + bot.height / 2];
        }

        function test_beforeAnyLevel() {
            compare(bot.index, -1);
            compare(bot.innerIndex, -1);
            compare(bot.getCurentField().name, "");
        }

        function test_start() {
            place("t-trap");
            compare(stage.gridRender.startIndex, 9);
            compare(bot.index, 9);
            compare(bot.innerIndex, 9);
            compare(botCentre(), cellCentre(9));
            compare(bot.getCurentField().name, "Start");
        }

        // Off the board or off the row: refused at once, with the sound.
        function test_offTheBoard_data() {
            return [
                { tag: "left from the first column", from: 8, move: "moveLeft" },
                { tag: "right from the last column", from: 15, move: "moveRight" },
                { tag: "up from the top row", from: 3, move: "moveUp" },
                { tag: "down from the bottom row", from: 20, move: "moveDown" }
            ];
        }

        function test_offTheBoard(data) {
            place("t-trap", data.from);
            var at = [bot.x, bot.y];
            var sounds = run(bot[data.move](step), 1);
            compare(sounds, ["wrongCode.play", "move.stop"]);
            verify(bot.wrongCode);
            compare(bot.index, data.from);
            compare([bot.x, bot.y], at);
        }

        function test_intoAWall() {
            place("t-wall-chain");
            bot.index = bot.innerIndex = 12;
            var at = [bot.x, bot.y];
            compare(run(bot.moveRight(step), 1), ["move.stop"]);
            verify(bot.wrongCode);
            compare(bot.index, 12);
            compare([bot.x, bot.y], at);
        }

        // Where the bot ends a move decides its flags.
        function test_landing_data() {
            return [
                { tag: "Invisible", json: "t-trap", from: 9, move: "moveUp", to: 1,
                  wrongCode: true, death: false, trap: false, sounds: ["move.play", "move.stop", "wrongCode.play", "move.stop"] },
                { tag: "Water", json: "t-bridge-chain", from: 10, move: "moveRight", to: 11,
                  wrongCode: true, death: true, trap: false, sounds: ["move.play", "move.stop", "move.stop", "wrongCode.play"] },
                { tag: "Trap", json: "t-trap", from: 10, move: "moveRight", to: 11,
                  wrongCode: false, death: true, trap: true, sounds: ["move.play", "move.stop", "move.stop", "trap.play"] },
                { tag: "Empty", json: "t-trap", from: 9, move: "moveRight", to: 10,
                  wrongCode: false, death: false, trap: false, sounds: ["move.play", "move.stop"] },
                { tag: "End with a star left", json: "t-trap", from: 13, move: "moveRight", to: 14,
                  wrongCode: false, death: false, trap: false, sounds: ["move.play", "move.stop"] }
            ];
        }

        function test_landing(data) {
            place(data.json, data.from);
            var exec = bot[data.move](step);
            verify(exec(done));
            compare(calls, 0);
            // The bot names its old cell until the step ends.
            compare(bot.index, data.from);
            compare(bot.innerIndex, data.to);
            tryCompare(botTest, "calls", 1, Waits.timeout);
            compare(bot.index, data.to);
            compare(botCentre(), cellCentre(data.to));
            compare([bot.wrongCode, bot.death, bot.trap, bot.gameWin], [data.wrongCode, data.death, data.trap, false]);
            compare(stage.takeLog(), data.sounds);
        }

        function test_winAfterTheStar() {
            place("t-trap", 12);
            run(bot.collect("CollectStar"));
            run(bot.moveRight(step));
            run(bot.moveRight(step));
            verify(bot.gameWin);
            run(bot.moveLeft(step));
            verify(!bot.gameWin);
        }

        function test_teleport() {
            place("t-teleport");
            compare(run(bot.moveRight(step)), ["move.play", "move.stop", "teleport.play"]);
            compare(bot.index, 14);
            compare(bot.innerIndex, 14);
            compare(botCentre(), cellCentre(14));
            // One jump only, and the tests look at the landing cell.
            run(bot.moveRight(step));
            verify(bot.gameWin);
        }

        function test_teleportToNowhere() {
            place("t-teleport-off");
            compare(run(bot.moveRight(step)), ["move.play", "move.stop"]);
            compare(bot.index, 11);
            compare(botCentre(), cellCentre(11));
        }

        // The first action of a fresh bot lasts the slide time; later ones the
        // time of the last accepted move.
        function test_actionTiming() {
            place("t-trap", 12);
            compare(timer().interval, 500);
            run(bot.collect("CollectStar"));
            compare(timer().interval, 500);
            run(bot.moveLeft(step));
            compare(timer().interval, step);
            run(bot.moveRight(2 * step));
            compare(timer().interval, 2 * step);
            // A refused move leaves the interval.
            bot.index = bot.innerIndex = 16;
            run(bot.moveLeft(5 * step), 1);
            compare(timer().interval, 2 * step);
            var exec = bot.collect("CollectStar");
            exec(done);
            compare(calls, 4);
            tryCompare(botTest, "calls", 5, Waits.timeout);
        }

        function test_actions_data() {
            return [
                { tag: "collect a star", json: "t-every-kind", at: 13, make: "collect", kind: "CollectStar",
                  ok: true, sound: "collect.play", value: 1, type: "EMPTY", image: "" },
                { tag: "turn a switch on", json: "t-every-kind", at: 12, make: "change", kind: "TurnOnBlob",
                  ok: true, sound: "turnBlob.play", value: 1, type: "ACTION", image: "action-change-turn-on.svg" },
                { tag: "repair a machine", json: "t-every-kind", at: 14, make: "change", kind: "Repair",
                  ok: true, sound: "repair.play", value: 1, type: "ACTION", image: "action-change-machine-repaired.svg" },
                { tag: "switch tool on a machine", json: "t-every-kind", at: 14, make: "change", kind: "TurnOnBlob",
                  ok: false, value: 0, type: "ACTION", image: "action-change-machine-destroyed.svg" },
                { tag: "collect on an empty field", json: "t-every-kind", at: 18, make: "collect", kind: "CollectStar",
                  ok: false, value: 1, type: "EMPTY", image: "" },
                { tag: "change on a star", json: "t-every-kind", at: 13, make: "change", kind: "CollectStar",
                  ok: false, value: 0, type: "ACTION", image: "action-collect-star.svg" },
                { tag: "overcome on an empty field", json: "t-every-kind", at: 18, make: "overcome", kind: "Bridge",
                  ok: false, value: 1, type: "EMPTY", image: "" }
            ];
        }

        // Done twice: an action on a field already done succeeds again.
        function test_actions(data) {
            place(data.json, data.at);
            for (var round = 0; round < 2; ++round) {
                var exec = bot[data.make](data.kind);
                exec(done);
                var record = model.get(data.at);
                compare([record.value, record.type, record.image], [data.value, data.type, data.image]);
                compare(bot.wrongCode, !data.ok);
                var atStart = stage.takeLog();
                tryCompare(botTest, "calls", round + 1, Waits.timeout);
                var atEnd = stage.takeLog().filter(function (s) { return s.indexOf("destroyWall") < 0 && s !== "buildBridge.stop"; });
                if (data.ok) {
                    verify(atStart.indexOf(data.sound) >= 0, atStart);
                    compare(atEnd, []);
                } else {
                    // A failed action sounds when its step ends.
                    compare(atStart.filter(function (s) { return s.indexOf(".play") > 0; }), []);
                    compare(atEnd, ["wrongCode.play"]);
                }
            }
        }

        // One overcome per link: a Bridge chain across two Waters.
        function test_bridgeChain() {
            place("t-bridge-chain", 10);
            compare(run(bot.overcome("Bridge")), ["move.stop", "buildBridge.play", "buildBridge.stop",
                                                   "destroyWall.stop"]);
            compare([model.get(11).name, model.get(11).interactWith, model.get(12).name], ["Bridge", 12, "Water"]);
            run(bot.moveRight(step));
            verify(!bot.death);
            run(bot.overcome("Bridge"));
            compare([model.get(12).name, model.get(12).interactWith], ["Bridge", 13]);
            run(bot.moveRight(step));
            run(bot.moveRight(step));
            compare([bot.index, bot.death, bot.wrongCode], [13, false, false]);
            // Back on the first Bridge, whose Water is bridged already: no change, no sound.
            place("t-bridge-chain", 10);
            model.set(11, { name: "Bridge", interactWith: 12 });
            compare(run(bot.overcome("Destroy")), ["move.stop", "buildBridge.stop", "destroyWall.stop"]);
            verify(!bot.wrongCode);
            compare(model.get(11).interactWith, 12);
        }

        function test_wallChain() {
            place("t-wall-chain", 12);
            compare(run(bot.overcome("Destroy")), ["move.stop", "destroyWall.loop=true", "destroyWall.play",
                                                    "buildBridge.stop", "destroyWall.loop=false", "destroyWall.stop"]);
            compare([model.get(13).name, model.get(13).type, model.get(13).interactWith], ["Destroyed", "ACTION", 14]);
            compare(model.get(14).name, "Wall");
            run(bot.moveRight(step));
            compare(bot.index, 13);
            run(bot.overcome("Destroy"));
            compare([model.get(14).name, model.get(14).interactWith], ["Destroyed", 0]);
            // From the Destroy field on the far side there is no Wall left to break.
            place("t-wall-chain", 15);
            model.set(14, { name: "Destroyed" });
            compare(run(bot.overcome("Destroy")), ["move.stop", "buildBridge.stop", "destroyWall.stop"]);
            verify(!bot.wrongCode);
        }

        function test_linkOffTheBoard() {
            place("t-odd-records", 12);
            run(bot.overcome("Destroy"));
            verify(!bot.wrongCode);
            compare(model.count, 30);
        }

        // A reset cuts the step off: no callback, no hammering, the bot on the start.
        function test_resetDuringABreak() {
            place("t-wall-chain", 12);
            bot.wrongCode = true;
            bot.overcome("Destroy")(done);
            stage.takeLog();
            bot.reset();
            compare(stage.takeLog(), ["move.stop", "buildBridge.stop", "destroyWall.loop=false", "destroyWall.stop"]);
            compare([bot.index, bot.innerIndex], [11, 11]);
            compare(botCentre(), cellCentre(11));
            compare([bot.wrongCode, bot.death, bot.gameWin], [false, false, false]);
            compare(bot.connectedMethods.length, 0);
            wait(700);
            compare(calls, 0);
        }

        function test_resetDuringAMove() {
            place("t-trap", 10);
            bot.trap = true;
            bot.moveRight(step)(done);
            bot.reset();
            wait(100);
            compare(calls, 0);
            compare([bot.index, bot.innerIndex, bot.death], [9, 9, false]);
            // The trap flag is read only with death.
            verify(bot.trap);
        }

        function test_playErrorSound() {
            place("t-trap");
            bot.playErrorSound();
            compare(stage.takeLog(), ["wrongCode.play"]);
        }

        // Walking onto a star takes it, silently, in the continuous mode.
        function test_continuousStar() {
            stage.controller.continuousMove = true;
            place("t-continuous");
            compare(run(bot.moveRight(step)), ["move.play", "move.stop"]);
            var star = model.get(10);
            compare([star.name, star.value, star.type, star.image], ["CollectStar", 1, "EMPTY", ""]);
            stage.controller.continuousMove = false;
        }

        function test_neighbours() {
            place("t-trap", 9);
            compare([bot.getTopIndex(), bot.getBottomIndex(), bot.getLeftIndex(), bot.getRightIndex()], [1, 17, 8, 10]);
            bot.index = 16;
            compare([bot.getTopIndex(), bot.getBottomIndex(), bot.getLeftIndex(), bot.getRightIndex()], [8, null, null, 17]);
        }
    }
}
