# The content-server tests start an HTTPS loopback server (cpp-httplib over OpenSSL) with a
# throwaway CA and server certificate made by the openssl tool at test time.
include("${CMAKE_CURRENT_SOURCE_DIR}/support/LoopbackServer.cmake")
target_link_libraries(${test_program} PRIVATE PkgConfig::HTTPLIB OpenSSL::SSL OpenSSL::Crypto)
target_compile_definitions(${test_program} PRIVATE CPPHTTPLIB_OPENSSL_SUPPORT)
