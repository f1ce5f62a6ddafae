# The Debian package, made by `cpack -G DEB` (scripts/package) from the same files that `cmake --install` lays out.

set(CPACK_PACKAGE_NAME quenlith)
set(CPACK_PACKAGE_VENDOR Halvenor)
set(CPACK_PACKAGE_CONTACT "Quenlith developers <quenlith@halvenor.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "History of an Instagram account's followers and following")
set(CPACK_PACKAGE_DESCRIPTION "Quenlith keeps the history of one Instagram account's followers and following, and shows
who came, who left, who was renamed and who does not follow back. It reads the service's data export, or downloads the
lists through the logged-in web session at a measured pace, and keeps every capture as a dated snapshot.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUENLITH_HOMEPAGE})
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The libraries that the program links come from dpkg-shlibdeps (the web engine's helper process with them); what
# follows is loaded by name at run time, so no link names it: every QML module imported, the image-format plugins for
# WebP photos, the window-system plugins, the portal's platform theme, which picks the dialogs, and the type. The QML
# byte code compiled in is read only by the Qt Quick it was made for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(runtime_packages
    "qt6-declarative-abi (= ${Qt6Qml_VERSION})"
    qml6-module-qt-labs-qmlmodels
    qml6-module-qtqml
    qml6-module-qtqml-models
    qml6-module-qtqml-workerscript
    qml6-module-qtquick
    qml6-module-qtquick-controls
    qml6-module-qtquick-layouts
    qml6-module-qtquick-shapes
    qml6-module-qtquick-templates
    qml6-module-qtquick-window
    qml6-module-qtwebengine
    qt6-image-formats-plugins
    qt6-qpa-plugins
    qt6-xdgdesktopportal-platformtheme
    fonts-inter)
list(JOIN runtime_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# A Secret Service keeps the assistants' tokens; the portal's backend and GTK's theme bring the desktop's dialogs;
# Wayland's plugin runs the window natively there; the emoji type draws emoji in names and bios.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnome-keyring | keepassxc, \
xdg-desktop-portal-gtk | xdg-desktop-portal-backend, qt6-gtk-platformtheme, qt6-wayland, fonts-noto-color-emoji")

include(CPack)
