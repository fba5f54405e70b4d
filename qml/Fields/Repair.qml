import QtQuick 2.12

// A broken machine until the change action repairs it.
BaseField {
    backgroundImage: value === 0 ? "../images/action-change-machine-destroyed.svg"
                                 : "../images/action-change-machine-repaired.svg"
}
