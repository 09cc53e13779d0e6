#pragma once
// The exports of the shopping list as the main window runs them: files in
// `exports`, error boxes, and the finished PDF opened in the system viewer.
#include <QDate>
#include <QSet>
#include <QString>

class BranvelApp;
class QWidget;

// "PDF / IMPRIMIR" of the list of `day` (the shopping window's day);
// `leave_out` are the codes marked in the shopping window. Error boxes come up
// on `window` (the main window when null).
void export_shopping_list_pdf(BranvelApp& app, const QDate& day, const QSet<QString>& leave_out = {},
                              QWidget* window = nullptr);
// "PDF / IMPRIMIR" of the week list of the seven days from `first`.
void export_week_shopping_list_pdf(BranvelApp& app, const QDate& first, const QSet<QString>& leave_out = {},
                                   QWidget* window = nullptr);
