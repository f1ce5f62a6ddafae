import QtQuick
import Quenlith.Design

// A list whose `heading` may be a component bound to the file that writes it. A list makes its header in a context
// of its own, which in this Qt refuses such a component; the header here is this file's, which binds nothing, and it
// makes the heading as a `DSLoader` does, in the heading's own context.
ListView {
    id: list

    /// What shows above the first row, as wide as the list.
    property Component heading

    header: DSLoader {
        width: ListView.view?.width ?? 0
        // The one lookup of this file from inside a component: a header cannot be bound, so it is unqualified.
        sourceComponent: list.heading // qmllint disable unqualified
    }
}
