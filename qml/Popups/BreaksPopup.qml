import QtQuick 2.12

// The field chooser of an until loop or a condition.
ChooserPopup {
    id: _breaksPopup

    signal setBreakField(string name, string icon)

    function customOpen(fieldsModel) {
        model = fieldsModel;
        open();
    }

    function faceColor(name) {
        switch (name) {
        case "Grass": return "#4a95b7";
        case "End": return "#e6c200";
        case "TeleportFrom": return "#d4145a";
        default: return "#a6c7dd";
        }
    }

    pictureRole: "image"
    onPicked: setBreakField(entry.name, entry.image)
}
