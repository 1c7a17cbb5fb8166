import QtQuick 2.6

// Drawn by the cover it belongs to, along its bottom edge.
QtObject {
    default property list<QtObject> actions
    property bool enabled: true
    property bool iconBackground: false
    readonly property bool _silicaCoverActionList: true

    function trigger(id) {
        if (id >= 0 && id < actions.length)
            actions[id].triggered()
    }
}
