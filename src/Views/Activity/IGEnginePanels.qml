pragma ComponentBehavior: Bound
import QtQuick
import Quenlith.Activity

// The engine panels that the status bar's segments open, by segment key. `sync` is what the watch panel's Sync does.
QtObject {
    id: panels

    signal sync

    // A script object that names each panel's component by its segment's key, for the status bar to look up.
    readonly property var byKey: ({
        photos: photos,
        counts: counts,
        lookup: blocks,
        watch: watch,
        queue: queue
    })

    property Component photos: Component {
        IGPhotosPanel {}
    }
    property Component counts: Component {
        IGCountsPanel {}
    }
    property Component blocks: Component {
        IGBlocksPanel {}
    }
    property Component watch: Component {
        IGWatchPanel {
            onSync: panels.sync()
        }
    }
    property Component queue: Component {
        IGActionQueuePanel {}
    }
}
