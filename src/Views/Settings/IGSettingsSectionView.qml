import QtQuick
import QtQuick.Layouts
import Quenlith.Design
import Quenlith.MCP
import Quenlith.Settings

// The content of one section, made anew each time it is shown.
DSLoader {
    id: view

    property string section

    sourceComponent: {
        switch (section) {
        case "agenda":
            return agenda
        case "background":
            return background
        case "notifications":
            return notifications
        case "data":
            return dataSection
        case "updates":
            return updates
        case "mcp":
            return mcp
        default:
            return account
        }
    }

    Component {
        id: account
        IGAccountSettings {}
    }
    Component {
        id: agenda
        IGAgendaSettings {}
    }
    Component {
        id: background
        IGBackgroundSettings {}
    }
    Component {
        id: notifications
        IGNotifySettings {}
    }
    Component {
        id: dataSection
        IGDataSettings {}
    }
    Component {
        id: updates
        IGUpdateSettings {}
    }
    Component {
        id: mcp
        IGMCPSettings {}
    }
}
