import QtQuick

// Keeps a list that shows its beginning showing it when a header grows or rows arrive above its first row: a list
// grows upwards then, and what arrived would stay out of sight above the top. A list that was scrolled away stays
// where it was.
QtObject {
    id: keeper

    required property Flickable flickable
    property bool showsBeginning: true

    readonly property Connections follower: Connections {
        target: keeper.flickable

        function onContentYChanged() {
            keeper.showsBeginning = keeper.flickable.contentY <= keeper.flickable.originY - keeper.flickable.topMargin + 1
        }
        function onOriginYChanged() {
            if (keeper.showsBeginning)
                keeper.flickable.contentY = keeper.flickable.originY - keeper.flickable.topMargin
        }
    }
}
