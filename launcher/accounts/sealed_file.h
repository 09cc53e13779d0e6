#pragma once
// Files at rest in a person's folder are sealed: encrypted and authenticated
// with that person's data key (libsodium's secretstream, XChaCha20-Poly1305),
// streamed in chunks of 1 MiB so a large database never sits whole in memory.
//
// Layout of a sealed file: the 8 bytes "BRVSEAL1", the 24-byte stream header,
// then the chunks, each its plain bytes plus 17 bytes of tag; the last chunk
// carries the FINAL tag. Every chunk is bound to the owner's user id and to
// the file's name inside the folder (associated data), so a file copied into
// another person's folder, or renamed inside one, is refused. A changed,
// missing or added byte anywhere is refused the same way: nothing of such a
// file is ever written out as data.
#include <QString>

#include <array>
#include <memory>

// A person's random 32-byte data key. Wiped from memory when it goes.
class DataKey {
public:
    static constexpr int SIZE = 32;
    // A fresh random key.
    DataKey();
    explicit DataKey(const unsigned char* bytes);
    ~DataKey();
    DataKey(const DataKey&) = delete;
    DataKey& operator=(const DataKey&) = delete;
    const unsigned char* data() const { return bytes_.data(); }

private:
    std::array<unsigned char, SIZE> bytes_{};
};

// Makes libsodium ready; raises AppError when it cannot start.
void ensure_sodium();

// Sealed files keep the plain name with this suffix ("branvel_personal.db.xifrat").
inline const QString SEALED_SUFFIX = QStringLiteral(".xifrat");
inline const QString SEALED_ERROR_KIND = QStringLiteral("SealedFileError");

// `name` is the file's place in the person's folder ("branvel_personal.db",
// "backups/branvel_personal_ULTIM.db"). Both write through a temporary file
// beside the destination and one rename, keep the source's modification
// time, and leave the destination private (0600).
void seal_file(const QString& plain, const QString& sealed, const DataKey& key, const QString& user_id,
               const QString& name);
// Raises AppError (kind SEALED_ERROR_KIND) when the file was changed, cut,
// belongs to someone else or to another name; the destination is then untouched.
void open_sealed_file(const QString& sealed, const QString& plain, const DataKey& key, const QString& user_id,
                      const QString& name);

// Size of the sealed form of a plain file of `plain_size` bytes.
qint64 sealed_size(qint64 plain_size);
// The sealed file is the sealed form of this very plain file as last seen:
// same modification time and the matching size. Lets a take-back skip the
// backups the engine did not touch.
bool sealed_copy_is_current(const QString& plain, const QString& sealed);
// The file starts like a sealed file.
bool looks_sealed(const QString& path);
