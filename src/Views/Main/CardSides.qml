pragma Singleton
import QtQuick
import Quenlith.Design

// The two fades of the shadow beside a card between its ends, which every band of a card shares.
QtObject {
    id: sides

    // As faint beside the card as the blurred shadow of the ends is there.
    readonly property color shade: {
        const ambient = DSTheme.color(DSColor.AmbientShadow);
        return Qt.rgba(ambient.r, ambient.g, ambient.b, ambient.a * 0.45);
    }
    readonly property Gradient leading: Gradient {
        orientation: Gradient.Horizontal
        GradientStop {
            position: 0
            color: "transparent"
        }
        GradientStop {
            position: 1
            color: sides.shade
        }
    }
    readonly property Gradient trailing: Gradient {
        orientation: Gradient.Horizontal
        GradientStop {
            position: 0
            color: sides.shade
        }
        GradientStop {
            position: 1
            color: "transparent"
        }
    }
}
