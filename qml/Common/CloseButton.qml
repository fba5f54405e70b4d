import QtQuick 2.12

ToolsImageButton {
    source: "../images/icons/x-icon.svg"
}
