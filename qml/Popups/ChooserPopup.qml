import QtQuick 2.12
import "../Common" as Common

// A popup sized to a grid of picture buttons, three to a row, one per entry
// of `model`; a click reports the entry and the button's picture, then closes.
CustomPopup {
    id: _chooserPopup

    property var model: null
    // The role that names an entry's picture file under images/.
    property string pictureRole: "image"
    readonly property int count: model ? model.count : 0
    readonly property int columnCount: Math.min(count, 3)
    readonly property int rowCount: Math.ceil(count / 3)

    signal picked(var entry, string source)

    function faceColor(name) {
        return "#d1f4ff";
    }

    width: columnCount * 40 + Math.max(columnCount - 1, 0) * 10 + 20
    height: rowCount * 40 + Math.max(rowCount - 1, 0) * 10 + 20

    Grid {
        anchors.centerIn: parent
        columns: 3
        spacing: 10

        Repeater {
            model: _chooserPopup.model

            Common.ToolsImageButton {
                objectName: "choice" + index
                color: _chooserPopup.faceColor(model.name)
                source: model[_chooserPopup.pictureRole] ? "../images/" + model[_chooserPopup.pictureRole] : ""
                onClicked: {
                    _chooserPopup.picked(_chooserPopup.model.get(index), String(source));
                    _chooserPopup.close();
                }
            }
        }
    }
}
