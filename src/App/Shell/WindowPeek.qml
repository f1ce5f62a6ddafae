import QtQuick
import Quenlith.Kit
import Quenlith.Navigation
import Quenlith.QuickLook

// The quick look's card over the main window, compiled once the window has been drawn. The click that ends a deep
// press opens no sheet.
IGPeekOverlay {
    onOpenSheet: name => {
        if (!IGForce.consumeTap())
            AppModel.person = name
    }
}
