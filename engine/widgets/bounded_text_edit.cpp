/*
 * Enforces the bound on the text box by checking each paste and each text-producing key against
 * _fits() before the base class inserts anything, emitting refused() instead. An over-long text
 * loaded through set_full_text() is kept aside whole, while the box shows only its start,
 * read-only.
 */
#include "engine/widgets/bounded_text_edit.h"

#include <QKeyEvent>
#include <QMimeData>

BoundedTextEdit::BoundedTextEdit(int max_chars, QWidget* parent) : QPlainTextEdit(parent), max_(max_chars) {}

bool BoundedTextEdit::_fits(qsizetype inserted) const
{
    const QTextCursor cursor = textCursor();
    // characterCount() counts the document's closing paragraph mark too.
    const qsizetype now = document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
    return now + inserted <= max_;
}

void BoundedTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (source && source->hasText() && !_fits(source->text().size())) {
        emit refused(max_);
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

void BoundedTextEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool adds = !isReadOnly() && !typed.isEmpty() &&
                      (typed.at(0).isPrint() || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                       event->key() == Qt::Key_Tab);
    if (adds && !_fits(typed.size())) {
        emit refused(max_);
        // Accepted so the refused key is not passed on to the parent widget.
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void BoundedTextEdit::set_full_text(const QString& text)
{
    if (text.size() <= max_) {
        // A null long_text_ is what holds_long_text() reads as false, so it is reset before a
        // short text is shown.
        long_text_ = QString();
        setReadOnly(false);
        setPlainText(text);
        return;
    }
    long_text_ = text;
    setReadOnly(true);
    setPlainText(text.left(max_) +
                 tr("…\n\n[Text massa llarg per editar-lo aquí: %1 caràcters. Es conserva sencer.]").arg(text.size()));
}

QString BoundedTextEdit::full_text() const { return holds_long_text() ? long_text_ : toPlainText(); }
