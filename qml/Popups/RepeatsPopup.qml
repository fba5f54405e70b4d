import QtQuick 2.12
import "../Common" as Common

// The keypad for a repeat count: at most two digits, "_" marks the next one.
CustomPopup {
    id: _repeatsPopup

    // The digits typed so far: "", "d" or "de".
    property string digits: ""
    property alias repeatsText: display

    signal setRepeats(int repeats)

    function customOpen(repeats) {
        digits = "";
        open();
    }

    function pressDigit(digit) {
        if (digits.length < 2)
            digits += digit;
    }

    function pressDelete() {
        digits = digits.length === 2 ? digits.charAt(0) : "";
    }

    function pressOk() {
        setRepeats(digits === "" ? 0 : parseInt(digits, 10));
        close();
    }

    width: 160
    height: 250

    Column {
        anchors.fill: parent

        Text {
            id: display
            objectName: "repeatsText"
            width: parent.width
            height: 50
            text: _repeatsPopup.digits.length < 2 ? _repeatsPopup.digits + "_" : _repeatsPopup.digits
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: luckiestGuy.name
            font.pixelSize: 25
            color: "#d1f4ff"
        }

        Item {
            width: parent.width
            height: 200

            Grid {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                columns: 3
                spacing: 10

                Repeater {
                    model: ["1", "2", "3", "4", "5", "6", "7", "8", "9"]

                    Common.ToolsTextButton {
                        objectName: "key" + modelData
                        text: modelData
                        onClicked: _repeatsPopup.pressDigit(modelData)
                    }
                }

                Common.ToolsImageButton {
                    objectName: "keyDelete"
                    source: "../images/icons/calculator-delete-icon.svg"
                    onClicked: _repeatsPopup.pressDelete()
                }

                Common.ToolsTextButton {
                    objectName: "key0"
                    text: "0"
                    onClicked: _repeatsPopup.pressDigit("0")
                }

                Common.ToolsImageButton {
                    objectName: "keyOk"
                    color: "#e6c200"
                    source: "../images/icons/calculator-ok-icon.svg"
                    onClicked: _repeatsPopup.pressOk()
                }
            }
        }
    }
}
