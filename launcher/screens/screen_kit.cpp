/*
 * Small builders shared by the screens: plain-text labels in a given size and colour, bold buttons
 * that run a callback through guarded(), and a width measured in characters.
 */
#include "launcher/screens/screen_kit.h"

#include "common/fonts.h"
#include "common/guarded_slot.h"
#include "common/plain_text.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace screen_kit {

QLabel* label(const QString& text, int size, bool bold, const QString& colour, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    make_plain(l);
    l->setFont(ui_font(size, bold));
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour));
    return l;
}

QPushButton* button(const QString& text, QWidget* parent, std::function<void()> action)
{
    auto* b = new QPushButton(text, parent);
    b->setFont(ui_font(13, true));
    b->setCursor(Qt::PointingHandCursor);
    // Not auto-default, so pressing Enter in a field of the same dialog does not press this
    // button.
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, parent, guarded([action = std::move(action)]() { action(); }));
    return b;
}

// Width of the digit 0 times chars.
int char_width(const QFont& font, int chars) { return QFontMetrics(font).horizontalAdvance(QLatin1Char('0')) * chars; }

}  // namespace screen_kit
