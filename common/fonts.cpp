#include "common/fonts.h"

#include <QFont>
#include <QStringList>

void register_font_substitutes()
{
    QFont::insertSubstitutions(QStringLiteral("Segoe UI"),
                               {QStringLiteral("Open Sans"), QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Helvetica"),
                               {QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans")});
}
