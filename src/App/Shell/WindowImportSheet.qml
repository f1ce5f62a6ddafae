import QtQuick
import Quenlith.Import
import Quenlith.Navigation

// One opening of the import sheet, compiled when it is first asked for.
IGImportSheet {
    initialSource: AppModel.importsFiles ? "files" : "api"
    initialPaths: AppModel.importUrls
    Component.onCompleted: open()
    onClosed: AppModel.closeImport()
}
