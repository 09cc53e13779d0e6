#pragma once
// The small "GRÀFIC PES" canvas of the main window: a smoothed line with a dot
// per weight, the trend weight as a second line, and the highest and lowest
// weight written on the left.
#include "engine/store/records.h"

#include <QWidget>

class WeightChart : public QWidget {
    Q_OBJECT
public:
    explicit WeightChart(QWidget* parent = nullptr);
    // `trend`: the trend weight of each row, or empty for none.
    void set_rows(const QList<WeightRow>& rows, const QList<double>& trend = {});
    const QList<WeightRow>& rows() const { return rows_; }
    const QList<double>& trend() const { return trend_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<WeightRow> rows_;
    QList<double> trend_;
};

// The trend line's colour on both weight charts.
inline const QString TREND_COLOR = QStringLiteral("#D97706");
