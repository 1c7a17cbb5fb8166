import QtQuick 2.6

QtObject {
    enum Status { Inactive = 0, Activating = 1, Active = 2, Deactivating = 3 }
}
