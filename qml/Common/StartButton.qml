import QtQuick 2.12

ViewTextButton {
    text: "ROZPOCZNIJ"
}
