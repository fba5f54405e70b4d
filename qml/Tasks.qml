import QtQuick 2.12

// The task registry: one record per arrow or action of a program, looked up
// by id (its position). It only grows, so ids run on across levels.
Item {
    id: _tasks

    property var tasks: []

    function addTask(fun) {
        var id = tasks.length;
        tasks.push({ id: id, exec: fun });
        return id;
    }

    function getTaskById(id) {
        return id >= 0 && id < tasks.length ? tasks[id] : null;
    }
}
