#pragma once
// Which files are cartridges: "CARTUTX_*.db", compared the way the platform's
// file system compares names (case-insensitively on Windows and macOS,
// case-sensitively elsewhere). The engine's discovery and the launcher's
// catalogue both list through here, so a file one program ignores is never a
// cartridge for the other.
#include <QDir>
#include <QFileInfoList>
#include <QString>

// The cartridge files of a folder, sorted by name. `extra` adds filters to
// the base QDir::Files | QDir::Hidden.
QFileInfoList list_cartridge_files(const QString& folder, QDir::Filters extra = {});
// The same rule for one file name.
bool is_cartridge_file_name(const QString& file_name);
