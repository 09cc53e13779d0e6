#pragma once
// A multi-line text box with an upper bound on its length. A paste or a key
// that would take the text past the bound is refused whole (refused() is
// emitted so the window can say why), so that a huge paste never freezes the
// window nor makes every later save and close slow.
//
// A text longer than the bound can still come from the store (written by an
// older version, or by hand): it is kept whole and given back unchanged by
// full_text(), while the box shows only its beginning, read-only, with a line
// that says so. Laying out megabytes of text would hold the window for seconds.
#include <QPlainTextEdit>

class BoundedTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    BoundedTextEdit(int max_chars, QWidget* parent = nullptr);

    int max_chars() const { return max_; }
    void set_full_text(const QString& text);
    QString full_text() const;
    // A stored text past the bound is shown, not edited.
    bool holds_long_text() const { return !long_text_.isNull(); }

signals:
    void refused(int max_chars);

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool _fits(qsizetype inserted) const;

    int max_;
    QString long_text_;
};
