.pragma library

// The records the bot writes over a field while playing. Each call returns a
// new object, so a caller may change it freely.

function getBridgeField(interactWith) {
    return {
        name: "Bridge",
        type: "ACTION",
        actionType: "OVERCOME",
        icon: "action-build-bridge.svg",
        image: "action-overcome-bridge.svg",
        extraImage: "",
        value: 1,
        interactWith: interactWith,
        rectangle: "",
        dialog: "InteractWithFieldDialog.qml",
        additionalData: ""
    };
}

function getDestroyedWall(interactWith) {
    return {
        name: "Destroyed",
        type: "ACTION",
        actionType: "OVERCOME",
        icon: "action-overcome-wall.svg",
        image: "",
        extraImage: "",
        value: 1,
        interactWith: interactWith,
        rectangle: "",
        dialog: "InteractWithFieldDialog.qml",
        additionalData: ""
    };
}
