/*
 * Unpacks the first entry of a zip archive held in memory, given either as raw bytes or as Base64
 * text. The text form decodes to bytes, goes through the byte form and then turns the entry from
 * UTF-16 into UTF-8.
 */
#include "content/versions/Encryption.h"

#include <openssl/evp.h>

#include <memory>

#include "core/formatting/Utf8.h"
#include "platform/bundles/ZipArchive.h"
#include "platform/engine/Log.h"

std::optional<Encryption::Bytes> Encryption::UnzipDataOneFile(const Bytes& bytes) {
    if (bytes.empty()) return std::nullopt;
    std::string error;
    auto archive = bundles::ZipArchive::Open(std::make_shared<const std::string>(bytes.begin(), bytes.end()), error);
    // Bytes that do not open as an archive give none without a log line; only a failed read of the
    // entry is logged.
    if (!archive || archive->entryCount() == 0) return std::nullopt;
    std::optional<std::string> entry = archive->Read(0, kMaxEntryBytes, error);
    if (!entry) {
        engine::Log::Warning("zip archive: " + error);
        return std::nullopt;
    }
    return Bytes(entry->begin(), entry->end());
}

std::optional<std::string> Encryption::UnzipDataOneFile(std::string_view base64) {
    // Base64 text decodes to three bytes per four characters; padding is taken off after.
    if (base64.empty() || base64.size() % 4 != 0 || base64.size() > (size_t(1) << 30)) return std::nullopt;
    Bytes decoded(base64.size() / 4 * 3);
    // The size limit above keeps the length within the int this call takes.
    const int length = EVP_DecodeBlock(decoded.data(), reinterpret_cast<const unsigned char*>(base64.data()),
                                       static_cast<int>(base64.size()));
    if (length < 0) return std::nullopt;
    size_t padding = 0;
    // EVP_DecodeBlock counts padding as zero bytes: "QUI=" decodes to 3 bytes, of which one is cut
    // to leave 2.
    for (size_t i = base64.size(); i > 0 && base64[i - 1] == '=' && padding < 2; --i) ++padding;
    decoded.resize(static_cast<size_t>(length) - padding);
    std::optional<Bytes> entry = UnzipDataOneFile(decoded);
    if (!entry) return std::nullopt;
    // An odd last byte is dropped, so 5 bytes give 2 units.
    std::u16string units(entry->size() / 2, u'\0');
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>((*entry)[2 * i] | ((*entry)[2 * i + 1] << 8));
    if (!units.empty() && units.front() == u'\xFEFF') units.erase(0, 1);
    return Utf8::FromUtf16(units);
}
