#pragma once
// The menu and week workflow as the main window runs it: the automatic menu
// of the day on screen, the week of automatic menus and its window, and the
// replacement of one food by a similar one. The dialogs live with the menu
// subsystem; this controller moves data between them, the store and the day.
#include "engine/foundation/engine_context.h"
#include "engine/foundation/menu_item.h"
#include "engine/menu/auto_menu_input.h"
#include "engine/menu/week_view.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <optional>

class AppRepository;
class DayController;
class FoodRepository;
class WeekWindow;
class QWidget;

class MenuController : public QObject {
    Q_OBJECT
public:
    // Dialogs and the week window open over `window`.
    MenuController(AppRepository& store, FoodRepository& foods, const EngineContext& context, DayController& day,
                   QWidget* window, QObject* parent = nullptr);

    // "MENÚ AUTOMÀTIC": the preparation dialog, then a day or a week.
    void auto_menu();
    // The automatic menu once the preparation dialog has been accepted:
    // generate, put it on screen as one undo step and report.
    void generate_auto_menu(const QSet<QString>& required, bool economic_mode);
    // After the preparation dialog closed with "GENERAR SETMANA": generates
    // and stores the seven days from the day on screen. Returns the week
    // window it opened, or null when nothing was generated.
    WeekWindow* generate_auto_week(const QSet<QString>& required, bool economic_mode);
    // The week window for the seven days from `start`, owned by the main window.
    WeekWindow* open_week_window(const QDate& start);
    // "PDF" of the week: written in the exports folder and opened when done.
    void export_week_menu_pdf(const QDate& start);
    // Replaces one food of a stored day with the ranked alternative the
    // person picks; true when the day changed.
    bool replace_week_food(const QDate& day, int meal_index, int item_index);
    // "CANVIAR" on an item of the day on screen.
    void replace_food(int meal_index, int item_index);

signals:
    // Days from `first` on were stored anew (a generated week, a replaced
    // food): a window showing one of them reads it again.
    void days_stored(const QDate& first, int count);
    // The week window asked for the shopping list of the seven days from `first`.
    void week_shopping_list_requested(const QDate& first);

private:
    // The foods of an automatic menu; nothing, after telling the person under
    // `title`, when no food is left.
    std::optional<AutoMenuFoods> _foods(const QSet<QString>& required, const QString& title);
    // Asks for a replacement of `current`, an item of `menu` (the menu of
    // `day`), among the ranked alternatives. Nothing when the person cancels,
    // or after saying so in a box when there is none or the foods cannot be read.
    std::optional<MenuItem> _choose_replacement(const QDate& day, const MenuItem& current, const DayMenu& menu);

    AppRepository& store_;
    FoodRepository& foods_;
    const EngineContext& ctx_;
    DayController& day_;
    QPointer<QWidget> window_;
};

// The seven days from `start` as stored, with each day's total and the
// difference from its target in the main window's words and colours.
QList<WeekViewDay> load_week_view(const AppRepository& store, const QDate& start, const QDate& today);
