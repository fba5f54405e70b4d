import QtQuick 2.12
import QtQuick.Controls 2.12
import "Common" as Common
import "Popups" as Popups

// The tool bar: one button per tool the level allows, in six groups, and the
// three editing buttons every level has. `commands` is the editing script.
Rectangle {
    id: _toolsBar

    property var commands: null
    readonly property var levelTools: controller.tools || []
    readonly property int actionCount: actionsModel.count
    readonly property bool hasActions: has("actions")
    readonly property bool actionChoice: hasActions && actionCount > controller.maxActionsCount
    readonly property bool actionButtons: hasActions && actionCount >= 1 && actionCount <= controller.maxActionsCount

    function has(key) {
        return levelTools.indexOf(key) !== -1;
    }

    color: "#3174a4"
    enabled: !controller.running

    Row {
        id: groups
        anchors.centerIn: parent
        spacing: 60

        Common.ToolsImageButton {
            id: actionChoiceButton
            objectName: "actionChoiceButton"
            visible: _toolsBar.actionChoice
            source: "images/icons/action-icon.svg"
            onClicked: actionsPopup.open()

            // Holds the popup's place: centred over the button, 10 above it.
            Item {
                x: (parent.width - width) / 2
                y: -10 - height
                width: actionsPopup.width
                height: actionsPopup.height

                Popups.ActionsPopup {
                    id: actionsPopup
                    objectName: "actionsPopup"
                    x: 0
                    y: 0
                    scale: _app.appScale
                    transformOrigin: Popup.TopLeft
                    onAddAction: _toolsBar.commands.addAction(actionType, name, source)
                }
            }
        }

        Row {
            objectName: "actionGroup"
            visible: _toolsBar.actionButtons
            spacing: 10

            Repeater {
                model: actionsModel

                Common.ToolsImageButton {
                    objectName: "action" + index
                    source: model.icon ? "./images/" + model.icon : ""
                    onClicked: _toolsBar.commands.addAction(model.actionType, model.name, String(source))
                }
            }
        }

        Row {
            objectName: "functionGroup"
            visible: _toolsBar.has("functions")
            spacing: 10

            Common.ToolsImageButton {
                objectName: "f2Tool"
                source: "images/icons/f2-icon-tools.svg"
                onClicked: _toolsBar.commands.addFunc(codeLayout.func2LoopId)
            }

            Common.ToolsImageButton {
                objectName: "f3Tool"
                source: "images/icons/f3-icon-tools.svg"
                onClicked: _toolsBar.commands.addFunc(codeLayout.func3LoopId)
            }
        }

        Row {
            objectName: "arrowGroup"
            spacing: 10

            Common.ToolsImageButton {
                objectName: "upArrow"
                visible: _toolsBar.has("upArrow")
                source: "images/icons/arrow-up.svg"
                onClicked: _toolsBar.commands.move(bot.moveUp, String(source), bot.getTopIndex)
            }

            Common.ToolsImageButton {
                objectName: "downArrow"
                visible: _toolsBar.has("downArrow")
                source: "images/icons/arrow-down.svg"
                onClicked: _toolsBar.commands.move(bot.moveDown, String(source), bot.getBottomIndex)
            }

            Common.ToolsImageButton {
                objectName: "leftArrow"
                visible: _toolsBar.has("leftArrow")
                source: "images/icons/arrow-left.svg"
                onClicked: _toolsBar.commands.move(bot.moveLeft, String(source), bot.getLeftIndex)
            }

            Common.ToolsImageButton {
                objectName: "rightArrow"
                visible: _toolsBar.has("rightArrow")
                source: "images/icons/arrow-right.svg"
                onClicked: _toolsBar.commands.move(bot.moveRight, String(source), bot.getRightIndex)
            }
        }

        Row {
            objectName: "loopGroup"
            visible: _toolsBar.has("repeatLoop") || _toolsBar.has("untilLoop") || _toolsBar.has("conditions")
            spacing: 10

            Common.ToolsImageButton {
                objectName: "repeatLoop"
                visible: _toolsBar.has("repeatLoop")
                source: "images/icons/loop.svg"
                onClicked: _toolsBar.commands.addRepeatLoop()
            }

            Common.ToolsImageButton {
                objectName: "untilLoop"
                visible: _toolsBar.has("untilLoop")
                source: "images/icons/loop-until.svg"
                onClicked: _toolsBar.commands.addUntilLoop()
            }

            Common.ToolsImageButton {
                objectName: "conditions"
                visible: _toolsBar.has("conditions")
                source: "images/icons/condition-question-mark-icon-tools.svg"
                onClicked: _toolsBar.commands.addCondition()
            }
        }

        Row {
            objectName: "editGroup"
            spacing: 10

            Common.ToolsImageButton {
                objectName: "addFieldLeft"
                color: "#00578f"
                border.width: 2
                border.color: "#d1f4ff"
                source: "images/icons/add-field-left.svg"
                onClicked: _toolsBar.commands.addField("left")
            }

            Common.ToolsImageButton {
                objectName: "addFieldRight"
                color: "#00578f"
                border.width: 2
                border.color: "#d1f4ff"
                source: "images/icons/add-field-right.svg"
                onClicked: _toolsBar.commands.addField("right")
            }

            Common.ToolsImageButton {
                objectName: "basket"
                color: "#00578f"
                border.width: 2
                border.color: "#d1f4ff"
                source: "images/icons/basket-icon.svg"
                onClicked: _toolsBar.commands.removeField()
            }
        }
    }
}
