import QtQuick 2.12
import "js/LoopModificator.js" as LoopModificator

// The loop registry: the records of the program tree, looked up by id (their
// position in `loops`), and the state of a run.
Item {
    id: _loops

    property var loops: []
    property var tasksManager: null
    property int currentBlockId: -1
    property int currentContainerId: -1
    property var loopsOnStack: []

    // The records' run context: the list, the descent path and the marks.
    readonly property var runContext: LoopModificator.createRunContext(_loops)

    signal taskStarted()

    // The application's bot, for the factories that take none.
    function appBot() {
        return typeof bot !== "undefined" ? bot : null;
    }

    function append(loop) {
        loop.id = loops.length;
        LoopModificator.installOperations(loop, runContext);
        loops.push(loop);
        return loop;
    }

    function createLoop(icon) {
        return append({
            id: -1,
            type: "",
            icon: icon === undefined || icon === null ? "" : icon,
            index: 0,
            queue: [],
            updateFunction: null,
            breakFunction: null,
            customReset: null,
            started: false
        });
    }

    function createFunc(icon) {
        var loop = createLoop(icon);
        LoopModificator.updateToRepeatLoop(loop, appBot(), 1);
        loop.type = "func";
        return loop.id;
    }

    function createContainer(icon) {
        var loop = createLoop(icon);
        LoopModificator.updateToRepeatLoop(loop, appBot(), 1);
        loop.type = "container";
        return loop.id;
    }

    function createRepeatLoop(repeats, icon) {
        var loop = createLoop(icon);
        LoopModificator.updateToRepeatLoop(loop, appBot(), repeats);
        return loop.id;
    }

    function createUntilLoop(bot, fieldName, icon) {
        var loop = createLoop(icon);
        LoopModificator.updateToUntil(loop, bot, fieldName);
        return loop.id;
    }

    function createCondition(bot, fieldName, icon) {
        var loop = createLoop(icon);
        LoopModificator.updateToCondition(loop, bot, fieldName);
        return loop.id;
    }

    function createBlock(icon, tasks) {
        var loop = createLoop(icon);
        LoopModificator.updateToRepeatLoop(loop, appBot(), 1);
        loop.queue = taskElements(tasks);
        return loop.id;
    }

    function taskElements(taskIds) {
        var queue = [];
        for (var i = 0; taskIds && i < taskIds.length; ++i)
            queue.push({ type: "TASK", id: taskIds[i] });
        return queue;
    }

    function getLoopById(id) {
        return LoopModificator.lookup(runContext, id);
    }

    function setBlock(id, icon, tasks) {
        var loop = getLoopById(id);
        if (!loop)
            return loop;
        loop.icon = icon === undefined || icon === null ? "" : icon;
        loop.queue = taskElements(tasks);
        return loop;
    }

    function indexInQueue(loop, elementId) {
        for (var i = 0; i < loop.queue.length; ++i) {
            if (loop.queue[i].id === elementId)
                return i;
        }
        return -1;
    }

    function replaceElement(type, id, currentLoopId, currentBlockId) {
        var loop = getLoopById(currentLoopId);
        if (!loop)
            return;
        var at = indexInQueue(loop, currentBlockId);
        if (at !== -1)
            loop.queue[at] = { type: type, id: id };
    }

    function setLoop(loopToSetId, currentLoopId, currentBlockId) {
        replaceElement("LOOP", loopToSetId, currentLoopId, currentBlockId);
    }

    function setCondition(conditionToSetId, currentLoopId, currentBlockId) {
        replaceElement("CONDITION", conditionToSetId, currentLoopId, currentBlockId);
    }

    function appendElement(type, loopId, id) {
        var loop = getLoopById(loopId);
        if (loop)
            loop.queue.push({ type: type, id: id });
    }

    function addTaskToLoopById(loopId, taskToAddId) {
        appendElement("TASK", loopId, taskToAddId);
    }

    function addLoopToLoopById(loopId, loopToAddId) {
        appendElement("LOOP", loopId, loopToAddId);
    }

    function addConditionToLoopById(loopId, conditionId) {
        appendElement("CONDITION", loopId, conditionId);
    }

    function insertLoopToLoopById(loopToInsertId, currentLoopId, currentBlockId, currentBlockType, side) {
        if (currentBlockType === "loopAdd" || currentBlockType === "conditionAdd") {
            appendElement("LOOP", currentLoopId, loopToInsertId);
            return;
        }
        var loop = getLoopById(currentLoopId);
        if (!loop)
            return;
        var at = indexInQueue(loop, currentBlockId);
        if (at !== -1)
            loop.queue.splice(side === "right" ? at + 1 : at, 0, { type: "LOOP", id: loopToInsertId });
    }

    function removeLoopFromLoopById(loopToRemoveId, currentLoopId) {
        var loop = getLoopById(currentLoopId);
        if (!loop)
            return;
        var at = indexInQueue(loop, loopToRemoveId);
        if (at !== -1)
            loop.queue.splice(at, 1);
    }

    // Also drops a cycle still due from the chain of a run that is over, and
    // that run's marks.
    function resetAll() {
        LoopModificator.cancelHandOn(runContext);
        LoopModificator.clearMarks(runContext);
        for (var i = 0; i < loops.length; ++i)
            loops[i].reset();
    }

    // A posted call: it comes after the events waiting now, painting and
    // clicks included.
    function scheduleHandOn() {
        Qt.callLater(continueHandOn);
    }

    function continueHandOn() {
        LoopModificator.continueHandOn(runContext);
    }

    onLoopsChanged: runContext.list = loops
    onLoopsOnStackChanged: runContext.stack = loopsOnStack
    onTasksManagerChanged: runContext.tasksManager = tasksManager

    Component.onCompleted: {
        runContext.list = loops;
        runContext.stack = loopsOnStack;
        runContext.tasksManager = tasksManager;
    }
}
