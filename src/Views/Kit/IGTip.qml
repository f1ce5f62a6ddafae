pragma ComponentBehavior: Bound
import QtQuick
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit

// A plain text tooltip for the item that this fills: DSPrimaryButton { IGTip { text: model.syncTip } }.
// An empty text shows nothing.
IGHoverTip {
    id: root

    property string text

    tipEnabled: text !== ""
    onMeasure: tipWidth = IGTooltip.textWidth(text)
    tip: Component {
        DSText {
            width: IGTooltip.contentWidth
            leftPadding: 8
            rightPadding: 8
            topPadding: 5
            bottomPadding: 5
            text: root.text
            size: 11.5
            wrapMode: Text.Wrap
        }
    }
}
