#pragma once
// The fonts of both programs. The windows ask for "Segoe UI" and the documents
// for "Helvetica"; on systems without them substitutes are used.
#include <QFont>

// Registers the substitutes. Call once after the application object exists.
void register_font_substitutes();

// "Segoe UI" at a point size: the one text family of every window.
QFont ui_font(double points, bool bold = false);
// The family's semibold weight, which is what "Segoe UI Semibold" names.
QFont ui_semibold(double points);
