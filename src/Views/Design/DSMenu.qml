import QtQuick
import QtQuick.Templates as T
import Quenlith.Design

// A menu of `DSMenuItem`s and `DSMenuSeparator`s, on a raised panel.
T.Menu {
    id: menu

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)
    padding: 5
    margins: 6
    overlap: 1
    delegate: DSMenuItem {}

    // What Tab had reached before the menu opened gets the focus back with its ring, not only the focus.
    property Item focusBefore: null
    onAboutToShow: {
        const window = parent ? parent.Window.window : null;
        const focused = window ? window.activeFocusItem : null;
        focusBefore = focused && focused.visualFocus === true ? focused : null;
    }
    onClosed: {
        // A menu opened while this one faded out (Escape, then Right and Down on the menu bar) keeps the focus its
        // entry has; taking it back would leave that menu open with the keys going elsewhere.
        const window = parent ? parent.Window.window : null;
        const focused = window ? window.activeFocusItem : null;
        const inAnotherMenu = focused instanceof T.MenuItem && focused.menu !== menu;
        if (focusBefore && focusBefore.visible && !inAnotherMenu)
            focusBefore.forceActiveFocus(Qt.TabFocusReason);
        focusBefore = null;
    }

    contentItem: ListView {
        // As wide as the widest entry that shows, so that a long one is not cut: the list has no width of its own.
        implicitWidth: {
            let widest = 0;
            for (let index = 0; index < menu.count; ++index) {
                const entry = menu.itemAt(index);
                if (entry && entry.visible)
                    widest = Math.max(widest, entry.implicitWidth);
            }
            return widest;
        }
        implicitHeight: contentHeight
        model: menu.contentModel
        interactive: Window.window ? contentHeight + menu.topPadding + menu.bottomPadding > Window.window.height : false
        clip: true
        currentIndex: menu.currentIndex
        T.ScrollIndicator.vertical: T.ScrollIndicator {}
    }

    background: Item {
        implicitWidth: 200
        implicitHeight: 20

        DSElevation {
            anchors.fill: parent
            lifted: true
            radius: 8
        }
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: DSTheme.raised
            border.width: 1
            border.color: DSTheme.hairline
        }
    }

    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: 90
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            duration: 90
        }
    }
}
