find_package(Qt5 5.15 REQUIRED COMPONENTS Test)

# Qt's libraries carry no frame pointers, so the fast unwinder stops one frame
# into Qt and the start-up suppressions in lsan.supp never see the Qt frames
# they name (QApplication's offscreen screen then shows up as a leak).
#
# The locale is pinned as well, so that texts and number formats do not depend
# on the machine.
#
# LeakSanitizer does not follow __tls_get_addr (intercept_tls_get_addr=0): it
# takes a library's thread-local block that glibc allocated on the heap for a
# header of glibc's own whenever the block lies 16 bytes into a page, reads a
# range of garbage from it and crashes in its tracer thread at exit. Which
# test hits that depends only on how its heap happens to fall (libjpeg,
# loaded with Qt's jpeg plugin, has such a block). Not reading those blocks
# can only report a leak too many, never hide one.
set(CORVANE_TEST_ENV
    LANG=C.UTF-8
    LC_ALL=C.UTF-8
    QT_QPA_PLATFORM=offscreen
    QT_FONT_DPI=96
    # The user's data and configuration folders (the program's own theme
    # backups, its autostart entry, Qt's own settings) are the build's: no
    # test writes into the home of the user who runs it.
    "XDG_DATA_HOME=${CMAKE_BINARY_DIR}/tests/userdata"
    "XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/tests/userconfig"
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0:fast_unwind_on_malloc=0:intercept_tls_get_addr=0"
    # Quoted: the sanitizers split their options at blanks and colons.
    "LSAN_OPTIONS=suppressions=\"${CMAKE_SOURCE_DIR}/tests/lsan.supp\":print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")

# corvane_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One Qt Test executable, registered with CTest and run offscreen at 96 dpi.
function(corvane_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test ${ARG_LIBS})
    # No test talks to a real device: a test of the libraries that reach
    # hidapi gets the simulated device (tests/common) in its place.
    if(TARGET corvane_hidsim AND ("corvane_device" IN_LIST ARG_LIBS OR "corvane_app" IN_LIST ARG_LIBS))
        target_link_libraries(${name} PRIVATE corvane_hidsim)
    endif()
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/common)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${CORVANE_TEST_ENV}" TIMEOUT 300)
endfunction()
