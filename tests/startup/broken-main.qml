import QtQuick 2.12
import QtQuick.Window 2.2

Window {
    visible: true
    width: 200
    height: 100
    // An unknown type: the scene does not compile.
    NoSuchItem {
    }
}
