import QtQuick 2.12
import "../js/FieldComponents.js" as FieldComponents
import "../js/ModelCommon.js" as ModelCommon

// One board cell: the component of its record's kind, re-created when a run
// changes that kind. The record's roles are in scope through the delegate.
Item {
    id: _fieldLoader

    property bool hovered: false
    property int counter: -1
    property int borderWidth: 2
    readonly property alias item: loader.item

    function getPropsFromModel(model) {
        return {
            name: model.name,
            icon: model.icon,
            rectangle: model.rectangle,
            image: model.image,
            extraImage: model.extraImage,
            dialog: model.dialog,
            type: model.type,
            actionType: model.actionType,
            value: model.value,
            interactWith: model.interactWith,
            additionalData: model.additionalData,
            index: index,
            borderWidth: borderWidth
        };
    }

    // A name with no component of its own shows a plain cell. The component
    // reads its record through the delegate and takes the frame width from
    // this loader: handing it an object of initial values made a refill of
    // the largest board a third slower.
    function loadField(model) {
        var component = FieldComponents.component(ModelCommon.componentName(model.name));
        // Two names without a component of their own share one: re-create it all the same.
        if (loader.sourceComponent === component)
            loader.sourceComponent = null;
        loader.sourceComponent = component;
    }

    z: loader.item ? loader.item.z : 0

    Loader {
        id: loader

        property string fieldName: name

        width: _fieldLoader.width
        height: _fieldLoader.height
        asynchronous: false

        onFieldNameChanged: {
            if (item)
                item.updateBeforeChange(fieldName, function () { _fieldLoader.loadField(model); });
        }
        Component.onCompleted: _fieldLoader.loadField(model)
    }
}
