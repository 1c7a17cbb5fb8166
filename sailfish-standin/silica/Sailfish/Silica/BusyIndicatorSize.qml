import QtQuick 2.6

QtObject {
    enum Size { ExtraSmall = 0, Small = 1, Medium = 2, Large = 3 }
}
