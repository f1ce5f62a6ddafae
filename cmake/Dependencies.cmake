find_package(Qt6 6.4 REQUIRED COMPONENTS Core DBus Gui Network Qml Quick Svg Widgets WebEngineCore WebEngineQuick)
find_package(QCoro6 REQUIRED COMPONENTS Coro)
find_package(Qt6Keychain REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(LibArchive REQUIRED)
find_package(libavif REQUIRED)
find_package(simdjson REQUIRED)

# Debian ships llhttp as C sources, not as a library.
find_path(LLHTTP_SOURCE_DIR llhttp.c PATHS ${CMAKE_SYSTEM_PREFIX_PATH} PATH_SUFFIXES share/llhttp REQUIRED)
find_path(LLHTTP_INCLUDE_DIR llhttp.h PATHS ${CMAKE_SYSTEM_PREFIX_PATH} PATH_SUFFIXES share/include/llhttp REQUIRED)
add_library(llhttp STATIC ${LLHTTP_SOURCE_DIR}/api.c ${LLHTTP_SOURCE_DIR}/http.c ${LLHTTP_SOURCE_DIR}/llhttp.c)
target_include_directories(llhttp SYSTEM PUBLIC ${LLHTTP_INCLUDE_DIR})

find_path(BOOTSTRAP_ICONS_DIR star.svg PATHS ${CMAKE_SYSTEM_PREFIX_PATH} PATH_SUFFIXES share/bootstrap-icons/svg REQUIRED)
