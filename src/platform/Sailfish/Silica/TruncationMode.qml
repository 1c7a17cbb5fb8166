import QtQuick 2.6

QtObject {
    enum Mode { None = 0, Elide = 1, Fade = 2 }
}
