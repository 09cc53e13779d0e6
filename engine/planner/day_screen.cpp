// What the window shows of the day on screen besides its cards: the date, the
// live figures, the status bar, and the recovery copy of a day not yet stored.
#include "engine/planner/branvel_app.h"
#include "engine/planner/day_controller.h"
#include "common/plural.h"

#include "common/errors.h"
#include "common/message_box.h"
#include "engine/foundation/amount_bounds.h"
#include "engine/foundation/dates.h"
#include "engine/foundation/vocabulary.h"
#include "engine/planner/day_recovery.h"
#include "engine/planner/day_summary.h"
#include "engine/planner/distribution.h"
#include "engine/planner/food_dialog.h"
#include "engine/planner/meal_card.h"
#include "engine/store/setting_keys.h"
#include "engine/widgets/bounded_text_edit.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

void BranvelApp::update_date_label() { date_lbl_->setText(cat_date(day_->date())); }

// --- Recovery copy -----------------------------------------------------------

QString BranvelApp::recovery_path() const { return QDir(ctx_.data_dir).filePath(QString::fromUtf8(DAY_RECOVERY_FILE)); }

void BranvelApp::_note_change()
{
    if (running_ && recovery_ready_ && recovery_timer_) recovery_timer_->start();
}

void BranvelApp::_mark_stored(bool remove_copy)
{
    recovery_baseline_ = draft_to_json(day_ctl_->draft());
    if (!remove_copy || !recovery_ready_) return;
    if (recovery_timer_) recovery_timer_->stop();
    if (QFile::exists(recovery_path()) && !QFile::remove(recovery_path()))
        ctx_.log_error(QStringLiteral("còpia de recuperació"), QStringLiteral("OSError"),
                       QStringLiteral("No s'ha pogut esborrar ") + recovery_path());
}

void BranvelApp::write_recovery_copy()
{
    if (recovery_timer_) recovery_timer_->stop();
    const DayDraft draft = day_ctl_->draft();
    if (draft_to_json(draft) == recovery_baseline_) {
        QFile::remove(recovery_path());
        return;
    }
    if (!write_draft(recovery_path(), draft))
        ctx_.log_error(QStringLiteral("còpia de recuperació"), QStringLiteral("OSError"),
                       QStringLiteral("No s'ha pogut escriure ") + recovery_path());
}

namespace {

// Copies that could not be answered when found wait in "backups", which
// travels with the person's data, under this name and a time stamp.
const QString WAITING_COPY_PATTERN = QStringLiteral("branvel_dia_pendent_*.json");
constexpr int RECOVERY_RETRIES = 5;
constexpr int RECOVERY_RETRY_MS = 2000;

}  // namespace

QStringList BranvelApp::_recovery_copies() const
{
    // Once this session writes its own copy, the file beside the database is
    // that copy: later attempts offer only the copies waiting in backups.
    QStringList copies;
    if (!recovery_ready_ && QFile::exists(recovery_path())) copies << recovery_path();
    const QDir waiting(ctx_.backup_dir);
    for (const QString& name : waiting.entryList({WAITING_COPY_PATTERN}, QDir::Files, QDir::Name))
        copies << waiting.filePath(name);
    return copies;
}

QString BranvelApp::_set_copy_aside(const QString& path, const QString& why)
{
    const QString stamp = QStringLiteral("branvel_dia_pendent_") + ctx_.now().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    QString target = QDir(ctx_.backup_dir).filePath(stamp + QStringLiteral(".json"));
    for (int n = 2; QFile::exists(target); ++n)
        target = QDir(ctx_.backup_dir).filePath(stamp + QStringLiteral("_%1.json").arg(n));
    if (!QFile::rename(path, target)) {
        ctx_.log_error(QStringLiteral("còpia de recuperació"), QStringLiteral("OSError"),
                       QStringLiteral("No s'ha pogut apartar ") + path + QStringLiteral(" (") + why + QLatin1Char(')'));
        return QString();
    }
    ctx_.log_error(QStringLiteral("còpia de recuperació"), QStringLiteral("Apartada"), why + QStringLiteral(": ") + target);
    return target;
}

BranvelApp::Offer BranvelApp::_offer_copy(const QString& path)
{
    {
        // A copy that cannot be opened now (held, no rights) is not a broken one.
        QFile readable(path);
        if (!readable.open(QIODevice::ReadOnly)) {
            ctx_.log_error(QStringLiteral("còpia de recuperació"), QStringLiteral("OSError"),
                           QStringLiteral("No s'ha pogut llegir ") + path + QStringLiteral(": ") + readable.errorString());
            return Offer::waiting;
        }
    }
    QString reason;
    const std::optional<DayDraft> draft = read_draft(path, &reason);
    if (!draft) {
        // Cut short by the crash it was meant for, or changed by someone:
        // nothing in it is used.
        ctx_.log_error(QStringLiteral("còpia de recuperació"), QStringLiteral("ValueError"),
                       QStringLiteral("Còpia de recuperació il·legible, descartada (%1): ").arg(reason) + path);
        QFile::remove(path);
        return Offer::done;
    }
    std::optional<DayRecord> stored;
    try {
        stored = repo_->load_day(iso(draft->day));
    } catch (const std::exception& e) {
        // Kept, and asked again once the store answers.
        log_.log(ctx_, QStringLiteral("còpia de recuperació"), e);
        return Offer::waiting;
    }
    if (!draft_differs(*draft, stored)) {
        QFile::remove(path);
        return Offer::done;
    }
    if (draft_is_older_than(*draft, stored)) {
        // The day was saved again after this copy was taken: bringing it back
        // would put an older day over the newer one. It is kept, not offered.
        if (path == recovery_path())
            _set_copy_aside(path, QStringLiteral("Còpia més antiga que el dia guardat, no oferta"));
        return Offer::done;
    }
    const bool yes = Messages::ask_yes_no(
        root_, tr("Recuperar dia"),
        tr("El programa es va tancar sense guardar els canvis del dia %1.\n\n"
           "Vols recuperar el que tenies a pantalla? Es guardarà en aquest dia.")
            .arg(dmy(draft->day)));
    // A close request cut the question short: nobody said no, so the copy
    // stays for the next start.
    if (Messages::closing() || !running_) return Offer::cut_short;
    if (!yes) {
        QFile::remove(path);
        return Offer::done;
    }
    // Asked later in the session: what was typed since is saved first.
    if (draft_to_json(day_ctl_->draft()) != recovery_baseline_ && !day_ctl_->save_current_day(true))
        return Offer::waiting;
    day_->set_date(draft->day);
    update_date_label();
    day_ctl_->show_record(draft->record);
    day_ctl_->set_stored_fingerprint(record_fingerprint(stored));
    update_summary();
    update_weight_history();
    // Saved at once: the person chose to keep it. A failed save keeps the copy.
    const bool was_ready = recovery_ready_;
    recovery_ready_ = true;
    const bool saved = day_ctl_->save_current_day(true);
    recovery_ready_ = was_ready;
    if (saved) {
        update_statusbar();
        if (path != recovery_path()) QFile::remove(path);
    }
    return Offer::done;
}

bool BranvelApp::offer_recovery()
{
    bool waiting = false;
    for (const QString& path : _recovery_copies()) {
        const Offer outcome = _offer_copy(path);
        if (outcome == Offer::cut_short) return false;
        if (outcome != Offer::waiting) continue;
        waiting = true;
        // The session's own copy goes on being written from now on: the one
        // that could not be answered waits beside the backups, not in its place.
        if (path == recovery_path() &&
            _set_copy_aside(path, QStringLiteral("No s'ha pogut llegir el dia guardat; es tornarà a oferir")).isEmpty())
            return false;
    }
    if (waiting && recovery_retries_ < RECOVERY_RETRIES) {
        ++recovery_retries_;
        QTimer::singleShot(RECOVERY_RETRY_MS, this, [this]() {
            if (running_ && !closing_) offer_recovery();
        });
    }
    return true;
}

void BranvelApp::update_summary()
{
    const DaySummary d = compute_day_summary(day_->meals(), day_->pica(), day_->target());
    summary_lbl_->setText(d.summary);
    live_kcal_lbl_->setText(d.live_kcal);
    live_kcal_lbl_->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(d.live_color));
    live_balance_lbl_->setText(d.live_balance);
    live_balance_lbl_->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(d.balance_color));
    macro_lbl_->setText(d.macros);
    groups_lbl_->setText(d.groups);
    complete_lbl_->setText(d.complete ? QStringLiteral("✓") : QStringLiteral("○"));
    pica_today_lbl_->setText(d.pica_today);
    qint64 others = 0;
    try {
        others = repo_->pica_total_except(iso(day_->date()));
    } catch (const std::exception& e) {
        // The figure on screen still counts; the stored part returns with the store.
        log_.log(ctx_, QStringLiteral("resum del dia"), e);
    }
    pica_total_lbl_->setText(pica_total_text(others + day_->pica()));
    update_statusbar();
    _note_change();
}

void BranvelApp::update_statusbar()
{
    CartridgeCounts counts;
    int pantry_count = 0;
    try {
        // A cartridge that cannot be counted shows 0 and 0, as a missing one does.
        if (foods_) counts = foods_->food_counts();
    } catch (const std::exception& e) {
        counts = {};
        log_.log(ctx_, QStringLiteral("comptes del cartutx"), e);
    }
    try {
        pantry_count = foods_ ? foods_->pantry_count() : 0;
    } catch (const std::exception& e) {
        pantry_count = 0;
        log_.log(ctx_, QStringLiteral("barra d'estat"), e);
    }
    // %1 is the count with its noun, %2 the diet's name.
    pantry_summary_lbl_->setText(
        (pantry_count == 1 ? tr("%1 %2 marcat a casa.\nPrioritat: REBOST → CARTUTX %2.")
                           : tr("%1 %2 marcats a casa.\nPrioritat: REBOST → CARTUTX %2."))
            .arg(count_text(pantry_count, tr("aliment"), tr("aliments")), ctx_.diet_name));
    QString line = status_line(ctx_.diet_name, counts, pantry_count, dmy(day_->date()),
                               QFileInfo(ctx_.food_db).fileName(), ctx_.cartridge_version);
    if (!start_notice_.isEmpty()) line += QStringLiteral("     |     ") + start_notice_;
    status_->setText(line);
}
