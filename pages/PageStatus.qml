pragma Singleton
import QtQuick 2.6

// Where a page of the stack is: on top and settled, sliding in, sliding out,
// or out of sight. Only the current page (sliding in or settled) may record,
// analyse or move on.
QtObject {
    readonly property int inactive: 0
    readonly property int activating: 1
    readonly property int active: 2
    readonly property int deactivating: 3
}
