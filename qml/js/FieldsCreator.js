.pragma library

// The records the bot writes over a field while playing. Each call returns a
// new object, so a caller may change it freely.

// Both replacements are passable overcome fields that keep the replaced
// field's link, so the next action works the next link of the chain.
function overcomeField(name, icon, image, interactWith) {
    return {
        name: name,
        type: "ACTION",
        actionType: "OVERCOME",
        icon: icon,
        image: image,
        extraImage: "",
        value: 1,
        interactWith: interactWith,
        rectangle: "",
        dialog: "InteractWithFieldDialog.qml",
        additionalData: ""
    };
}

function getBridgeField(interactWith) {
    return overcomeField("Bridge", "action-build-bridge.svg", "action-overcome-bridge.svg", interactWith);
}

function getDestroyedWall(interactWith) {
    return overcomeField("Destroyed", "action-overcome-wall.svg", "", interactWith);
}
