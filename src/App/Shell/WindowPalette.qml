import QtQuick
import Quenlith.Navigation

// The main window's command palette, compiled when it is first asked for.
IGCommandPalette {}
