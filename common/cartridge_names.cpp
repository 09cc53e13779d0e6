/*
 * Decides which files are cartridges from one wildcard, folding case only on Windows and macOS:
 * the folder listing filters through QDir, and the single-name test turns the same wildcard into a
 * regular expression.
 */
#include "common/cartridge_names.h"

#include <QRegularExpression>

namespace {

const QString PATTERN = QStringLiteral("CARTUTX_*.db");

constexpr bool names_fold_case()
{
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    return true;
#else
    return false;
#endif
}

}  // namespace

QFileInfoList list_cartridge_files(const QString& folder, QDir::Filters extra)
{
    QDir::Filters filters = QDir::Files | QDir::Hidden | extra;
    // QDir matches name filters case-insensitively unless this flag is set, so without it
    // "cartutx_a.db" would be listed on Linux.
    if (!names_fold_case()) filters |= QDir::CaseSensitive;
    return QDir(folder).entryInfoList({PATTERN}, filters, QDir::Name);
}

bool is_cartridge_file_name(const QString& file_name)
{
    const QRegularExpression pattern(QRegularExpression::wildcardToRegularExpression(PATTERN),
                                     names_fold_case() ? QRegularExpression::CaseInsensitiveOption
                                                       : QRegularExpression::NoPatternOption);
    return pattern.match(file_name).hasMatch();
}
