#pragma once
// The shopping workflow as the main window runs it: the stored list of the
// day on screen follows its menu, and the shopping list, the pantry, the food
// browser, the recipes and the printed lists open from here. The windows live
// with the shopping subsystem and know nothing of the main window.
#include "engine/foundation/engine_context.h"
#include "engine/foundation/menu_item.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

class AppRepository;
class DayController;
class FoodRepository;
class ShoppingWindow;
class QWidget;

class ShoppingController : public QObject {
    Q_OBJECT
public:
    // Windows open over `window`; the day is `day`'s.
    ShoppingController(AppRepository& store, FoodRepository& foods, const EngineContext& context, DayController& day,
                       QWidget* window, QObject* parent = nullptr);

    // Writes the list of the day on screen from its menu; a failure is logged
    // and the next change of the day tries again.
    void sync_shopping_list();
    void open_shopping_list();
    // The shopping window showing the week list of the seven days from `first`.
    ShoppingWindow* open_week_shopping_list(const QDate& first);
    void pantry();
    void open_food_database();
    void open_recipes();

    // "PDF / IMPRIMIR" of the list of `day` (the shopping window's day);
    // `leave_out` are the codes marked in the shopping window. Error boxes
    // come up on `window` (the main window when null).
    void export_shopping_list_pdf(const QDate& day, const QSet<QString>& leave_out = {}, QWidget* window = nullptr);
    // "PDF / IMPRIMIR" of the week list of the seven days from `first`.
    void export_week_shopping_list_pdf(const QDate& first, const QSet<QString>& leave_out = {},
                                       QWidget* window = nullptr);

    // The menu of `day` as a window showing it must see it: the day on screen
    // when it is that day, else the saved day.
    DayMenu menu_of_day(const QDate& day) const;

signals:
    // The pantry changed in one of the windows: the counts shown follow.
    void pantry_changed();

private:
    ShoppingWindow* _open_shopping_window(const QDate& week_first);

    AppRepository& store_;
    FoodRepository& foods_;
    const EngineContext& ctx_;
    DayController& day_;
    QPointer<QWidget> window_;
};
