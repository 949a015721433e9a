target_link_libraries(test_robustness PRIVATE PkgConfig::LIBZIP ZLIB::ZLIB)
include("${CMAKE_CURRENT_SOURCE_DIR}/support/LoopbackServer.cmake")
target_link_libraries(test_robustness PRIVATE PkgConfig::HTTPLIB)
