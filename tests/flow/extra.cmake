include("${CMAKE_CURRENT_SOURCE_DIR}/support/LoopbackServer.cmake")
target_link_libraries(test_flow PRIVATE PkgConfig::HTTPLIB PkgConfig::LIBZIP whisk_tablepacker)
