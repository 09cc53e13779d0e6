#pragma once
// "Preparar menú automàtic": the person sorts the cartridge's automatic foods
// into those that may appear, those that must appear in this menu and those
// paused for now, and switches the economic mode, before a menu is generated.
#include "engine/cartridge/food_ranking.h"
#include "engine/cartridge/food_row.h"

#include <QDialog>
#include <QList>
#include <QSet>
#include <QString>
#include <QVector>

#include <optional>

class AppRepository;
class FoodRepository;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QVBoxLayout;

// What the person chose when closing with "GENERAR MENÚ" or "GENERAR SETMANA".
struct AutoMenuChoice {
    QSet<QString> required;
    bool economic_mode = false;
    bool week = false;  // the seven days from the day on screen, not only that day
};

class AutoMenuDialog : public QDialog {
    Q_OBJECT
public:
    enum class List { Normal, Required, Paused };

    // `foods`: the automatic foods of the cartridge; `stored_paused`: the
    // paused codes as stored (codes of other foods are left out here and
    // dropped on accepting).
    AutoMenuDialog(QWidget* parent, const AppRepository& store, const QList<FoodRow>& foods,
                   const QSet<QString>& stored_paused, bool economic_mode);

    void refresh_lists();

    // The actions of the three columns and the bottom row.
    void require_selected(bool walk_on = false);
    void pause_selected(bool walk_on = false);
    void back_to_normal();
    void pause_from_required();
    void allow_selected();
    void require_from_paused();
    void clear_paused();
    void clear_required();
    // Stores the paused set and the economic mode, then closes with "generate".
    void accept_and_generate();
    // The same, for the seven days from the day on screen.
    void accept_and_generate_week();

    const QSet<QString>& paused() const { return paused_; }
    const QSet<QString>& required() const { return required_; }
    bool economic_mode() const;
    AutoMenuChoice choice() const;

    QTreeWidget* list(List which) const;
    QLabel* counter(List which) const;
    QLineEdit* search() const { return search_; }
    QCheckBox* economic_box() const { return economic_; }
    // Codes shown in a list, in order.
    QStringList codes_in(List which) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QString code;
        QString name;      // display name
        QString category;  // as stored
    };

    // The construction's steps: the foods prepared for the ranked search, then
    // the page from the top (title, help, economic band, search), the three
    // columns and the bottom row.
    void _take_foods(const QList<FoodRow>& foods, const QSet<QString>& stored_paused);
    void _build_top(QVBoxLayout* panel, bool economic_mode);
    void _build_columns(QVBoxLayout* panel);
    void _build_bottom(QVBoxLayout* panel);

    QStringList _selected_codes(List which) const;
    int _first_selected_position(List which) const;
    void _walk_to(int position);
    void _no_selection(const QString& text);

    const AppRepository& store_;
    QVector<Entry> entries_;
    FoodSearchIndex ranking_;  // the entries, in their order, ready for a keystroke
    QSet<QString> paused_;
    QSet<QString> required_;
    bool week_ = false;

    QLineEdit* search_ = nullptr;
    QCheckBox* economic_ = nullptr;
    QTreeWidget* lists_[3] = {};
    QLabel* counters_[3] = {};
};

// Shows the dialog over `parent` and waits for it. Absent when it was
// cancelled or closed, or when the cartridge has no automatic food (a warning
// naming the diet is shown and no dialog opens).
std::optional<AutoMenuChoice> choose_auto_paused_foods(QWidget* parent, const FoodRepository& foods,
                                                       const AppRepository& store, const QString& diet_name);
