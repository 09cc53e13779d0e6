/*
 * Runs the given writer, then opens the PDF at `path` in the system viewer. If the writer throws,
 * or no file exists afterwards, an error box under `title` says why and nothing is opened.
 */
#include "engine/planner/pdf_opening.h"

#include "common/errors.h"
#include "common/message_box.h"

#include <QCoreApplication>
#include <QFileInfo>

void write_and_open_pdf(QWidget* parent, const QString& title, const QString& path, const std::function<void()>& write)
{
    try {
        write();
    } catch (const std::exception& e) {
        Messages::error(
            parent, title,
            QCoreApplication::translate("PdfOpening", "No s'ha pogut crear el PDF.\n\n%1").arg(error_text(e)));
        return;
    }
    // A writer that returns without throwing but leaves no file ends up here.
    if (!QFileInfo::exists(path)) {
        Messages::error(parent, title, QCoreApplication::translate("PdfOpening", "El PDF no s'ha arribat a crear."));
        return;
    }
    // The seam falls back to the web browser by itself.
    Messages::open_file(path);
}
