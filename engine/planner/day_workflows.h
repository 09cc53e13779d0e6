#pragma once
// Small windows around saved days: the rating of the day and the history.
#include "engine/store/records.h"

#include <QDate>
#include <QDialog>
#include <QWidget>

#include <optional>

class QPushButton;
class QTableWidget;

// "Com ha anat el dia?": three buttons; closing the window any other way
// chooses nothing.
class FeedbackDialog : public QDialog {
    Q_OBJECT
public:
    FeedbackDialog(QWidget* parent, const QString& current_feedback);
    void choose(const QString& value);
    const std::optional<QString>& chosen() const { return chosen_; }
    QList<QPushButton*> buttons;

private:
    std::optional<QString> chosen_;
};

// "Branvel - Historial de dies": the saved days, newest first. Going to a day
// asks for it by its ISO date; whoever shows the day closes the window once
// it is there (a day that could not be shown leaves it open).
class HistoryWindow : public QWidget {
    Q_OBJECT
public:
    HistoryWindow(QWidget* parent, const QList<HistoryRow>& rows);
    // Asks for the selected day; nothing without a selection.
    void go_to_selected();
    QTableWidget* table;

signals:
    void day_requested(const QString& day);

private:
    QList<HistoryRow> rows_;
};

// The history table's cells of one day, in column order.
QStringList history_cells(const HistoryRow& row);
