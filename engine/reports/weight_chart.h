#pragma once
// The small "GRÀFIC PES" canvas of the main window: a smoothed line with a dot
// per weight and the highest and lowest weight written on the left.
#include "engine/store/records.h"

#include <QWidget>

class WeightChart : public QWidget {
public:
    explicit WeightChart(QWidget* parent = nullptr);
    void set_rows(const QList<WeightRow>& rows);
    const QList<WeightRow>& rows() const { return rows_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<WeightRow> rows_;
};
