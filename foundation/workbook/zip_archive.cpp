#include "foundation/workbook/zip_archive.h"

#include <optional>

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <zip.h>

#include "foundation/files/shared_library.h"
#include "foundation/text/format.h"

namespace vesk {
namespace {

/// libzip, and the libraries that it needs, are loaded with the first archive instead of with the program,
/// where they would hold up the first frame.
#define VESK_ZIP_FUNCTIONS(F)            \
    F(zip_, close)                       \
    F(zip_, discard)                     \
    F(zip_, encryption_method_supported) \
    F(zip_, error_code_zip)              \
    F(zip_, error_fini)                  \
    F(zip_, error_init)                  \
    F(zip_, error_strerror)              \
    F(zip_, fclose)                      \
    F(zip_, file_add)                    \
    F(zip_, file_get_error)              \
    F(zip_, file_set_encryption)         \
    F(zip_, fopen_index)                 \
    F(zip_, fread)                       \
    F(zip_, get_error)                   \
    F(zip_, get_name)                    \
    F(zip_, get_num_entries)             \
    F(zip_, open_from_source)            \
    F(zip_, set_default_password)        \
    F(zip_, source_buffer_create)        \
    F(zip_, source_close)                \
    F(zip_, source_free)                 \
    F(zip_, source_keep)                 \
    F(zip_, source_open)                 \
    F(zip_, source_read)                 \
    F(zip_, source_stat)                 \
    F(zip_, stat_index)                  \
    F(zip_, strerror)

VESK_SHARED_LIBRARY(Library, VESK_ZIP_FUNCTIONS);

/// Loaded once, by the first call; without it no archive can be read or written.
const Library& Zip() {
    static const std::optional<Library> loaded = Library::Load("libzip.so.4");
    if (!loaded) throw WorkbookError("archives can't be read: the zip library is missing");
    return *loaded;
}

constexpr uint64_t kMaxEntrySize = 32 << 20;
/// Entries may share their packed bytes, so their sum needs a limit of its own.
constexpr uint64_t kMaxTotalSize = 512 << 20;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using File = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

Source SourceOf(std::string_view bytes) {
    Source source(Zip().source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), Zip().source_free);
    if (!source) throw std::bad_alloc();
    return source;
}

/// The archive shares the source with the caller.
zip_t* Open(const Source& source, int flags) {
    zip_error_t error;
    Zip().error_init(&error);
    zip_t* archive = Zip().open_from_source(source.get(), flags, &error);
    const std::string reason = Zip().error_strerror(&error);
    Zip().error_fini(&error);
    if (!archive) throw WorkbookError(Format("the archive is damaged: {0}", reason));
    Zip().source_keep(source.get());
    return archive;
}

zip_stat_t StatusOf(zip_t* archive, size_t index) {
    zip_stat_t status;
    if (Zip().stat_index(archive, index, 0, &status) != 0) throw WorkbookError("the archive has no such entry");
    return status;
}

/// An AES entry may leave its checksum at 0 and rely on its authentication code (AE-2). libzip 1.7 reports that as a
/// checksum error, and a false code as the same error, so the code is checked here.
bool IsAuthenticWithoutChecksum(zip_t* archive, const zip_stat_t& status, const std::string& password) {
    constexpr int kRounds = 1000, kPasswordCheckSize = 2, kCodeSize = 10;
    if (status.crc != 0 || status.encryption_method < ZIP_EM_AES_128 || status.encryption_method > ZIP_EM_AES_256) {
        return false;
    }
    const int key_size = 16 + 8 * (status.encryption_method - ZIP_EM_AES_128);
    const int salt_size = key_size / 2;
    const size_t start = salt_size + kPasswordCheckSize;
    if (status.comp_size < start + kCodeSize || status.comp_size > 2 * kMaxEntrySize) return false;

    std::vector<unsigned char> raw(status.comp_size);
    const File file(Zip().fopen_index(archive, status.index, ZIP_FL_ENCRYPTED), Zip().fclose);
    if (!file || Zip().fread(file.get(), raw.data(), raw.size()) != std::ssize(raw)) return false;

    // The cipher's key, then the code's.
    unsigned char keys[2 * EVP_MAX_KEY_LENGTH];
    unsigned char code[EVP_MAX_MD_SIZE];
    return PKCS5_PBKDF2_HMAC_SHA1(password.c_str(), -1, raw.data(), salt_size, kRounds, 2 * key_size, keys) &&
           HMAC(EVP_sha1(), keys + key_size, key_size, &raw[start], raw.size() - start - kCodeSize, code, nullptr) &&
           std::equal(raw.end() - kCodeSize, raw.end(), code);
}

[[noreturn]] void ThrowUnreadable(std::string_view name, zip_error_t* error) {
    const int code = Zip().error_code_zip(error);
    if (code == ZIP_ER_WRONGPASSWD || code == ZIP_ER_NOPASSWD) throw WorkbookError(std::string(kWrongZipPassword));
    throw WorkbookError(Format("the entry {0} is damaged: {1}", name, Zip().error_strerror(error)));
}

}  // namespace

ZipArchive::ZipArchive(std::string_view bytes, std::string_view password)
    : archive_(nullptr, Zip().discard), password_(password) {
    // The library would take no bytes for a new archive.
    if (bytes.empty()) throw WorkbookError("the archive is damaged: it is empty");
    archive_.reset(Open(SourceOf(bytes), ZIP_RDONLY));
    if (!password.empty()) Zip().set_default_password(archive_.get(), password_.c_str());

    uint64_t total = 0;
    for (zip_int64_t index = 0; index < Zip().get_num_entries(archive_.get(), 0); ++index) {
        const char* name = Zip().get_name(archive_.get(), index, ZIP_FL_ENC_GUESS);
        names_.emplace_back(name ? name : "");
        total += std::min(StatusOf(archive_.get(), index).size, kMaxEntrySize);
    }
    if (total > kMaxTotalSize) throw WorkbookError("the archive unpacks to an absurd size");
}

std::string ZipArchive::Read(size_t index) const {
    const zip_stat_t status = StatusOf(archive_.get(), index);
    const std::string& name = names_[index];
    if (status.size > kMaxEntrySize) throw WorkbookError(Format("the entry {0} unpacks to an absurd size", name));
    // libzip would find this too, but leaks when it does.
    if (!Zip().encryption_method_supported(status.encryption_method, 0)) {
        throw WorkbookError(Format("the entry {0} has an unknown kind of encryption", name));
    }
    const File file(Zip().fopen_index(archive_.get(), index, 0), Zip().fclose);
    if (!file) ThrowUnreadable(name, Zip().get_error(archive_.get()));

    // The checksum is only compared by the read that finds the end, so there is room for one byte more.
    std::string content(status.size + 1, '\0');
    uint64_t filled = 0;
    zip_int64_t count = 0;
    do {
        filled += count;
        count = Zip().fread(file.get(), content.data() + filled, content.size() - filled);
    } while (count > 0);
    if (count < 0 && !IsAuthenticWithoutChecksum(archive_.get(), status, password_)) {
        ThrowUnreadable(name, Zip().file_get_error(file.get()));
    }
    if (filled != status.size)
        throw WorkbookError(Format("the entry {0} is damaged: its size is not as declared", name));
    content.pop_back();
    return content;
}

std::string WriteZip(std::span<const ZipEntry> entries, std::string_view password) {
    // The library deletes an archive without entries; this is one's whole content.
    if (entries.empty()) return std::string("PK\5\6").append(18, '\0');

    const Source output = SourceOf({});
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(Open(output, ZIP_TRUNCATE), Zip().discard);
    const auto require = [&](bool succeeded) {
        if (!succeeded) throw WorkbookError(Format("the archive can't be written: {0}", Zip().strerror(archive.get())));
    };
    for (const ZipEntry& entry : entries) {
        const Source content = SourceOf(entry.content);
        const zip_int64_t index = Zip().file_add(archive.get(), entry.name.c_str(), content.get(), ZIP_FL_ENC_UTF_8);
        require(index >= 0);
        Zip().source_keep(content.get());
        if (password.empty()) continue;
        require(Zip().file_set_encryption(archive.get(), index, ZIP_EM_AES_256, std::string(password).c_str()) == 0);
    }
    require(Zip().close(archive.get()) == 0);
    std::ignore = archive.release();

    zip_stat_t status;
    Zip().source_stat(output.get(), &status);
    std::string bytes(status.size, '\0');
    Zip().source_open(output.get());
    Zip().source_read(output.get(), bytes.data(), bytes.size());
    Zip().source_close(output.get());
    return bytes;
}

}  // namespace vesk
