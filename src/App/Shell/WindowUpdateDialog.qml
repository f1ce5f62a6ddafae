import QtQuick
import Quenlith.Settings

// The update dialog, which waits hidden for an answer, compiled once the window has been drawn.
IGUpdateDialog {}
