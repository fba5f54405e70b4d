import QtQuick 2.12

// A plain field.
BaseField {
}
