/*
 * Builds a cover screen from a loaded picture. render() rescales the picture with Lanczos whenever
 * the canvas's fit changes and records the geometry used. place_overlay() and the click tests then
 * use that geometry to turn picture-pixel boxes into canvas positions. On the exit cover a note
 * label and a switch-user button are laid over the picture. Until the first successful render
 * there is no geometry, so clicks hit nothing and nothing is placed.
 */
#include "launcher/screens/cover_screen.h"

#include "common/fonts.h"
#include "common/guarded_slot.h"
#include "common/plain_text.h"
#include "launcher/screens/cover_canvas.h"
#include "launcher/screens/lanczos.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

CoverScreen::CoverScreen(const QImage& picture, CoverBox main_area, bool final, QWidget* parent)
    : QWidget(parent), source_(picture), main_area_(main_area), final_(final)
{
    setStyleSheet(QStringLiteral("background: #f4efe5;"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    canvas_ = new CoverCanvas(this);
    layout->addWidget(canvas_);
    // Each canvas signal goes through guarded(), so an exception in a slot is handled there
    // instead of escaping into Qt's event loop.
    connect(canvas_, &CoverCanvas::resized, this, guarded(this, &CoverScreen::render));
    connect(canvas_, &CoverCanvas::pressed, this, guarded(this, &CoverScreen::clicked));
    connect(canvas_, &CoverCanvas::moved, this, guarded(this, &CoverScreen::pointer_moved));
    // A picture says nothing to a screen reader: the cover is named, and says
    // which keys do what its click areas do.
    canvas_->setAccessibleName(final ? tr("Portada de sortida") : tr("Portada d'entrada"));
    canvas_->setAccessibleDescription(final ? tr("Prem Retorn o Escapada per tancar.")
                                            : tr("Prem Retorn per entrar o Escapada per sortir."));
    // Only the exit cover has the note and the button; elsewhere the QPointers stay null and every
    // use checks them.
    if (final) {
        exit_note_label_ = new QLabel(canvas_);
        exit_note_label_->setObjectName(QStringLiteral("exit_note"));
        make_plain(exit_note_label_);
        exit_note_label_->setAlignment(Qt::AlignCenter);
        exit_note_label_->setWordWrap(true);
        switch_user_button_ = new QPushButton(tr("CANVIAR D'USUARI"), canvas_);
        switch_user_button_->setObjectName(QStringLiteral("switch_user"));
        switch_user_button_->setCursor(Qt::PointingHandCursor);
        // The button never takes keyboard focus, so keys keep reaching the window.
        switch_user_button_->setFocusPolicy(Qt::NoFocus);
        connect(switch_user_button_, &QPushButton::clicked, this, guarded([this] { emit switch_user_clicked(); }));
    }
}

void CoverScreen::render()
{
    if (source_.isNull()) return;
    try {
        const CoverGeom geom = compute_cover_geom(canvas_->size(), source_.size());
        // A resize that leaves the scaled size and offset unchanged skips the costly Lanczos
        // rescale.
        if (geom_ && geom_->scaled_width == geom.scaled_width && geom_->scaled_height == geom.scaled_height &&
            geom_->x == geom.x && geom_->y == geom.y)
            return;
        const QImage photo = lanczos3_resize(source_, QSize(geom.scaled_width, geom.scaled_height));
        // A failed rescale keeps the previous photo and geometry.
        if (photo.isNull()) return;
        canvas_->set_photo(photo, QPoint(geom.x, geom.y));
        // Stored only after the new photo is shown, so click tests always match what is painted.
        geom_ = geom;
        // The overlay is moved to follow the picture's new size and position.
        place_overlay();
    } catch (...) {
        // The next resize tries again.
    }
}

void CoverScreen::set_exit_state(const QString& note, bool failed, bool switch_user_offered)
{
    failed_ = failed;
    if (exit_note_label_) {
        exit_note_label_->setText(note);
        exit_note_label_->setVisible(!note.isEmpty());
    }
    if (switch_user_button_) switch_user_button_->setVisible(switch_user_offered);
    // Placed again because the note's colour depends on failed_, which is applied in
    // place_overlay().
    place_overlay();
}

void CoverScreen::place_overlay()
{
    // Without a rendered geometry there is no scale to place widgets with.
    if (!geom_ || geom_->source_width <= 0) return;
    const CoverGeom& g = *geom_;
    // Canvas pixels per picture pixel. For a 1536-wide source shown 768 wide, this is 0.5.
    const double scale = double(g.scaled_width) / g.source_width;
    // Picture pixels to canvas pixels: the overlay follows the picture at any size.
    const auto place = [&](QWidget* widget, QRectF box) {
        widget->setGeometry(QRectF(g.x + box.x() * scale, g.y + box.y() * scale, box.width() * scale,
                                   box.height() * scale)
                                .toRect());
    };
    if (exit_note_label_) {
        QFont font = ui_font(10);
        // The font scales with the picture but never drops below 10 px: at 0.5 the note gets 15
        // px, and at 0.25 it gets 10 px instead of 7.
        font.setPixelSize(std::max(10, int(30 * scale)));
        exit_note_label_->setFont(font);
        exit_note_label_->setStyleSheet(QStringLiteral("background: transparent; color: %1;")
                                            .arg(failed_ ? QStringLiteral("#9f1239") : QStringLiteral("#5b4a36")));
        // This box is in picture pixels; at scale 0.5 and offset (0,44) it lands at (60,405) with
        // size 648x42.
        place(exit_note_label_, QRectF(120, 722, 1296, 84));
    }
    if (switch_user_button_) {
        QFont font = ui_font(10, true);
        font.setPixelSize(std::max(10, int(24 * scale)));
        switch_user_button_->setFont(font);
        switch_user_button_->setStyleSheet(QStringLiteral(
            "QPushButton { background: #fffaf3; color: #8a3b2e; border: 2px solid #8a3b2e; border-radius: %1px;"
            " padding: 0px; }"
            "QPushButton:hover { background: #f6e7da; }")
                                               .arg(int(24 * scale)));
        place(switch_user_button_, QRectF(598, 814, 342, 54));
    }
}

void CoverScreen::clicked(QPointF p)
{
    // The close corner is tested first, so a point inside both areas counts as a close.
    if (cover_point_in_box(geom_, p, COVER_CLOSE_AREA)) {
        emit close_area_clicked();
        return;
    }
    if (cover_point_in_box(geom_, p, main_area_)) emit main_area_clicked();
}

void CoverScreen::pointer_moved(QPointF p)
{
    // The cursor becomes a hand over either click area and an arrow everywhere else.
    const bool over = cover_point_in_box(geom_, p, main_area_) || cover_point_in_box(geom_, p, COVER_CLOSE_AREA);
    canvas_->setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
}
