# The runner cases start the real game binary and a loopback resource server.
include("${CMAKE_CURRENT_SOURCE_DIR}/support/LoopbackServer.cmake")
target_link_libraries(${test_program} PRIVATE PkgConfig::HTTPLIB)
add_dependencies(${test_program} whisk)
# The analytics runs pack their own table archives.
target_link_libraries(${test_program} PRIVATE PkgConfig::LIBZIP whisk_tablepacker)
