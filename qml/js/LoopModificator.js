.pragma library

// Loop kinds and the execution of loop records.
//
// A kind is three closures on a record (end of a pass, "is it over", clearing
// its counters) over private counters. The execution operations are bound to
// a record and to the run context of its registry (see createRunContext).
//
// Everything lives in one closure and is handed out at the end: the functions
// call one another as locals, where a call through a top-level name of the
// library is looked up anew each time, which a chain of a million hand-ons
// pays for.

var operations = (function () {
    // A chain of records that hand on runs as a loop of cycles, never nested; once
    // it has run this long it gives the event loop a turn before going on.
    var SLICE_MS = 5;
    // From this many cycles into one chain, the run marks are published only when
    // the chain pauses or ends: nothing can see them in between.
    var LONG_CHAIN = 64;

    function flagsSet(bot) {
        return !!bot && (bot.death || bot.gameWin || bot.wrongCode);
    }

    function fieldNameOf(bot) {
        if (!bot)
            return undefined;
        var field = bot.getCurentField();
        return field ? field.name : undefined;
    }

    function hasField(fieldName) {
        return typeof fieldName === "string" && fieldName.length > 0;
    }

    // Kind installers ------------------------------------------------------------

    function updateToRepeatLoop(loop, bot, repeats) {
        var currentRepeat = 0;
        var maxRepeats = repeats;
        loop.type = "repeat";
        loop.repeats = repeats;
        loop.updateFunction = function () {
            currentRepeat += 1;
        };
        loop.breakFunction = function () {
            return currentRepeat >= maxRepeats || loop.queue.length === 0 || flagsSet(bot);
        };
        loop.customReset = function () {
            currentRepeat = 0;
        };
    }

    function updateToUntil(loop, bot, fieldName) {
        var isBreak = false;
        loop.type = "until";
        loop.updateFunction = function () {
            if (isBreak)
                return;
            if (hasField(fieldName)) {
                var name = fieldNameOf(bot);
                if (name === fieldName || (fieldName === "TeleportFrom" && name === "TeleportTo")) {
                    isBreak = true;
                    return;
                }
            }
            if (bot && (bot.death || bot.gameWin))
                isBreak = true;
        };
        loop.breakFunction = function () {
            return isBreak || loop.queue.length === 0;
        };
        loop.customReset = function () {
            isBreak = false;
        };
    }

    function updateToCondition(loop, bot, fieldName) {
        var currentRepeat = 0;
        var maxRepeats = 1;
        loop.type = "condition";
        loop.updateFunction = function () {
            currentRepeat += 1;
        };
        loop.breakFunction = function () {
            return currentRepeat >= maxRepeats || loop.queue.length === 0 || !hasField(fieldName)
                    || fieldNameOf(bot) !== fieldName || flagsSet(bot);
        };
        loop.customReset = function () {
            currentRepeat = 0;
        };
    }

    // Run context ------------------------------------------------------------------

    // The registry keeps one context: its record list, the descent path and the
    // run marks as plain values (the registry's properties mirror the marks), and
    // the hand-on dispatcher. `registry` must offer the signal taskStarted(), the
    // properties currentBlockId and currentContainerId, and scheduleHandOn(),
    // which calls continueHandOn(context) from the event loop.
    function createRunContext(registry) {
        var context = {
            registry: registry,
            list: [],
            stack: [],
            tasksManager: null,
            blockId: -1,
            containerId: -1,
            marksDirty: false,
            dispatching: false,
            due: false,
            pending: false,
            cycles: 0
        };
        context.handOn = function () {
            dispatch(context, false);
        };
        return context;
    }

    function lookup(context, id) {
        var list = context.list;
        return id >= 0 && id < list.length ? list[id] : null;
    }

    function publishNow(context) {
        return !context.dispatching || context.cycles < LONG_CHAIN;
    }

    // The marks are set only when they change (the callers test that).
    function markBlock(context, id) {
        context.blockId = id;
        if (publishNow(context))
            context.registry.currentBlockId = id;
        else
            context.marksDirty = true;
    }

    function markContainer(context, id) {
        context.containerId = id;
        if (publishNow(context))
            context.registry.currentContainerId = id;
        else
            context.marksDirty = true;
    }

    function publishMarks(context) {
        if (!context.marksDirty)
            return;
        context.marksDirty = false;
        context.registry.currentContainerId = context.containerId;
        context.registry.currentBlockId = context.blockId;
    }

    // taskStarted is never emitted inside its own handler: a cycle asked for
    // while one runs is run after it returns. Every record that hands on does
    // nothing after asking but return, so the order of cycles is unchanged and
    // the call stack does not grow with the chain.
    function dispatch(context, continuing) {
        if (context.dispatching) {
            context.due = true;
            return;
        }
        if (!continuing)
            context.cycles = 0;
        context.dispatching = true;
        context.due = true;
        var start = Date.now();
        // Taken once: each look-up of a signal on the registry makes a new
        // function object.
        var taskStarted = context.registry.taskStarted;
        try {
            while (context.due) {
                context.due = false;
                taskStarted();
                ++context.cycles;
                if (context.due && (context.cycles & 15) === 0 && Date.now() - start >= SLICE_MS) {
                    context.due = false;
                    context.pending = true;
                    context.registry.scheduleHandOn();
                }
            }
        } finally {
            context.dispatching = false;
            publishMarks(context);
        }
    }

    function continueHandOn(context) {
        if (!context.pending)
            return;
        context.pending = false;
        dispatch(context, true);
    }

    // Drops a cycle that is due but not yet run (a stop or a restart).
    function cancelHandOn(context) {
        context.pending = false;
        context.due = false;
    }

    // The marks name the records of a run that is over: left in place, the
    // next run would show their cells as running until it marks others.
    function clearMarks(context) {
        context.marksDirty = false;
        markBlock(context, -1);
        markContainer(context, -1);
        context.registry.currentBlockId = -1;
        context.registry.currentContainerId = -1;
    }

    // Execution operations ---------------------------------------------------------

    function installOperations(loop, context) {
        loop.run = function () {
            return descend(loop, context, null);
        };
        loop.runTask = function (taskId) {
            return runTask(loop, context, taskId);
        };
        loop.runLoop = function (loopId) {
            return descend(loop, context, loopId);
        };
        loop.updateLoop = function () {
            if (loop.updateFunction)
                loop.updateFunction();
        };
        loop.reset = function () {
            loop.index = 0;
            loop.started = false;
            if (loop.customReset)
                loop.customReset();
        };
        loop.isEnd = function () {
            if (context.containerId === loop.id)
                markContainer(context, -1);
            return loop.breakFunction ? !!loop.breakFunction() : false;
        };
    }

    // One descent: the records' run and runLoop, which call each other, as one
    // loop. From `loop` down the element at each record's index, entering every
    // record that is not over, to a task or to a record that hands on. With a
    // `childId` it starts as runLoop does, with that element of `loop`;
    // otherwise as run does, by entering `loop`. The records that the descent
    // enters stand on context.stack from `base` on.
    function descend(loop, context, childId) {
        var stack = context.stack;
        var base = stack.length;
        var record = loop;
        var id = childId;
        for (;;) {
            if (id === null) {
                if (record.type === "container") {
                    if (context.containerId !== record.id)
                        markContainer(context, record.id);
                } else if (record.type !== "func" && context.blockId !== record.id) {
                    markBlock(context, record.id);
                }
                var queue = record.queue;
                var index = record.index;
                if (index < 0 || (queue.length > 0 && !(index < queue.length))) {
                    console.log("Index invalid");
                    return true;
                }
                if (queue.length === 0)
                    return true;
                record.started = true;
                var element = queue[index];
                if (!element)
                    return true;
                if (element.type === "TASK")
                    return runTask(record, context, element.id);
                if (element.type !== "LOOP" && element.type !== "CONDITION")
                    return true;
                id = element.id;
            }
            var child = lookup(context, id);
            if (!child) {
                console.log("Index invalid");
                return true;
            }
            // A record entered twice in one descent would be entered again and
            // again (nothing changes during a descent), so the descent stops
            // here, as the guard for a function that begins with a call of
            // itself does: every record above this one resets itself.
            if (stack.indexOf(child.id) !== -1) {
                if (record !== loop) {
                    for (var i = stack.length - 2; i >= base; --i)
                        lookup(context, stack[i]).reset();
                    loop.reset();
                }
                stack.length = 0;
                return false;
            }
            stack.push(child.id);
            if (child.isEnd()) {
                if (child.type === "condition" && child.started)
                    resetBody(context, child);
                child.reset();
                advance(record);
                stack.length = 0;
                dispatch(context, false);
                return true;
            }
            record = child;
            id = null;
        }
    }

    function advance(loop) {
        if (loop.index + 1 >= loop.queue.length) {
            loop.index = 0;
            loop.updateLoop();
        } else {
            loop.index += 1;
        }
    }

    function runTask(loop, context, taskId) {
        var manager = context.tasksManager;
        var task = manager ? manager.getTaskById(taskId) : null;
        if (!task || typeof task.exec !== "function") {
            console.log("Index invalid");
            return true;
        }
        task.exec(context.handOn);
        advance(loop);
        return true;
    }

    // A condition left part-way lets its whole body start afresh next time: every
    // record below it, through calls into the function lines, but for the records
    // of the descent under way.
    function resetBody(context, condition) {
        var seen = {};
        var stack = context.stack;
        for (var i = 0; i < stack.length; ++i)
            seen[stack[i]] = true;
        var todo = [condition];
        while (todo.length > 0) {
            var queue = todo.pop().queue;
            for (var j = 0; j < queue.length; ++j) {
                var element = queue[j];
                if (element.type !== "LOOP" && element.type !== "CONDITION")
                    continue;
                if (seen[element.id])
                    continue;
                seen[element.id] = true;
                var record = lookup(context, element.id);
                if (!record)
                    continue;
                record.reset();
                todo.push(record);
            }
        }
    }

    return {
        updateToRepeatLoop: updateToRepeatLoop,
        updateToUntil: updateToUntil,
        updateToCondition: updateToCondition,
        createRunContext: createRunContext,
        lookup: lookup,
        installOperations: installOperations,
        continueHandOn: continueHandOn,
        cancelHandOn: cancelHandOn,
        clearMarks: clearMarks
    };
})();

var updateToRepeatLoop = operations.updateToRepeatLoop;
var updateToUntil = operations.updateToUntil;
var updateToCondition = operations.updateToCondition;
var createRunContext = operations.createRunContext;
var lookup = operations.lookup;
var installOperations = operations.installOperations;
var continueHandOn = operations.continueHandOn;
var cancelHandOn = operations.cancelHandOn;
var clearMarks = operations.clearMarks;
