import QtQuick

// Keeps a list that shows its beginning showing it when a header grows or rows arrive above its first row: a list
// grows upwards then, and what arrived would stay out of sight above the top. A list that was scrolled away stays
// where it was.
QtObject {
    id: keeper

    required property Flickable flickable
    property bool showsBeginning: true
    // Where the list began when its origin last moved. A list moved far from its beginning, as a scroll bar dragged
    // from the top moves it, reckons its origin anew from the rows that it makes there before it tells of its move:
    // it is no longer where it began then, and it is not taken back.
    property real beginning

    Component.onCompleted: beginning = flickable.originY - flickable.topMargin

    readonly property Connections follower: Connections {
        target: keeper.flickable

        function onContentYChanged() {
            keeper.showsBeginning = keeper.flickable.contentY <= keeper.flickable.originY - keeper.flickable.topMargin + 1
        }
        function onOriginYChanged() {
            const stayed = keeper.flickable.contentY <= keeper.beginning + 1;
            keeper.beginning = keeper.flickable.originY - keeper.flickable.topMargin;
            if (keeper.showsBeginning && stayed)
                keeper.flickable.contentY = keeper.beginning;
        }
    }
}
