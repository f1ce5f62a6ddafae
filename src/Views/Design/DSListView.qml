import QtQuick
import Quenlith.Design

// A list whose `heading` may be a component bound to the file that writes it. A list makes its header in a context
// of its own, which in this Qt refuses such a component; the header here is this file's, which binds nothing, and it
// makes the heading as a `DSLoader` does, in the heading's own context.
ListView {
    id: list

    /// What shows above the first row, as wide as the list.
    property Component heading

    /// Has the rows that come into view below the first `shown` made over the frames that follow, a few in each, and
    /// drawn together once they fill the view: a list makes the rows in view all at once otherwise, and a page of
    /// many rich rows keeps the window from drawing while it does. Those already shown stay as they are. Scrolling,
    /// or a view that stays unfilled for long, shows what is made at once.
    function fillAside(shown: int) {
        // The rows before it may have come in since the list last laid itself out, when the rest was ready before
        // the next frame: measured then, the first rows of the page that it showed before stood in their place, and
        // a page whose first rows were taller made all the rows in view at once.
        list.forceLayout();
        const last = shown > 0 ? list.itemAtIndex(shown - 1) : null;
        const bottom = last ? last.y + last.height : list.originY;
        const hidden = list.contentY + list.height - bottom;
        if (hidden <= 0)
            return;
        aside.hidden = hidden;
        aside.heldHeight = list.contentHeight;
        aside.filling = false;
        aside.grown = 0;
        aside.frames = 0;
        aside.holding = true;
    }

    /// Shows at once the rows that `fillAside` holds back, before the list places itself at a row: a list that does
    /// so while it holds them reckons where its end lies from rows that it has not made. Called once it has scrolled
    /// away, it makes them where it has landed rather than in the view that it left.
    function showAside() {
        aside.holding = false;
    }

    header: DSLoader {
        width: ListView.view?.width ?? 0
        // The one lookup of this file from inside a component: a header cannot be bound, so it is unqualified.
        sourceComponent: list.heading // qmllint disable unqualified
    }

    // The rows that `fillAside` holds back lie past the end of the display, and the list caches nothing while they
    // arrive, so that it makes none of them then: it makes those all at once. Once it has laid them out, the cache
    // grows over them, and the list makes what it caches a row at a time, between frames. The frame after the last
    // one in view is made shows them all.
    Binding on displayMarginEnd {
        when: aside.holding
        value: -aside.hidden
    }
    Binding on cacheBuffer {
        when: aside.holding
        value: aside.filling ? aside.grown : 0
    }
    onMovementStarted: aside.holding = false

    FrameAnimation {
        id: aside

        property bool holding: false
        property bool filling: false
        property real hidden: 0
        property real heldHeight: 0
        property int frames: 0
        readonly property int cache: 320
        // How far the cache reaches past the display: it grows by a step a frame, since the list gives the rows
        // that it keeps aside for reuse their new places all in the frame that reaches them.
        property real grown: 0
        readonly property int step: 120

        running: holding
        onTriggered: {
            if (++frames > 30) {
                holding = false;
            } else if (!filling) {
                // The rows have come in once the list reckons its content from them.
                filling = list.contentHeight !== heldHeight;
                grown = step;
            } else {
                // The row at the foot of the view is made, or the list ends above it.
                const foot = list.indexAt(list.width / 2, list.contentY + list.height - 1) >= 0;
                holding = !foot && list.itemAtIndex(list.count - 1) === null;
                grown = Math.min(grown + step, hidden + cache);
            }
        }
    }
}
