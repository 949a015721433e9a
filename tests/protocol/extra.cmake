include("${CMAKE_CURRENT_SOURCE_DIR}/support/LoopbackServer.cmake")
target_link_libraries(test_protocol PRIVATE PkgConfig::HTTPLIB)
