#include "tests/support/test_env.h"

#include <QCoreApplication>
#include <QFile>

namespace test_env {

QString bin_dir()
{
    const QByteArray env = qgetenv("BRANVEL_BIN_DIR");
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    return QCoreApplication::applicationDirPath();
}

QString read_text(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

}  // namespace test_env
