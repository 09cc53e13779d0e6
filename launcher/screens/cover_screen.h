#pragma once
// A cover: the entry or exit picture filling the window, its click areas
// (the main button painted on it and the close corner), and on the exit
// cover a note about the session that ended with "CANVIAR D'USUARI". It
// shows and reports clicks; what a click does is the controller's.
#include "launcher/screens/cover_geometry.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <optional>

class CoverCanvas;
class QLabel;
class QPushButton;

class CoverScreen : public QWidget {
    Q_OBJECT
public:
    // `picture` already loaded; `final`: the exit cover.
    CoverScreen(const QImage& picture, CoverBox main_area, bool final, QWidget* parent);

    bool is_final() const { return final_; }
    CoverCanvas* canvas() const { return canvas_; }
    const std::optional<CoverGeom>& geom() const { return geom_; }
    // The exit cover's note (empty: none), in red when `failed`, and whether
    // "CANVIAR D'USUARI" is offered.
    void set_exit_state(const QString& note, bool failed, bool switch_user_offered);
    QPushButton* switch_user_button() const { return switch_user_button_; }
    // The hand over the click areas.
    void pointer_moved(QPointF canvas_point);

public slots:
    // Scales the picture to the canvas (again only when its place changed).
    void render();

signals:
    void main_area_clicked();
    void close_area_clicked();
    void switch_user_clicked();

private:
    void clicked(QPointF canvas_point);
    void place_overlay();

    QImage source_;
    CoverBox main_area_;
    bool final_;
    bool failed_ = false;
    std::optional<CoverGeom> geom_;
    CoverCanvas* canvas_;
    QPointer<QLabel> exit_note_label_;
    QPointer<QPushButton> switch_user_button_;
};
