import QtQuick
import Quenlith.Navigation
import Quenlith.Person

// The window's one person sheet, open while `AppModel.person` names someone.
IGPersonSheet {
    username: AppModel.person
    Component.onCompleted: if (username !== "") open()
    onUsernameChanged: username !== "" ? open() : close()
    onClosed: AppModel.person = ""
}
