/*
 * Each box, question and prompt either opens a modal Qt dialog or, in scripted mode, appends a
 * record to one shared Script and draws its answer from a queue. Each of them first checks the
 * closing flag, so after set_closing(true) boxes do nothing, yes/no returns false and prompts
 * return nothing. Both number prompts run through ask_number, a text-dialog loop that warns and
 * asks again with the typed text until an in-range value or a cancel. In scripted mode each
 * refusal records its warning and takes the next queued answer.
 */
#include "common/message_box.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDesktopServices>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QFileInfo>

#include <cmath>

namespace {

// State of scripted mode plus the closing flag: `answers` is used front first, `shown` grows with
// each record until clear(), and `unanswered` counts questions that found the queue empty.
struct Script {
    bool on = false;
    bool closing = false;
    QList<QVariant> answers;
    QList<Messages::Shown> shown;
    int unanswered = 0;
};

// A function-local static, created on first use and shared by every caller in the process.
Script& script()
{
    static Script instance;
    return instance;
}

void record(Messages::Kind kind, const QString& title, const QString& text)
{
    script().shown.append({kind, title, text});
}

// Takes the oldest queued answer. An empty queue adds one to `unanswered` and returns nothing,
// which callers treat as "No" or cancel.
std::optional<QVariant> next_answer()
{
    Script& s = script();
    if (s.answers.isEmpty()) {
        ++s.unanswered;
        return std::nullopt;
    }
    return s.answers.takeFirst();
}

// A box sizes itself to its text, so a short text left the title cut in the
// window's title bar ("Dades de l'usuari" as "Da… ri"). A spacer across the
// box makes it at least as wide as the title plus the title bar's buttons.
void fit_title(QMessageBox& box, const QString& title)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    QFont font = QApplication::font();
    font.setBold(true);
    // Integer arithmetic: a bold title 100 pixels wide gives 100*6/5 + 140 = 260 pixels of minimum
    // width.
    const int width = QFontMetrics(font).horizontalAdvance(title) * 6 / 5 + 140;
    // The spacer has zero height and sits in a new row below all others, spanning every column, so
    // it widens the box without adding visible space.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// Texts of boxes carry names from cartridges and from the person: a name that
// looks like HTML must show as typed, never be rendered.
void plain_box(QMessageBox& box) { box.setTextFormat(Qt::PlainText); }

// The same for a prompt's label.
void plain_prompt(QInputDialog& dialog)
{
    // Every QLabel child is changed, the prompt's label among them.
    for (QLabel* label : dialog.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
}

void show_box(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
    plain_box(box);
    // The one "D'acord" button is also the escape button, so Escape closes the box as a click on
    // it would.
    QPushButton* ok = box.addButton(QCoreApplication::translate("Messages", "D'acord"), QMessageBox::AcceptRole);
    box.setEscapeButton(ok);
    fit_title(box, title);
    box.exec();
}

// A number as the person typed it; absent when the text is not one.
std::optional<double> read_number(const QString& typed, bool whole)
{
    // Surrounding blanks are ignored; a blank text is no number.
    QString text = typed.trimmed();
    if (text.isEmpty()) return std::nullopt;
    bool ok = false;
    if (whole) {
        // A whole prompt reads with toLongLong, which refuses any decimal separator: "3,0" is
        // refused, not read as 3.
        const qlonglong value = text.toLongLong(&ok);
        if (!ok) return std::nullopt;
        return double(value);
    }
    // "3,5" becomes "3.5", so both separators are read; "1.000,5" becomes "1.000.5" and is
    // refused.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    const double value = text.toDouble(&ok);
    // Infinite or not-a-number results are refused like text that is no number.
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

// A whole bound is cut to an integer before printing; a real one keeps up to ten significant
// digits, so 2.5 reads "2,5".
QString range_text(double value, bool whole)
{
    // Decimals are shown with the Catalan comma, as every window shows them.
    return whole ? QString::number(qlonglong(value)) : QString::number(value, 'g', 10).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString refusal_text(double minimum, double maximum, bool whole)
{
    return (whole ? QCoreApplication::translate("Messages", "Escriu un número enter entre %1 i %2.")
                  : QCoreApplication::translate("Messages", "Escriu un número entre %1 i %2."))
        .arg(range_text(minimum, whole), range_text(maximum, whole));
}

// The text prompt behind both number prompts: it keeps every typed digit, so
// a value out of range can be refused instead of silently cut to fit.
std::optional<double> ask_number(QWidget* parent, const QString& title, const QString& label, const QString& initial,
                                 double minimum, double maximum, bool whole, Messages::Kind kind)
{
    // `typed` carries the last text across rounds, so a refused entry reappears in the next dialog
    // to be corrected.
    QString typed = initial;
    for (;;) {
        // Checked on every round, so a close that begins during a refusal ends the prompt at the
        // next round.
        if (Messages::closing()) return std::nullopt;
        std::optional<double> value;
        if (Messages::scripted()) {
            record(kind, title, label);
            const auto answer = next_answer();
            // An empty queue or an invalid QVariant cancels, as pressing Cancel would.
            if (!answer || !answer->isValid()) return std::nullopt;
            // toString turns a queued int or double into text, so it passes the same parsing and
            // range check as typed text.
            typed = answer->toString();
        } else {
            QInputDialog dialog(parent);
            dialog.setWindowTitle(title);
            dialog.setLabelText(label);
            dialog.setInputMode(QInputDialog::TextInput);
            dialog.setTextValue(typed);
            plain_prompt(dialog);
            if (dialog.exec() != QDialog::Accepted) return std::nullopt;
            typed = dialog.textValue();
        }
        value = read_number(typed, whole);
        // Bounds are inclusive. Example: range 1 to 10 and "11" reads as 11, fails, the warning
        // "Escriu un número enter entre 1 i 10." shows and the loop asks again with "11".
        if (value && *value >= minimum && *value <= maximum) return value;
        // In scripted mode this warning is recorded, one per refused answer.
        Messages::warning(parent, title, refusal_text(minimum, maximum, whole));
    }
}

}  // namespace

void Messages::information(QWidget* parent, const QString& title, const QString& text)
{
    if (closing()) return;
    // Scripted mode only records the box; nothing opens.
    if (scripted()) return record(Kind::Information, title, text);
    show_box(QMessageBox::Information, parent, title, text);
}

void Messages::warning(QWidget* parent, const QString& title, const QString& text)
{
    if (closing()) return;
    if (scripted()) return record(Kind::Warning, title, text);
    show_box(QMessageBox::Warning, parent, title, text);
}

void Messages::error(QWidget* parent, const QString& title, const QString& text)
{
    if (closing()) return;
    if (scripted()) return record(Kind::Error, title, text);
    show_box(QMessageBox::Critical, parent, title, text);
}

bool Messages::ask_yes_no(QWidget* parent, const QString& title, const QString& text)
{
    if (closing()) return false;
    if (scripted()) {
        record(Kind::Question, title, text);
        const auto answer = next_answer();
        // No queued answer gives false; otherwise QVariant::toBool decides.
        return answer && answer->toBool();
    }
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    plain_box(box);
    QPushButton* yes = box.addButton(QCoreApplication::translate("Messages", "Sí"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QCoreApplication::translate("Messages", "No"), QMessageBox::NoRole);
    // Enter picks "Sí" and Escape "No"; any way of closing other than the "Sí" button returns
    // false.
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    fit_title(box, title);
    box.exec();
    return box.clickedButton() == yes;
}

std::optional<QString> Messages::ask_text(QWidget* parent, const QString& title, const QString& label,
                                          const QString& initial, bool masked)
{
    if (closing()) return std::nullopt;
    if (scripted()) {
        record(Kind::TextPrompt, title, label);
        const auto answer = next_answer();
        if (!answer || !answer->isValid()) return std::nullopt;
        return answer->toString();
    }
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setInputMode(QInputDialog::TextInput);
    // Password echo hides the characters as they are typed.
    dialog.setTextEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setTextValue(initial);
    plain_prompt(dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

std::optional<int> Messages::ask_int(QWidget* parent, const QString& title, const QString& label, int value,
                                     int minimum, int maximum)
{
    // The range check passes only values within the int bounds, so the cast to int cannot
    // overflow; a longer number is read by toLongLong and then refused.
    const auto typed = ask_number(parent, title, label, QString::number(value), minimum, maximum, true, Kind::IntPrompt);
    if (!typed) return std::nullopt;
    return int(*typed);
}

std::optional<double> Messages::ask_real(QWidget* parent, const QString& title, const QString& label,
                                         double value, double minimum, double maximum, int decimals)
{
    // The initial value is shown with at most `decimals` decimals, without
    // trailing zeros.
    QString initial = QString::number(value, 'f', decimals);
    // Example: 2.5 with two decimals gives "2.50", then "2.5", then "2,5"; 3 gives "3.00", then
    // "3.", then "3". Only a text with a point is trimmed, so 30 with zero decimals keeps its
    // zero.
    if (initial.contains(QLatin1Char('.'))) {
        while (initial.endsWith(QLatin1Char('0'))) initial.chop(1);
        if (initial.endsWith(QLatin1Char('.'))) initial.chop(1);
    }
    // Shown with the Catalan comma; the prompt reads a comma or a point.
    initial.replace(QLatin1Char('.'), QLatin1Char(','));
    return ask_number(parent, title, label, initial, minimum, maximum, false, Kind::RealPrompt);
}

bool Messages::open_file(const QString& path)
{
    // Scripted mode records the path under an empty title and reports success without opening
    // anything; the closing flag is not consulted here.
    if (scripted()) {
        record(Kind::OpenFile, QString(), path);
        return true;
    }
    // The path is made absolute before it becomes a file URL.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

void Messages::set_closing(bool on) { script().closing = on; }

bool Messages::closing() { return script().closing; }

void Messages::set_scripted(bool on)
{
    script().on = on;
    // Switching either way empties the queue, the records and the unanswered count.
    clear();
}

bool Messages::scripted() { return script().on; }

void Messages::push_answer(const QVariant& answer) { script().answers.append(answer); }

int Messages::pending_answers() { return static_cast<int>(script().answers.size()); }

const QList<Messages::Shown>& Messages::shown() { return script().shown; }

void Messages::clear()
{
    script().answers.clear();
    script().shown.clear();
    script().unanswered = 0;
}

int Messages::unanswered() { return script().unanswered; }
