.pragma library

// Arrows that walk: on a level with continuous moves an arrow is a record that
// repeats its one slide until the next field in its direction is blocked. It
// runs through the ordinary record machinery: each pass starts one step, and
// the record is over when the way ahead ends.

// No neighbour (the board's edge), a wall, or a cell outside the board's shape.
function isBlocked(bot, nextIndexFunction) {
    var next = nextIndexFunction();
    if (next === null || next === undefined)
        return true;
    var field = bot.recordAt(next);
    return !field || field.name === "Wall" || field.name === "Invisible";
}

// An arrow that cannot take a single step is a wrong move, as a step off the
// board is in the ordinary mode.
function updateToContinuousArrow(loop, bot, nextIndexFunction) {
    var steps = 0;
    loop.type = "until_arrow";
    loop.isContinouse = true;
    loop.updateFunction = function () {
        steps += 1;
    };
    loop.breakFunction = function () {
        if (loop.queue.length === 0 || bot.death || bot.gameWin || bot.wrongCode)
            return true;
        if (!isBlocked(bot, nextIndexFunction))
            return false;
        if (steps === 0) {
            bot.playErrorSound();
            bot.wrongCode = true;
        }
        return true;
    };
    loop.customReset = function () {
        steps = 0;
    };
}
