#include "launcher/accounts/sealed_file.h"

#include "launcher/accounts/account_error.h"

#include "common/errors.h"
#include "common/file_util.h"

#include <QFile>
#include <QFileInfo>

#include <sodium.h>

#include <filesystem>
#include <functional>
#include <vector>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <fcntl.h>
#endif

namespace fs = std::filesystem;

namespace {

constexpr char MAGIC[] = "BRVSEAL1";
constexpr qint64 MAGIC_SIZE = 8;
constexpr qint64 CHUNK = 1 << 20;
constexpr qint64 HEADER = crypto_secretstream_xchacha20poly1305_HEADERBYTES;
constexpr qint64 TAG = crypto_secretstream_xchacha20poly1305_ABYTES;

fs::path to_path(const QString& path) { return fs::path(path.toStdU16String()); }

QByteArray associated_data(const QString& user_id, const QString& name)
{
    QByteArray ad("branvel-fitxer-1");
    ad.append('\0').append(user_id.toUtf8()).append('\0').append(name.toUtf8());
    return ad;
}

[[noreturn]] void io_failure(AccountFailure what, const QFile& file)
{
    throw AccountError(what, {file.fileName(), file.errorString()},
                   file.error() == QFileDevice::PermissionsError ? PERMISSION_ERROR_KIND : QStringLiteral("OSError"));
}

[[noreturn]] void refused(const QString& sealed)
{
    throw AccountError(AccountFailure::SealedFileRefused, {QFileInfo(sealed).fileName()}, SEALED_ERROR_KIND);
}

// Durable before the rename, so a crash never leaves a renamed but empty file.
void sync(QFile& file)
{
    if (!file.flush()) io_failure(AccountFailure::FileNotWritten, file);
#ifdef Q_OS_UNIX
    ::fsync(file.handle());
#endif
}

// Sets the disk writing what `file` holds so far, every few megabytes,
// without waiting for it: the writes then go on while the next chunks are
// sealed or opened, and the fsync() at the end (which stays, and alone makes
// the file durable) finds little left to wait for. A session's take-back
// writes three copies of the person's database; written out only at their
// fsync, each waited for its whole size in turn.
class EarlyWriteback {
public:
    void written(QFile& file)
    {
#ifdef Q_OS_LINUX
        const qint64 end = file.pos();
        if (end - started_ < STRETCH) return;
        if (!file.flush()) return;  // the fsync at the end reports it
        ::sync_file_range(file.handle(), started_, end - started_, SYNC_FILE_RANGE_WRITE);
        started_ = end;
#else
        Q_UNUSED(file);
#endif
    }

private:
    static constexpr qint64 STRETCH = 8 * CHUNK;
    qint64 started_ = 0;
};

// Finishes a temporary file: its source's modification time, private, renamed over the destination.
void install(const QString& temporary, const QString& source, const QString& destination)
{
    try {
        std::error_code ec;
        const auto mtime = fs::last_write_time(to_path(source), ec);
        if (!ec) fs::last_write_time(to_path(temporary), mtime, ec);
        make_private(temporary);
        replace_file(temporary, destination);
    } catch (...) {
        QFile::remove(temporary);
        throw;
    }
}

// Writes `destination` through a temporary file beside it: `fill` writes the
// bytes; then it is made durable, given `source`'s modification time, made
// private and renamed over the destination. A failure leaves no temporary.
void write_via_temporary(const QString& destination, const QString& source, const QString& step,
                         const std::function<void(QFile&)>& fill)
{
    const QString temporary = destination + QStringLiteral(".tmp");
    safe_remove(temporary);
    file_fault_point(step, temporary);
    QFile out(temporary);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) io_failure(AccountFailure::FileNotWritten, out);
    try {
        fill(out);
        sync(out);
        out.close();
    } catch (...) {
        out.close();
        QFile::remove(temporary);
        throw;
    }
    install(temporary, source, destination);
}

}  // namespace

DataKey::DataKey()
{
    ensure_sodium();
    randombytes_buf(bytes_.data(), bytes_.size());
}

DataKey::DataKey(const unsigned char* bytes) { std::copy(bytes, bytes + SIZE, bytes_.begin()); }

DataKey::~DataKey() { sodium_memzero(bytes_.data(), bytes_.size()); }

void ensure_sodium()
{
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw AccountError(AccountFailure::CryptoUnavailable);
}

qint64 sealed_size(qint64 plain_size)
{
    // Full chunks of 1 MiB; the last one (shorter, or empty for an empty file) carries the FINAL tag.
    const qint64 chunks = plain_size == 0 ? 1 : (plain_size + CHUNK - 1) / CHUNK;
    return MAGIC_SIZE + HEADER + plain_size + chunks * TAG;
}

bool sealed_copy_is_current(const QString& plain, const QString& sealed)
{
    std::error_code a, b;
    const auto plain_time = fs::last_write_time(to_path(plain), a);
    const auto sealed_time = fs::last_write_time(to_path(sealed), b);
    if (a || b || plain_time != sealed_time) return false;
    const QFileInfo p(plain), s(sealed);
    return p.isFile() && s.isFile() && s.size() == sealed_size(p.size());
}

bool looks_sealed(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(MAGIC_SIZE) == QByteArray(MAGIC, MAGIC_SIZE);
}

void seal_file(const QString& plain, const QString& sealed, const DataKey& key, const QString& user_id,
               const QString& name)
{
    ensure_sodium();
    QFile in(plain);
    if (!in.open(QIODevice::ReadOnly)) io_failure(AccountFailure::FileNotRead, in);
    write_via_temporary(sealed, plain, QStringLiteral("seal"), [&](QFile& out) {
        crypto_secretstream_xchacha20poly1305_state state;
        unsigned char header[HEADER];
        crypto_secretstream_xchacha20poly1305_init_push(&state, header, key.data());
        if (out.write(MAGIC, MAGIC_SIZE) != MAGIC_SIZE ||
            out.write(reinterpret_cast<const char*>(header), HEADER) != HEADER)
            io_failure(AccountFailure::FileNotWritten, out);
        const QByteArray ad = associated_data(user_id, name);
        std::vector<unsigned char> buffer(CHUNK), cipher(CHUNK + TAG);
        EarlyWriteback writeback;
        bool last = false;
        while (!last) {
            const qint64 n = in.read(reinterpret_cast<char*>(buffer.data()), CHUNK);
            if (n < 0) io_failure(AccountFailure::FileNotRead, in);
            last = n < CHUNK || in.atEnd();
            unsigned long long written = 0;
            crypto_secretstream_xchacha20poly1305_push(
                &state, cipher.data(), &written, buffer.data(), static_cast<unsigned long long>(n),
                reinterpret_cast<const unsigned char*>(ad.constData()), static_cast<unsigned long long>(ad.size()),
                last ? crypto_secretstream_xchacha20poly1305_TAG_FINAL : 0);
            if (out.write(reinterpret_cast<const char*>(cipher.data()), qint64(written)) != qint64(written))
                io_failure(AccountFailure::FileNotWritten, out);
            writeback.written(out);
        }
        sodium_memzero(buffer.data(), buffer.size());
    });
}

void open_sealed_file(const QString& sealed, const QString& plain, const DataKey& key, const QString& user_id,
                      const QString& name)
{
    ensure_sodium();
    QFile in(sealed);
    if (!in.open(QIODevice::ReadOnly)) io_failure(AccountFailure::FileNotRead, in);
    unsigned char header[HEADER];
    if (in.read(MAGIC_SIZE) != QByteArray(MAGIC, MAGIC_SIZE) ||
        in.read(reinterpret_cast<char*>(header), HEADER) != HEADER)
        refused(sealed);
    crypto_secretstream_xchacha20poly1305_state state;
    if (crypto_secretstream_xchacha20poly1305_init_pull(&state, header, key.data()) != 0) refused(sealed);

    write_via_temporary(plain, sealed, QStringLiteral("open_sealed"), [&](QFile& out) {
        const QByteArray ad = associated_data(user_id, name);
        std::vector<unsigned char> cipher(CHUNK + TAG), buffer(CHUNK);
        EarlyWriteback writeback;
        bool final = false;
        while (!final) {
            const qint64 n = in.read(reinterpret_cast<char*>(cipher.data()), CHUNK + TAG);
            if (n < 0) io_failure(AccountFailure::FileNotRead, in);
            if (n < TAG) refused(sealed);  // cut short before the final chunk
            unsigned long long length = 0;
            unsigned char tag = 0;
            if (crypto_secretstream_xchacha20poly1305_pull(
                    &state, buffer.data(), &length, &tag, cipher.data(), static_cast<unsigned long long>(n),
                    reinterpret_cast<const unsigned char*>(ad.constData()), static_cast<unsigned long long>(ad.size())) != 0)
                refused(sealed);
            final = tag == crypto_secretstream_xchacha20poly1305_TAG_FINAL;
            if (final && !in.atEnd()) refused(sealed);  // bytes added after the end
            if (out.write(reinterpret_cast<const char*>(buffer.data()), qint64(length)) != qint64(length))
                io_failure(AccountFailure::FileNotWritten, out);
            writeback.written(out);
        }
        sodium_memzero(buffer.data(), buffer.size());
    });
}
