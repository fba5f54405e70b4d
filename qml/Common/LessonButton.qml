import QtQuick 2.12

ViewTextButton {
    text: "LEKCJA"
}
