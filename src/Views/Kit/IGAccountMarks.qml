import QtQuick
import Quenlith.Base
import Quenlith.Kit

// The verified and private marks of the account named `username`. Place it in a row.
IGMarkIcons {
    property alias username: model.username

    labels: model

    IGNameLabelModel {
        id: model
    }
}
