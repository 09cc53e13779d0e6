#pragma once
// The canvas that fills the window on a cover screen: one picture at an
// offset over a flat colour, and the raw pointer events for the controller.
#include <QImage>
#include <QPoint>
#include <QWidget>

class CoverCanvas : public QWidget {
    Q_OBJECT
public:
    explicit CoverCanvas(QWidget* parent = nullptr);
    void set_photo(const QImage& photo, QPoint offset);
    const QImage& photo() const { return photo_; }
    QPoint photo_offset() const { return offset_; }

signals:
    void resized();
    void pressed(QPointF position);
    void moved(QPointF position);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage photo_;
    QPoint offset_;
};
