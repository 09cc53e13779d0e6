#include "common/fonts.h"

#include <QStringList>

void register_font_substitutes()
{
    // The colour emoji font comes right after the text fonts: left to the
    // system's fallback, the rating circles 🟢 and 🟡 are taken from a
    // monochrome symbol font that has them and come out white and black.
    QFont::insertSubstitutions(QStringLiteral("Segoe UI"),
                               {QStringLiteral("Open Sans"), QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans"),
                                QStringLiteral("Noto Color Emoji")});
    QFont::insertSubstitutions(QStringLiteral("Helvetica"),
                               {QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans")});
}

QFont ui_font(double points, bool bold)
{
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont ui_semibold(double points)
{
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSizeF(points);
    font.setWeight(QFont::DemiBold);
    return font;
}
