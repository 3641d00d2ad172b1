#include "core/report/docx/zippackage.h"

#include <zip.h>

#include <memory>

namespace vantorel {
namespace {

struct ZipCloser {
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
struct SourceFreer {
    void operator()(zip_source_t *source) const { zip_source_free(source); }
};

} // namespace

// Zips the parts in memory; the archive is read back out of its buffer source.
std::optional<QByteArray> zipParts(const QList<DocxPart> &parts)
{
    zip_error_t error;
    zip_error_init(&error);
    std::unique_ptr<zip_source_t, SourceFreer> buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    zip_error_fini(&error);
    if (!buffer)
        return std::nullopt;

    zip_error_init(&error);
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error));
    zip_error_fini(&error);
    if (!archive)
        return std::nullopt;
    // The archive now owns a reference to the buffer; keep ours to read it.
    zip_source_keep(buffer.get());

    for (const DocxPart &part : parts) {
        zip_source_t *source = zip_source_buffer(archive.get(), part.content.constData(),
                                                 zip_uint64_t(part.content.size()), 0);
        if (!source)
            return std::nullopt;
        const zip_int64_t index = zip_file_add(archive.get(), part.name.toUtf8().constData(), source,
                                               ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            return std::nullopt;
        }
        // An ordinary file, readable by all and writable by its owner, when
        // the package is unpacked.
        constexpr zip_uint32_t regularFile0644 = 0100644;
        if (zip_file_set_external_attributes(archive.get(), zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             regularFile0644 << 16)
            < 0)
            return std::nullopt;
    }
    if (zip_close(archive.get()) < 0)
        return std::nullopt;
    archive.release(); // closed, and freed by zip_close

    if (zip_source_open(buffer.get()) < 0)
        return std::nullopt;
    QByteArray bytes;
    if (zip_source_seek(buffer.get(), 0, SEEK_END) == 0) {
        const zip_int64_t size = zip_source_tell(buffer.get());
        if (size > 0 && zip_source_seek(buffer.get(), 0, SEEK_SET) == 0) {
            bytes.resize(qsizetype(size));
            if (zip_source_read(buffer.get(), bytes.data(), zip_uint64_t(size)) != size)
                bytes.clear();
        }
    }
    zip_source_close(buffer.get());
    if (bytes.isEmpty())
        return std::nullopt;
    return bytes;
}

std::optional<QByteArray> docxBytes(const Document &document, const QString &title, const QDateTime &written)
{
    return zipParts(docxParts(document, title, written));
}

} // namespace vantorel
