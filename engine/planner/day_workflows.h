#pragma once
// Small windows around saved days: the rating of the day and the history.
#include "engine/store/records.h"

#include <QDate>
#include <QDialog>
#include <QWidget>

#include <functional>
#include <optional>

class QPushButton;
class QTableWidget;

// "Com ha anat el dia?": three buttons; closing the window any other way
// chooses nothing.
class FeedbackDialog : public QDialog {
public:
    FeedbackDialog(QWidget* parent, const QString& current_feedback);
    void choose(const QString& value);
    const std::optional<QString>& chosen() const { return chosen_; }
    QList<QPushButton*> buttons;

private:
    std::optional<QString> chosen_;
};

// "Branvel - Historial de dies": the saved days, newest first; going to a day
// hands its ISO date to `go`.
class HistoryWindow : public QWidget {
public:
    HistoryWindow(QWidget* parent, const QList<HistoryRow>& rows, std::function<bool(const QString&)> go);
    // Goes to the selected day and closes; nothing without a selection.
    void go_to_selected();
    QTableWidget* table;

private:
    QList<HistoryRow> rows_;
    std::function<bool(const QString&)> go_;
};

// The history table's cells of one day, in column order.
QStringList history_cells(const HistoryRow& row);
