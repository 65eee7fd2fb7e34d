/*
 * Builds a zip archive entirely in a memory buffer. ZipPackage opens an archive over an empty
 * buffer source, adds each part as a buffer source pointing at the caller's string, and closes the
 * archive so that libzip writes into that buffer. ReadSource then copies the finished buffer out
 * by stat, open, read and close.
 */
#include "export/zip_package.h"

#include <zip.h>

#include <memory>

namespace vexal {
namespace {

// Lets the unique_ptr drop our reference to the buffer source on every return path.
struct SourceCloser {
    void operator()(zip_source_t* s) const { zip_source_free(s); }
};
using Source = std::unique_ptr<zip_source_t, SourceCloser>;

// Copies the message before zip_error_fini releases the error's storage.
std::string ErrorText(zip_error_t* e) {
    std::string text = zip_error_strerror(e);
    zip_error_fini(e);
    return text;
}

// The bytes of a closed buffer source.
bool ReadSource(zip_source_t* src, std::string& bytes, std::string& error) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_stat(src, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
        error = ErrorText(zip_source_error(src));
        return false;
    }
    if (zip_source_open(src) != 0) {
        error = ErrorText(zip_source_error(src));
        return false;
    }
    // Sizes the string from the stat so the reads fill it in place; a zero-size buffer reads
    // nothing and succeeds.
    bytes.assign(static_cast<size_t>(st.size), '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        zip_int64_t n = zip_source_read(src, bytes.data() + done, bytes.size() - done);
        // A negative return is an error and 0 is end of data; either one stops the loop, and the
        // size check below reports it.
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    zip_source_close(src);
    if (done != bytes.size()) {
        error = "short read of the archive";
        return false;
    }
    return true;
}

}  // namespace

bool ZipPackage(const std::vector<PackagePart>& parts, std::string& bytes, std::string& error) {
    zip_error_t ze;
    zip_error_init(&ze);
    Source src(zip_source_buffer_create(nullptr, 0, 0, &ze));
    if (!src) {
        error = ErrorText(&ze);
        return false;
    }
    // On failure no archive holds the source, so the unique_ptr frees it.
    zip_t* archive = zip_open_from_source(src.get(), ZIP_TRUNCATE, &ze);
    if (!archive) {
        error = ErrorText(&ze);
        return false;
    }
    // The archive takes a reference of its own; ours keeps the buffer alive
    // after zip_close so its bytes can be read.
    zip_source_keep(src.get());
    for (const PackagePart& part : parts) {
        // The part's text stays alive (it is the caller's) until zip_close.
        zip_source_t* data = zip_source_buffer(archive, part.content.data(), part.content.size(), 0);
        if (!data) {
            error = zip_strerror(archive);
            zip_discard(archive);
            return false;
        }
        // With ZIP_FL_OVERWRITE a repeated part name replaces the earlier part instead of failing.
        if (zip_file_add(archive, part.name.c_str(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            error = zip_strerror(archive);
            // A failed zip_file_add leaves the source with the caller, so it is freed here.
            zip_source_free(data);
            zip_discard(archive);
            return false;
        }
    }
    // zip_close writes the whole archive into src's buffer.
    if (zip_close(archive) != 0) {
        error = zip_strerror(archive);
        zip_discard(archive);
        return false;
    }
    return ReadSource(src.get(), bytes, error);
}

}  // namespace vexal
