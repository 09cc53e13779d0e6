#pragma once
// The few pieces every launcher screen is built from: a plain label in the
// screen's font and a button whose click runs one action behind the guard.
#include <QString>

#include <functional>

class QFont;
class QLabel;
class QPushButton;
class QWidget;

namespace screen_kit {

QLabel* label(const QString& text, int size, bool bold, const QString& colour, QWidget* parent);
QPushButton* button(const QString& text, QWidget* parent, std::function<void()> action);
// The width of `chars` digits, for fields sized to what they hold.
int char_width(const QFont& font, int chars);

}  // namespace screen_kit
