# The analytics tests post to loopback user-log servers (cpp-httplib, one over TLS with a
# throwaway certificate made by the openssl tool) and restart themselves as child processes.
include("${CMAKE_CURRENT_SOURCE_DIR}/support/LoopbackServer.cmake")
target_link_libraries(${test_program} PRIVATE PkgConfig::HTTPLIB OpenSSL::SSL OpenSSL::Crypto)
target_compile_definitions(${test_program} PRIVATE CPPHTTPLIB_OPENSSL_SUPPORT)
