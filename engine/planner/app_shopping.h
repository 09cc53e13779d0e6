#pragma once
// The exports of the shopping list as the main window runs them: files in
// `exports`, error boxes, and the finished PDF opened in the system viewer.
#include <QSet>
#include <QString>

class BranvelApp;
class QWidget;

// "PDF / IMPRIMIR" of the day list; `leave_out` are the codes marked in the
// shopping window. Error boxes come up on `window` (the main window when null).
void export_shopping_list_pdf(BranvelApp& app, const QSet<QString>& leave_out = {}, QWidget* window = nullptr);
// "PDF / IMPRIMIR" of the week list.
void export_week_shopping_list_pdf(BranvelApp& app, const QSet<QString>& leave_out = {}, QWidget* window = nullptr);
