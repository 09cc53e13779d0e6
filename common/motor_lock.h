#pragma once
// The engine's own lock on its folder. The engine takes it before it touches
// anything there and holds it until the process ends, after its last save;
// the launcher looks at it before it hands data in, takes data back or clears
// the folder, so that nothing is removed from under a running engine, whoever
// started it. The lock file names the holder's process, so the lock of an
// engine that was killed is recognised as stale and taken over.
#include <QString>

#include <memory>
#include <optional>

class QLockFile;

inline const QString MOTOR_LOCK_FILE = QStringLiteral(".branvel_en_marxa.lock");

// Left in the engine's folder by a launcher that refuses to start a second
// session: the running engine, which polls for it, removes it and brings its
// window to the front, so the person sees whose session is open.
inline const QString MOTOR_FRONT_REQUEST_FILE = QStringLiteral(".portar_al_davant.flag");
constexpr int MOTOR_FRONT_REQUEST_POLL_MS = 300;

// Engine: the held lock, or null when another live engine holds it. Waits a
// moment, so that a launcher that only looks at the lock never makes a
// starting engine give up.
std::unique_ptr<QLockFile> lock_motor_folder(const QString& motor_dir);

// Launcher: the process id of the engine that holds the lock, or nothing when
// no engine runs in that folder (a stale lock is cleaned up on the way).
std::optional<qint64> live_motor_pid(const QString& motor_dir);
