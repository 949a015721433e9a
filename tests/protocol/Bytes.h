/*
 * Pairs up hexadecimal digits into bytes: the first digit of a pair waits in high, where -1 means
 * none is waiting, so "41" gives 4 * 16 + 1 = 65.
 */
#pragma once
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

// Bytes from hexadecimal text; spaces ignored ("00 02 41").
inline std::vector<uint8_t> Hex(const std::string& text) {
    std::vector<uint8_t> out;
    int high = -1;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        const int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
        if (high < 0) high = v;
        else {
            out.push_back(static_cast<uint8_t>(high * 16 + v));
            high = -1;
        }
    }
    return out;
}
