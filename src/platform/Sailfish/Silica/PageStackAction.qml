import QtQuick 2.6

QtObject {
    enum OperationType { Animated = 0, Immediate = 1 }
}
