#include "common/plain_text.h"

#include <QLabel>
#include <QTextDocument>

void make_plain(QLabel* label)
{
    if (!label) return;
    label->setTextFormat(Qt::PlainText);
    // Plain text can hold no link, and nothing in a label should open one.
    label->setOpenExternalLinks(false);
}

QString plain_tooltip(const QString& text)
{
    if (text.isEmpty()) return text;
    // Line breaks stay line breaks, blanks as typed.
    return Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
}
