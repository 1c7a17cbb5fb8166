import QtQuick 2.6
import Sailfish.Silica 1.0

ApplicationWindow {
    initialPage: Qt.resolvedUrl("TestPage.qml")
    cover: Qt.resolvedUrl("TestCover.qml")
}
