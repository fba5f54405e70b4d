import QtQuick 2.12

// The field to break a neighbouring wall from: a plain field.
BaseField {
}
