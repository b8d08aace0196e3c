find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets Xml Network SerialPort)
find_package(PkgConfig REQUIRED)
pkg_check_modules(HIDAPI REQUIRED IMPORTED_TARGET hidapi-hidraw)
pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)

# The device library compiles against hidapi's header only. The program links
# the real hidraw backend; the tests link a simulated device in its place.
add_library(hidapi_headers INTERFACE)
target_include_directories(hidapi_headers INTERFACE ${HIDAPI_INCLUDE_DIRS})
