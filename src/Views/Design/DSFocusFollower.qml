import QtQuick
import QtQuick.Templates as T
import Quenlith.Design

// Keeps what the keyboard's focus moves onto in sight: a control inside `flickable` that Tab reaches while it is
// scrolled away comes into view, with a little room around it. A click moves nothing, since what it focuses is in
// sight already.
//
// A list makes only the rows near the view, so Tab could not reach the controls of the rows beyond it: in a list, Tab
// and Shift+Tab go on into the next row that has a control, which the list makes first. The rows that a list keeps
// aside for reuse are out of sight, and Tab passes over their controls.
Item {
    id: follower

    required property Flickable flickable
    property real margin: 16

    function reveal(item) {
        const content = flickable.contentItem;
        let inside = item;
        while (inside && inside !== content)
            inside = inside.parent;
        if (!inside)
            return;
        const box = item.mapToItem(content, 0, 0, item.width, item.height);
        const least = flickable.originY - flickable.topMargin;
        const most = Math.max(least, flickable.originY + flickable.contentHeight + flickable.bottomMargin
                              - flickable.height);
        if (box.y - margin < flickable.contentY)
            flickable.contentY = Math.max(least, box.y - margin);
        else if (box.y + box.height + margin > flickable.contentY + flickable.height)
            flickable.contentY = Math.min(most, Math.min(box.y - margin, box.y + box.height + margin
                                                         - flickable.height));
    }

    // The row of the list that holds `item`, or null.
    function rowOf(item) {
        while (item && item.parent !== flickable.contentItem)
            item = item.parent;
        return item;
    }

    // The first control in `item` that Tab stops at, or the last one going backwards; null when it holds none.
    function controlIn(item, forward) {
        const children = item.children;
        for (let n = 0; n < children.length; ++n) {
            const child = children[forward ? n : children.length - 1 - n];
            if (!child.visible || !child.enabled)
                continue;
            const inner = controlIn(child, forward);
            if (!forward && inner)
                return inner;
            if (child.activeFocusOnTab)
                return child;
            if (inner)
                return inner;
        }
        return null;
    }

    // The index of the row when the list shows it; -1 for a row kept aside for reuse, and for anything else.
    function liveIndex(row) {
        const index = flickable.indexAt(row.x + 1, row.y + 1);
        return index >= 0 && flickable.itemAtIndex(index) === row ? index : -1;
    }

    // Whether `item` is in one of the list's rows, shown or kept aside; its header and footer are not rows.
    function isInRow(item) {
        const row = rowOf(item);
        const list = flickable as ListView;
        return row !== null && row !== list?.headerItem && row !== list?.footerItem;
    }

    function isAside(item) {
        return isInRow(item) && liveIndex(rowOf(item)) < 0;
    }

    // The first control of `row` that Tab stops at, or the last going backwards.
    function controlOf(row, forward) {
        if (forward && row.activeFocusOnTab)
            return row;
        return controlIn(row, forward) ?? (row.activeFocusOnTab ? row : null);
    }

    // The rows that the list shows at least in part, top to bottom. The list makes its rows in the order in which
    // they scroll into sight, which need not be theirs.
    function rowsInSight() {
        const rows = [];
        const children = flickable.contentItem.children;
        for (let n = 0; n < children.length; ++n) {
            const row = children[n];
            if (isInRow(row) && liveIndex(row) >= 0 && row.y + row.height > flickable.contentY
                    && row.y < flickable.contentY + flickable.height)
                rows.push(row);
        }
        return rows.sort((a, b) => a.y - b.y);
    }

    // Moves the focus to `next`, or on from it past every control for which `skip` holds; false when that is
    // `next` itself.
    function passOver(focused, next, forward, skip) {
        let target = next;
        for (let tries = 0; target && target !== focused && skip(target) && tries < 1000; ++tries)
            target = target.nextItemInFocusChain(forward);
        if (target === next)
            return false;
        if (target)
            target.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason);
        return true;
    }

    // Where Tab, or Shift+Tab, takes the focus in and around the list; false when that is where it goes anyway.
    function step(forward) {
        const window = follower.Window.window;
        const focused = window ? window.activeFocusItem : null;
        if (!focused)
            return false;
        const reason = forward ? Qt.TabFocusReason : Qt.BacktabFocusReason;
        const row = rowOf(focused);
        const index = row ? liveIndex(row) : -1;
        const next = focused.nextItemInFocusChain(forward);
        if (index >= 0 && !(next && rowOf(next) === row)) {
            // On into the next row, passing over a few without a control, such as headings.
            for (let at = index + (forward ? 1 : -1), tries = 0; at >= 0 && at < flickable.count && tries < 50;
                 at += forward ? 1 : -1, ++tries) {
                flickable.positionViewAtIndex(at, ListView.Contain);
                const item = flickable.itemAtIndex(at);
                const control = item ? controlOf(item, forward) : null;
                if (control) {
                    control.forceActiveFocus(reason);
                    return true;
                }
            }
            // Past the last row: out of the list.
            return passOver(focused, next, forward, isInRow);
        }
        if (index < 0 && !isInRow(focused) && next && isInRow(next)) {
            // Into the list: its first row in sight, or its last going backwards.
            const rows = rowsInSight();
            for (let n = 0; n < rows.length; ++n) {
                const control = controlOf(rows[forward ? n : rows.length - 1 - n], forward);
                if (control) {
                    control.forceActiveFocus(reason);
                    return true;
                }
            }
        }
        return passOver(focused, next, forward, isAside);
    }

    // Home and End: the list's first or last row, and the keyboard's focus along with it when a row held it, on
    // the first control of the row nearest that end that has one. `arrived`, if given, is called once the list has
    // left the rows that it showed, before it places itself exactly.
    function toEnd(last, arrived) {
        const list = flickable as ListView;
        if (!list || list.count === 0)
            return;
        const window = follower.Window.window;
        const focused = window ? window.activeFocusItem : null;
        // Scrolled there first, so that the list hands the rows in sight back for reuse before it makes those at
        // that end: positioned at a row that it has not made, it would make a whole screen of new rows while it still
        // holds the old ones. Then past the end row to the margin under it, which the list's own positioning leaves
        // out; the first scroll only estimated where that is.
        const end = () => last ? Math.max(list.originY - list.topMargin, list.originY + list.contentHeight
                                          + list.bottomMargin - list.height)
                               : list.originY - list.topMargin;
        list.contentY = end();
        if (arrived)
            arrived();
        if (last)
            list.positionViewAtEnd();
        else
            list.positionViewAtBeginning();
        list.contentY = end();
        if (!focused || !isInRow(focused))
            return;
        for (let n = 0; n < list.count && n < 50; ++n) {
            const item = list.itemAtIndex(last ? list.count - 1 - n : n);
            const control = item ? controlOf(item, true) : null;
            if (control) {
                control.forceActiveFocus(Qt.TabFocusReason);
                return;
            }
        }
    }

    visible: false

    DSTabKeys {
        // Only a list has rows that it may not have made.
        item: follower.flickable as ListView
        step: forward => follower.step(forward)
    }
    // A row that the list has just made is laid out at the next frame, which may move its controls: they are
    // brought into sight once more then.
    Timer {
        id: again

        property Item item

        interval: 50
        onTriggered: {
            if (item && item.activeFocus)
                follower.reveal(item);
        }
    }
    Connections {
        target: follower.Window.window

        function onActiveFocusItemChanged() {
            const item = follower.Window.window.activeFocusItem;
            // Controls tell a focus that came from the keyboard; other items are followed whatever moved them.
            if (item && (item as T.Control)?.visualFocus !== false) {
                follower.reveal(item);
                again.item = item;
                again.restart();
            }
        }
    }
}
