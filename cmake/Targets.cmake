# A folder is a target, and every source file directly in it belongs to that target.

# quenlith_headers(<name> LINK <library>... HEADERS <header>...): precompiled headers that many targets share.
function(quenlith_headers name)
    cmake_parse_arguments(arg "" "" "LINK;HEADERS" ${ARGN})
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PUBLIC ${arg_LINK})
    list(TRANSFORM arg_HEADERS REPLACE "(.+)" "<\\1>")
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

set(common_headers algorithm chrono functional map memory optional ranges stop_token unordered_map variant vector
    QDateTime QDir QFile QHash QJsonArray QJsonObject QObject QRegularExpression QSet QUrl QUuid QVariant QCoro/QCoroTask)
quenlith_headers(CoreHeaders LINK Qt6::Core QCoro6::Coro HEADERS ${common_headers})
quenlith_headers(QuickHeaders LINK Qt6::Quick QCoro6::Coro
    HEADERS ${common_headers} QAbstractListModel QColor QQmlEngine QQuickItem QtQml/qqml.h)

function(quenlith_add_folder_sources target headers)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp *.h)
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} REUSE_FROM ${headers})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)

    # With Ninja, moc runs again only when a file it already knows changes, so a header added to the folder went
    # without its meta-object until another one changed, and the link failed. A new set of files makes it run again.
    set(listed ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
    string(JOIN "\n" now ${sources})
    set(before "")
    if(EXISTS ${listed})
        file(READ ${listed} before)
    endif()
    if(NOT before STREQUAL now)
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
        file(WRITE ${listed} "${now}")
    endif()
endfunction()

# quenlith_library(<name> [PUBLIC <library>...] [PRIVATE <library>...])
function(quenlith_library name)
    add_library(${name} STATIC)
    quenlith_add_folder_sources(${name} CoreHeaders)
    target_link_libraries(${name} ${ARGN})
endfunction()

# quenlith_views(<Name> [PUBLIC <library>...] [PRIVATE <library>...]): the library Views<Name>, which is the QML module
# Quenlith.<Name>. Linking Views brings every such module along.
function(quenlith_views name)
    set(target Views${name})
    add_library(${target} STATIC)
    quenlith_add_folder_sources(${target} QuickHeaders)
    target_link_libraries(${target} ${ARGN})
    target_include_directories(${target} PRIVATE .) # The generated type registration includes headers by bare name.

    file(GLOB qml_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
    foreach(file IN LISTS qml_files)
        file(STRINGS ${file} is_singleton REGEX "^pragma Singleton")
        if(is_singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE ON)
        endif()
    endforeach()

    # Byte code saves parsing at start-up; a debug build does without it and builds sooner.
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    if(CMAKE_BUILD_TYPE STREQUAL "Debug")
        set(no_cachegen NO_CACHEGEN)
    endif()
    # The modules whose types this one's C++ derives from or hands out, for the linter to resolve them.
    set(dependencies QtQuick)
    foreach(library IN LISTS ARGN)
        if(library MATCHES "^Views(.+)$")
            list(APPEND dependencies Quenlith.${CMAKE_MATCH_1})
        elseif(library STREQUAL "Qt6::WebEngineQuick")
            list(APPEND dependencies QtWebEngine)
        endif()
    endforeach()
    qt_add_qml_module(${target} URI Quenlith.${name} VERSION 1.0 RESOURCE_PREFIX /qml ${no_cachegen}
        DEPENDENCIES ${dependencies} OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/Quenlith/${name} QML_FILES ${qml_files})
    target_precompile_headers(${target}plugin REUSE_FROM QuickHeaders)
    target_link_libraries(Views INTERFACE ${target} ${target}plugin)
endfunction()

# quenlith_scripts(<target>): compiles in the folder's page scripts, which `pageScript()` reads by file name.
function(quenlith_scripts target)
    file(GLOB scripts CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.js)
    qt_add_resources(${target} ${target}Scripts PREFIX /scripts FILES ${scripts})
endfunction()
