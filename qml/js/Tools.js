// The editing commands of the tool bar. A plain script: it runs in the scope
// of the application root and reaches controller, loops, tasks, bot and
// gridRender by their ids. Every command changes the records first, then the
// active line, whose operations read the new records.
.import "Config.js" as Config
.import "LoopModificator.js" as LoopModificator
.import "ContinuousMove.js" as ContinuousMove

// State of the continuous mode, cleared with every stop.
var lastConditionalField = null;
var delayBreak = true;

function line() {
    return controller.activeQueue;
}

function isLoopType(type) {
    return type.indexOf("loop") !== -1 || type.indexOf("condition") !== -1;
}

// Appends with a loop's cell (or the trailing add slot) selected, otherwise
// replaces the selected block or call.
function addOrUpdate(addCB, updateCB) {
    if (isLoopType(line().currentBlockType))
        addCB();
    else
        updateCB();
}

function stepTime(time) {
    return time * gridRender.scale;
}

function move(type, source, nextIndexFunction) {
    if (controller.continuousMove)
        addContinouseArrow(type, source, nextIndexFunction);
    else
        addArrow(type, source);
}

function addArrow(type, source) {
    addBlockType(source, [tasks.addTask(type(stepTime(Config.ACTION_TIME)))]);
}

function addContinouseArrow(type, source, nextIndexFunction) {
    var taskId = tasks.addTask(type(stepTime(Config.MOVE_TIME)));
    addBlockType(source, [taskId], function (record) {
        ContinuousMove.updateToContinuousArrow(record, bot, nextIndexFunction);
    });
}

function addAction(type, name, source) {
    var step;
    if (type === Config.OVERCOME)
        step = bot.overcome(name);
    else if (type === Config.COLLECT)
        step = bot.collect(name);
    else if (type === Config.CHANGE)
        step = bot.change(name);
    else
        return;
    addBlockType(source, [tasks.addTask(step)]);
}

// `shape`, when given, installs a kind of its own on the block record.
function addBlockType(source, tasksArray, shape) {
    var queue = line();
    var icon = String(source);
    addOrUpdate(function () {
        var id = loops.createBlock(icon, tasksArray);
        if (shape)
            shape(loops.getLoopById(id));
        loops.addLoopToLoopById(queue.currentBlockId, id);
        queue.addBlock(id);
    }, function () {
        var record = loops.getLoopById(queue.currentBlockId);
        if (record.isContinouse)
            LoopModificator.updateToRepeatLoop(record, bot, 1);
        record.isContinouse = false;
        loops.setBlock(queue.currentBlockId, icon, tasksArray);
        if (shape)
            shape(record);
        queue.setBlock();
    });
}

function addLoopType(id, addCB, setCB) {
    var queue = line();
    addOrUpdate(function () {
        loops.addLoopToLoopById(queue.currentBlockId, id);
        addCB(id);
    }, function () {
        loops.setLoop(id, queue.currentLoopId, queue.currentBlockId);
        setCB(id);
    });
}

// Loops and conditions nest at most three deep, read from the line's begin cells.
function shouldAddLoop() {
    var queue = line();
    var root = queue.mainLoopId;
    if (queue.currentLoopId === root)
        return true;
    var parent = queue.getParentLoopIdOfLoop(queue.currentLoopId);
    if (parent === root)
        return true;
    if (!isLoopType(queue.currentBlockType) && queue.getParentLoopIdOfLoop(parent) === root)
        return true;
    return false;
}

function addRepeatLoop() {
    if (!shouldAddLoop())
        return;
    var queue = line();
    addLoopType(loops.createRepeatLoop(1), function (id) { queue.addLoop(id); },
                function (id) { queue.setLoop(id); });
}

function addUntilLoop() {
    if (!shouldAddLoop())
        return;
    var queue = line();
    addLoopType(loops.createUntilLoop(bot), function (id) { queue.addLoop(id); },
                function (id) { queue.setLoop(id); });
}

function addCondition() {
    if (!shouldAddLoop())
        return;
    var queue = line();
    var id = loops.createCondition(bot);
    addOrUpdate(function () {
        loops.addConditionToLoopById(queue.currentBlockId, id);
        queue.addCondition(id);
    }, function () {
        loops.setCondition(id, queue.currentLoopId, queue.currentBlockId);
        queue.setCondition(id);
    });
}

// True when the record `fromId` leads, through its queue, the queues below it
// and the functions its calls enter, to the record `targetId`.
function reaches(fromId, targetId, seen) {
    if (fromId === targetId)
        return true;
    if (seen[fromId])
        return false;
    seen[fromId] = true;
    var record = loops.getLoopById(fromId);
    if (!record)
        return false;
    for (var i = 0; i < record.queue.length; ++i) {
        var element = record.queue[i];
        if (element.type !== "TASK" && reaches(element.id, targetId, seen))
            return true;
    }
    return false;
}

// A call that would make a function enter itself, directly or through the
// other function, is refused: such a program could never make a step.
function addFunc(id) {
    var queue = line();
    if (reaches(id, queue.mainLoopId, {}))
        return;
    var record = loops.getLoopById(id);
    var callId = loops.createContainer(record ? record.icon : "");
    loops.addLoopToLoopById(callId, id);
    addLoopType(callId, function (callId) { queue.addFunc(callId); },
                function (callId) { queue.setFunc(callId); });
}

function addField(side) {
    var queue = line();
    var id = loops.createBlock();
    var type = queue.currentBlockType, blockId = queue.currentBlockId, loopId = queue.currentLoopId;
    var isAdd = type === "loopAdd" || type === "conditionAdd";
    if (isAdd && (side === "left" || blockId === queue.mainLoopId))
        loops.insertLoopToLoopById(id, blockId, blockId, type, side);
    else if (isAdd)
        loops.insertLoopToLoopById(id, loopId, blockId, type.replace("Add", "End"), "right");
    else
        loops.insertLoopToLoopById(id, loopId, blockId, type, side);
    queue.addEmptyBlock(id, side);
}

function removeField() {
    var queue = line();
    loops.removeLoopFromLoopById(queue.currentBlockId, queue.currentLoopId);
    queue.removeBlock();
}

function reset() {
    lastConditionalField = null;
    delayBreak = true;
}
