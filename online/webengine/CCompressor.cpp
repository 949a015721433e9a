#include "online/webengine/CCompressor.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "online/webengine/ProtocolLimits.h"

namespace YARQ::WebEngine::NetworkCommon {

std::vector<uint8_t> CCompressor::Compress(std::span<const uint8_t> data) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::vector<uint8_t> out(size);
    if (compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        throw std::runtime_error("compression failed");
    out.resize(size);
    return out;
}

std::vector<uint8_t> CCompressor::Decompress(std::span<const uint8_t> data) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) throw std::runtime_error("inflate could not start");
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    const size_t limit = ProtocolLimits::maxBodyBytes();
    const size_t chunk = std::max<size_t>(data.size(), 256);
    std::vector<uint8_t> out;
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        const size_t at = out.size();
        out.resize(at + chunk);
        stream.next_out = out.data() + at;
        stream.avail_out = static_cast<uInt>(chunk);
        result = inflate(&stream, Z_NO_FLUSH);
        out.resize(at + chunk - stream.avail_out);
        if (result == Z_STREAM_END) break;
        if (result != Z_OK) {
            const std::string message = stream.msg ? stream.msg : "the compressed data is truncated or corrupt";
            inflateEnd(&stream);
            throw std::runtime_error(message);
        }
        if (out.size() > limit) {
            inflateEnd(&stream);
            throw std::runtime_error("inflated data past the body limit of " + std::to_string(limit) + " bytes");
        }
        if (stream.avail_in == 0 && stream.avail_out != 0) {
            inflateEnd(&stream);
            throw std::runtime_error("the compressed data is truncated");
        }
    }
    inflateEnd(&stream);
    if (out.size() > limit) throw std::runtime_error("inflated data past the body limit of " + std::to_string(limit) + " bytes");
    return out;
}

}  // namespace YARQ::WebEngine::NetworkCommon
