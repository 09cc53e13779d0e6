#pragma once
// The one door through which both programs show message boxes, ask yes/no
// questions, prompt for a value or open a finished file in the system viewer.
//
// Tests switch the door to scripted mode: nothing modal ever opens, every box
// is recorded (kind, title, text) and questions take their answers from a
// queue filled beforehand.
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

class QWidget;

class Messages {
public:
    enum class Kind { Information, Warning, Error, Question, TextPrompt, IntPrompt, RealPrompt, OpenFile };

    struct Shown {
        Kind kind;
        QString title;
        QString text;
    };

    static void information(QWidget* parent, const QString& title, const QString& text);
    static void warning(QWidget* parent, const QString& title, const QString& text);
    static void error(QWidget* parent, const QString& title, const QString& text);
    // Buttons "Sí" and "No"; true for "Sí".
    static bool ask_yes_no(QWidget* parent, const QString& title, const QString& text);
    // Absent when the person cancels.
    static std::optional<QString> ask_text(QWidget* parent, const QString& title, const QString& label,
                                           const QString& initial = QString(), bool masked = false);
    // Number prompts take the text as typed: a value outside [minimum, maximum]
    // (or no number at all) is refused with a warning and asked again with the
    // typed text, never cut to fit. A real number may use a decimal comma.
    static std::optional<int> ask_int(QWidget* parent, const QString& title, const QString& label, int value,
                                      int minimum, int maximum);
    static std::optional<double> ask_real(QWidget* parent, const QString& title, const QString& label,
                                          double value, double minimum, double maximum, int decimals = 2);
    // Opens a file with the system's default application; false if that failed.
    static bool open_file(const QString& path);

    // Once the program is closing no new box or prompt opens: boxes are
    // skipped, questions answer "No" and prompts are cancelled, so the code
    // that asked unwinds at once and the close sequence can run.
    static void set_closing(bool on);
    static bool closing();

    // ---- scripted mode, for tests ----
    static void set_scripted(bool on);
    static bool scripted();
    // Queues the answer of the next question or prompt: a bool for yes/no, a
    // QString / int / double for prompts, an invalid QVariant for "cancel".
    // A number prompt treats its answer as typed text: one it refuses records
    // the warning and takes the next answer, as the real prompt asks again.
    static void push_answer(const QVariant& answer);
    static int pending_answers();
    static const QList<Shown>& shown();
    static void clear();
    // Questions asked in scripted mode with no queued answer (answered "No"/cancel).
    static int unanswered();
};
