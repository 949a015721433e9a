include("${CMAKE_CURRENT_SOURCE_DIR}/support/LoopbackServer.cmake")
target_link_libraries(${test_program} PRIVATE PkgConfig::HTTPLIB)
