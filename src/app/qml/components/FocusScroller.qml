import QtQuick

// Keeps the control that has the keyboard focus in view: when Tab moves the
// focus to a control outside a scrolled view, the view scrolls to it.
Item {
    id: scroller

    property Flickable flickable: null
    property real margin: 16

    // Takes no room in a layout.
    visible: false

    function follow() {
        const item = flickable ? flickable.Window.activeFocusItem : null
        if (!item || !flickable.visible)
            return
        // Only focus that the keyboard moved: a control that takes the focus
        // from a mouse press must not slide away under the pointer before the
        // release, or the click is lost.
        const reason = item.focusReason
        if (reason !== Qt.TabFocusReason && reason !== Qt.BacktabFocusReason)
            return
        let inside = item
        while (inside && inside !== flickable.contentItem)
            inside = inside.parent
        if (!inside)
            return
        const top = item.mapToItem(flickable.contentItem, 0, 0).y
        const bottom = top + item.height
        const highest = Math.max(0, flickable.contentHeight - flickable.height)
        if (top - margin < flickable.contentY)
            flickable.contentY = Math.max(0, top - margin)
        else if (bottom + margin > flickable.contentY + flickable.height)
            flickable.contentY = Math.min(highest, bottom + margin - flickable.height)
    }

    Connections {
        target: scroller.flickable ? scroller.flickable.Window.window : null
        // Later: the control learns why it got the focus only after this signal.
        function onActiveFocusItemChanged() { Qt.callLater(scroller.follow) }
    }
}
