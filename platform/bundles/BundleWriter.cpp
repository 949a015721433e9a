/*
 * Builds a bundle archive entirely in memory with libzip and returns its bytes. The JSON header
 * and the entries are queued first, zip_close then writes them into a buffer source, and that
 * buffer is read back into a string. Every failure path releases both the archive and the buffer
 * and returns empty.
 */
#include "platform/bundles/BundleWriter.h"

#include <zip.h>

#include <cstdio>

#include "platform/engine/JsonWriter.h"

namespace bundles {

std::string BundleWriter::Write(const std::string& name, const std::vector<std::string>& scenePaths,
                                const std::vector<Entry>& entries, std::string& error) {
    engine::JsonWriter header;
    header.BeginObject();
    header.Key("format");
    header.Integer(1);
    header.Key("name");
    header.String(name);
    header.Key("scenes");
    header.BeginArray();
    for (const std::string& path : scenePaths) header.String(path);
    header.EndArray();
    header.EndObject();
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &zipError);
    zip_t* archive = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &zipError) : nullptr;
    zip_error_fini(&zipError);
    if (!archive) {
        // The archive takes over the source only when opening succeeds, so after a failure it is
        // still ours to free.
        if (buffer) zip_source_free(buffer);
        error = "the archive could not be started";
        return {};
    }
    // Closing the archive releases its reference to the buffer; this extra one keeps the result
    // alive for reading back.
    zip_source_keep(buffer);
    auto add = [&](const std::string& path, const std::string& bytes) {
        // The bytes are not copied: libzip reads them at zip_close, so they must live until then.
        zip_source_t* data = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = data ? zip_file_add(archive, path.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (data) zip_source_free(data);
            error = "entry " + path + " could not be added";
            return false;
        }
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), 0, 0);
        return true;
    };
    bool ok = add("bundle.json", header.text());
    // After the first failure nothing more is added, so error keeps naming the entry that failed.
    for (const Entry& entry : entries) ok = ok && add(entry.first, entry.second);
    if (!ok) {
        zip_discard(archive);
        zip_source_free(buffer);
        return {};
    }
    if (zip_close(archive) != 0) {
        error = "the archive could not be written";
        // A failed zip_close leaves the archive open, so it still has to be discarded.
        zip_discard(archive);
        zip_source_free(buffer);
        return {};
    }
    std::string bytes;
    if (zip_source_open(buffer) == 0) {
        zip_source_seek(buffer, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(buffer);
        zip_source_seek(buffer, 0, SEEK_SET);
        if (size > 0) {
            bytes.resize(static_cast<size_t>(size));
            // A short read is treated as a failure, so a truncated archive is never returned.
            if (zip_source_read(buffer, bytes.data(), static_cast<zip_uint64_t>(size)) != size) bytes.clear();
        }
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    if (bytes.empty()) error = "the archive could not be read back";
    return bytes;
}

}  // namespace bundles
