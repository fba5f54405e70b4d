import QtQuick 2.12

// The choice of action when the level has more kinds than the tool bar shows.
ChooserPopup {
    id: _actionsPopup

    signal addAction(string actionType, string name, string source)

    model: actionsModel
    pictureRole: "icon"
    onPicked: addAction(entry.actionType, entry.name, source)
}
