import QtQuick 2.6

// Drawn by the cover it belongs to, along its bottom edge.
QtObject {
    id: list

    property list<QtObject> actions
    // Qt 5.6 takes no default list property of a QML object; an alias it takes.
    default property alias _defaultActions: list.actions
    property bool enabled: true
    readonly property bool _silicaCoverActionList: true

    function trigger(id) {
        if (id >= 0 && id < actions.length)
            actions[id].triggered()
    }
}
