# Compiler settings for the whole tree, in one place.
#
# Every target: -Wall -Wextra. With CORVANE_WERROR (on by default in the test
# configuration, CORVANE_TESTS=ON) a warning fails the build, so CI stops on a
# new warning just as it stops on a clazy finding.
#
# The libraries and the program also build with Qt's strict string and
# deprecation defines (CORVANE_LIBRARY_DEFINITIONS): no silent conversion
# between QString and 8-bit strings, and no Qt API that Qt 6 drops. The
# top-level CMakeLists.txt switches them on around the library folders:
#
#     corvane_library_settings(ON)
#     add_subdirectory(settings)
#     ...
#     corvane_library_settings(OFF)
#
# so a new library only needs its add_subdirectory() between the two calls.
# Tests and benchmarks are added after the OFF and keep plain string literals.

option(CORVANE_WERROR "Treat compiler warnings as errors" ${CORVANE_TESTS})

add_compile_options(-Wall -Wextra)
if(CORVANE_WERROR)
    add_compile_options(-Werror)
endif()

set(CORVANE_LIBRARY_DEFINITIONS
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_DISABLE_DEPRECATED_BEFORE=0x060000)

# corvane_library_settings(ON|OFF): the library defines for every target in the
# folders added from here on (a folder takes its parent's definitions when it
# is added), or none.
macro(corvane_library_settings state)
    if(${state})
        set_property(DIRECTORY APPEND PROPERTY COMPILE_DEFINITIONS ${CORVANE_LIBRARY_DEFINITIONS})
    else()
        get_property(_corvane_definitions DIRECTORY PROPERTY COMPILE_DEFINITIONS)
        list(REMOVE_ITEM _corvane_definitions ${CORVANE_LIBRARY_DEFINITIONS})
        set_property(DIRECTORY PROPERTY COMPILE_DEFINITIONS ${_corvane_definitions})
        unset(_corvane_definitions)
    endif()
endmacro()
