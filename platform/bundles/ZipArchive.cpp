/*
 * Wraps a libzip archive opened read-only over shared bytes. Open builds the source and the
 * archive and counts the entries; Stat and Read then work by index, both going through StatOf,
 * which rejects an index out of range or an entry without a stated name and size. The bytes have
 * to outlive the archive, which the object ensures by holding both.
 */
#include "platform/bundles/ZipArchive.h"

#include <zip.h>

namespace bundles {
namespace {

// The entry's stated name and inflated size, both present.
bool StatOf(zip_t* archive, size_t count, size_t index, zip_stat_t& stat) {
    return index < count && zip_stat_index(archive, index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_NAME) &&
           (stat.valid & ZIP_STAT_SIZE) && stat.name;
}

}  // namespace

std::unique_ptr<ZipArchive> ZipArchive::Open(std::shared_ptr<const std::string> bytes, std::string& error) {
    if (!bytes || bytes->empty()) {
        error = "no bytes";
        return nullptr;
    }
    zip_error_t zipError;
    zip_error_init(&zipError);
    // The source points into the string without copying it or taking it over.
    zip_source_t* source = zip_source_buffer_create(bytes->data(), bytes->size(), 0, &zipError);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &zipError) : nullptr;
    zip_error_fini(&zipError);
    if (!archive) {
        // A source that was not taken over by an archive must be freed here.
        if (source) zip_source_free(source);
        error = "not a zip archive";
        return nullptr;
    }
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0) {
        zip_discard(archive);
        error = "not a zip archive";
        return nullptr;
    }
    auto opened = std::unique_ptr<ZipArchive>(new ZipArchive());
    // Moving the shared pointer leaves the string where it is, so the address given to libzip
    // still holds.
    opened->m_bytes = std::move(bytes);
    opened->m_archive = archive;
    opened->m_count = static_cast<size_t>(count);
    return opened;
}

ZipArchive::~ZipArchive() {
    // Nothing was changed, so the archive is discarded rather than closed. This body runs before
    // the members are destroyed, so m_bytes is still alive.
    if (m_archive) zip_discard(m_archive);
}

bool ZipArchive::Stat(size_t index, std::string& name, uint64_t& size) const {
    zip_stat_t stat;
    if (!StatOf(m_archive, m_count, index, stat)) return false;
    name = stat.name;
    size = stat.size;
    return true;
}

std::optional<std::string> ZipArchive::Read(size_t index, uint64_t maxBytes, std::string& error) const {
    std::string content;
    if (!Read(index, maxBytes, content, error)) return std::nullopt;
    return content;
}

bool ZipArchive::Read(size_t index, uint64_t maxBytes, std::string& content, std::string& error) const {
    zip_stat_t stat;
    if (!StatOf(m_archive, m_count, index, stat)) {
        error = "entry " + std::to_string(index) + " is unreadable";
        return false;
    }
    const uint64_t size = stat.size;
    // Checked on the stated size before any storage is taken for the entry.
    if (size > maxBytes) {
        error = "entry " + std::string(stat.name) + " is over the " + DescribeBytes(maxBytes) + " cap of one entry";
        return false;
    }
    zip_file_t* file = zip_fopen_index(m_archive, index, 0);
    if (!file) {
        error = "entry " + std::string(stat.name) + " cannot be opened";
        return false;
    }
    // From here on the caller's content is overwritten, even if the read then fails; the refusals
    // above leave it untouched.
    content.resize(static_cast<size_t>(size));
    const zip_int64_t read = content.empty() ? 0 : zip_fread(file, content.data(), size);
    // Reading one byte more tells whether the checksum held (libzip checks it at the end).
    char extra = 0;
    const zip_int64_t past = zip_fread(file, &extra, 1);
    zip_fclose(file);
    // past is 1 when the data runs on beyond the stated size and negative on a read error; only 0
    // means the entry ended where it should.
    if (read != static_cast<zip_int64_t>(size) || past != 0) {
        error = "entry " + std::string(stat.name) + " is damaged";
        return false;
    }
    return true;
}

std::string DescribeBytes(uint64_t bytes) {
    // The largest unit that divides evenly is used, so nothing is rounded: 3145728 gives "3 MiB",
    // 1572864 gives "1536 KiB" and 1500 gives "1500 bytes".
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace bundles
