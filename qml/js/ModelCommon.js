.pragma library

// Row and column arithmetic on row-major board indexes, and the checks that
// keep a level document from leaving the board half built.

function isInRow(index1, index2, columns) {
    return Math.floor(index1 / columns) === Math.floor(index2 / columns);
}

// JavaScript's % keeps the dividend's sign, so -1 lies in no column.
function isInColumn(index1, index2, columns) {
    return index1 % columns === index2 % columns;
}

function isPlayable(model, index) {
    if (index < 0 || index >= model.count)
        return false;
    var record = model.get(index);
    return !!record && record.name !== "Invisible";
}

function walk(index1, index2, model, step) {
    var delta = index2 >= index1 ? step : -step;
    for (var i = index1; ; i += delta) {
        if (!isPlayable(model, i))
            return false;
        if (i === index2)
            return true;
    }
}

function isRowContinues(index1, index2, model, columns) {
    return isInRow(index1, index2, columns) && walk(index1, index2, model, 1);
}

function isColumnContinues(index1, index2, model, columns) {
    return isInColumn(index1, index2, columns) && walk(index1, index2, model, columns);
}

function rowDelta(index1, index2, columns) {
    return Math.abs(Math.floor(index1 / columns) - Math.floor(index2 / columns));
}

// Whether index lies on the straight run from start to end, both included.
function isInRange(index, start, end, columns) {
    if (start < 0 || end < 0)
        return false;
    var inLine = (isInRow(index, start, columns) && isInRow(index, end, columns))
            || (isInColumn(index, start, columns) && isInColumn(index, end, columns));
    return inLine && index >= Math.min(start, end) && index <= Math.max(start, end);
}

// The kinds that have a cell component of their own.
var FIELD_KINDS = ["Empty", "Start", "End", "Invisible", "CollectStar", "TurnOnBlob", "Repair", "Trap",
                   "TeleportFrom", "TeleportTo", "Wall", "Destroy", "Destroyed", "Water", "Bridge", "Grass"];

function componentName(name) {
    return FIELD_KINDS.indexOf(name) >= 0 ? name : "Empty";
}

function isCount(n) {
    return typeof n === "number" && n >= 1 && Math.floor(n) === n;
}

// A document the board can be built from: a positive size, one record object
// per field, exactly one start (the robot's place), an end, and a list of
// tool keys. Anything else is treated like a file that could not be read.
function isLevel(doc) {
    if (!doc || typeof doc !== "object" || !isCount(doc.columns) || !isCount(doc.rows))
        return false;
    if (!Array.isArray(doc.fields) || doc.fields.length !== doc.columns * doc.rows || !Array.isArray(doc.tools))
        return false;
    var starts = 0, ends = 0;
    for (var i = 0; i < doc.fields.length; ++i) {
        var field = doc.fields[i];
        if (!field || typeof field !== "object" || Array.isArray(field))
            return false;
        if (field.type === "START")
            ++starts;
        else if (field.type === "END")
            ++ends;
    }
    return starts === 1 && ends > 0;
}

var TEXT_KEYS = ["name", "type", "actionType", "icon", "image", "extraImage", "rectangle", "dialog", "additionalData"];

function text(v) {
    return typeof v === "string" ? v : "";
}

function integer(v, fallback) {
    return typeof v === "number" && isFinite(v) ? Math.floor(v) : fallback;
}

// A copy of a field record with all eleven keys, each of its own type, so
// that the list models' roles keep one type whatever the file held.
function fieldCopy(field) {
    field = field || {};
    var copy = {};
    for (var i = 0; i < TEXT_KEYS.length; ++i)
        copy[TEXT_KEYS[i]] = text(field[TEXT_KEYS[i]]);
    copy.value = integer(field.value, 1);
    copy.interactWith = integer(field.interactWith, 0);
    return copy;
}
