#pragma once
// Texts from a cartridge or typed by the person (food names, the diet's name,
// notes) are shown exactly as written. Qt renders a label's or a tooltip's
// text as HTML whenever it merely looks like HTML, so every label is made
// plain and every tooltip goes through plain_tooltip().
#include <QString>

class QLabel;

// `label` shows its text as written, whatever it contains.
void make_plain(QLabel* label);

// A tooltip text that shows `text` as written (escaped for the tooltip's
// HTML); empty stays empty, so no tooltip is shown.
QString plain_tooltip(const QString& text);
