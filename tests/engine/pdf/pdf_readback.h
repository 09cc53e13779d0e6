#pragma once
// Reads finished PDFs back with poppler's command-line tools, the way a
// person's viewer would see them: text per page and the document info.
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>

namespace readback {

struct Result {
    int exit_code = -1;
    QString out;
    QString err;
};

inline Result run(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    Result result;
    if (!process.waitForStarted(10000)) {
        result.err = program + QStringLiteral(" could not start (poppler-utils missing?)");
        return result;
    }
    process.waitForFinished(60000);
    result.exit_code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Text of one page (or the whole file for page 0), with no-break spaces
// turned into plain ones and runs of blanks on a line squeezed to one, so
// that tests compare words rather than layout.
enum class Mode { Reading, Raw };

// Reading: poppler's reading order (cells of a row may come out one per
// line). Raw: the order in which the page draws its text, which keeps each
// table row on one line.
inline QString text(const QString& path, int page = 0, Mode mode = Mode::Reading)
{
    QStringList args;
    if (mode == Mode::Raw) args << QStringLiteral("-raw");
    if (page > 0) args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    args << QStringLiteral("-enc") << QStringLiteral("UTF-8") << path << QStringLiteral("-");
    const Result r = run(QStringLiteral("pdftotext"), args);
    if (r.exit_code != 0) qWarning("pdftotext failed: %s", qPrintable(r.err));
    QString t = r.out;
    t.replace(QChar(0xA0), u' ');
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    t.replace(blanks, QStringLiteral(" "));
    return t;
}

// The lines of text() trimmed, empty ones dropped.
inline QStringList lines(const QString& path, int page = 0, Mode mode = Mode::Raw)
{
    QStringList out;
    for (const QString& line : text(path, page, mode).split(u'\n')) {
        const QString l = line.trimmed();
        if (!l.isEmpty()) out << l;
    }
    return out;
}

// pdfinfo's fields ("Title", "Author", "Pages", …) and its error stream,
// which stays empty for a well-formed file.
inline QMap<QString, QString> info(const QString& path, QString* errors = nullptr)
{
    const Result r = run(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path});
    if (errors) *errors = r.err;
    QMap<QString, QString> fields;
    if (r.exit_code != 0) {
        if (errors) *errors += QStringLiteral(" (exit %1)").arg(r.exit_code);
        return fields;
    }
    for (const QString& line : r.out.split(u'\n')) {
        const int colon = int(line.indexOf(u':'));
        if (colon > 0) fields.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return fields;
}

inline int pages(const QString& path) { return info(path).value(QStringLiteral("Pages")).toInt(); }

}  // namespace readback
