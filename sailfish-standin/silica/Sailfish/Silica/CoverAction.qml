import QtQuick 2.6

// A test fires an action as the phone's cover does: triggered(), or
// trigger(index) on its list.
QtObject {
    property url iconSource
    signal triggered()
}
