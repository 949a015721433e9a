#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

// The address ("http://127.0.0.1:<port>/") of a loopback port that was free a moment ago and
// on which nobody listens.
inline std::string ClosedPortUrl() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(socket);  // bound, never listening: a connection is refused
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
}
