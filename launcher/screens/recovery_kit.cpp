/*
 * Produces the recovery kit and the two dialogs around the code. write_recovery_kit_pdf lays out
 * one page with a QPainter on a QPdfWriter, writing to a temporary file that replaces the target
 * only once it exists and is not empty. RecoveryCodeDialog shows the code and, on request, asks
 * choose_path for a file and writes the kit there with the current time. RecoverPasswordDialog
 * checks its three fields in turn and keeps them as a Result only when all of them pass.
 */
#include "launcher/screens/recovery_kit.h"

#include "common/errors.h"
#include "common/file_util.h"
#include "common/fonts.h"
#include "common/guarded_slot.h"
#include "common/message_box.h"
#include "common/window_placement.h"
#include "launcher/accounts/user_store.h"
#include "launcher/accounts/vault.h"
#include "launcher/screens/dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// Said on the kit and in the dialog that shows the code.
const char* const LOST_TEXT = QT_TRANSLATE_NOOP("RecoveryKit",
    "Les teves dades es guarden xifrades. Només les obren la teva contrasenya o aquest codi de recuperació. "
    "Si perds tots dos, ningú no les podrà recuperar.");

QFont code_font(int size)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(size);
    font.setBold(true);
    return font;
}

// Counts Unicode code points: a character outside the Basic Multilingual Plane is two UTF-16 units
// in a QString but counts once here.
int code_points(const QString& text) { return static_cast<int>(text.toUcs4().size()); }

}  // namespace

void write_recovery_kit_pdf(const QString& path, const QString& name, const QString& code, const QString& made_at)
{
    const QString folder = QFileInfo(path).absolutePath();
    // The folder is made first, so the writer can open the temporary file inside it.
    if (!QFileInfo(folder).isDir()) make_dirs(folder);
    // Written beside the target, so a write that fails before replace_file leaves any earlier kit
    // at path as it was.
    const QString temporary = path + QStringLiteral(".tmp");
    {
        QPdfWriter pdf(temporary);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        // At 300 dpi every number below is in dots: a gap of 40 is about 3.4 mm, and the pen of 6
        // is about 0.5 mm.
        pdf.setResolution(300);
        pdf.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        pdf.setTitle(QCoreApplication::translate("RecoveryKit", "Kit de recuperació"));
        pdf.setCreator(QStringLiteral("DOVEDOVA"));
        QPainter p;
        if (!p.begin(&pdf))
            throw AppError(QCoreApplication::translate("RecoveryKit", "No s'ha pogut escriure el kit de recuperació a %1.").arg(QDir::toNativeSeparators(path)));
        const QRect page = p.viewport();
        const int width = page.width();
        int y = 0;
        auto paragraph = [&](const QString& text, const QFont& font, int gap_after) {
            p.setFont(font);
            // Measures the wrapped height first against a box tall enough never to cut the text,
            // then draws into a box of exactly that height. y therefore advances by the text's
            // real height plus the gap.
            const QRect box = p.boundingRect(QRect(0, y, width, 10000), Qt::TextWordWrap, text);
            p.drawText(QRect(0, y, width, box.height()), Qt::TextWordWrap, text);
            y += box.height() + gap_after;
        };
        QFont title(QStringLiteral("Helvetica"), 24, QFont::Bold);
        QFont heading(QStringLiteral("Helvetica"), 13, QFont::Bold);
        QFont body(QStringLiteral("Helvetica"), 11);
        paragraph(QCoreApplication::translate("RecoveryKit", "Kit de recuperació"), title, 40);
        paragraph(QStringLiteral("BRANVEL · DOVEDOVA"), heading, 80);
        paragraph(QCoreApplication::translate("RecoveryKit", "Usuari: %1").arg(name), heading, 20);
        paragraph(QCoreApplication::translate("RecoveryKit", "Fet el: %1").arg(made_at), body, 100);
        paragraph(QCoreApplication::translate("RecoveryKit", "Codi de recuperació"), heading, 30);
        p.setPen(QPen(Qt::black, 6));
        // The frame around the code starts here, 50 dots above the code's box, and is drawn after
        // the code once its bottom is known.
        const int box_top = y;
        y += 50;
        p.setFont(code_font(20));
        // The box is one line of the code font plus 20 dots, with the code centred in it.
        const QRect code_box(0, y, width, p.fontMetrics().height() + 20);
        p.drawText(code_box, Qt::AlignCenter, code);
        y = code_box.bottom() + 50;
        p.drawRect(QRect(0, box_top, width, y - box_top));
        y += 100;
        paragraph(QCoreApplication::translate("RecoveryKit", LOST_TEXT), body, 40);
        paragraph(QCoreApplication::translate("RecoveryKit", "Si oblides la contrasenya: a la pantalla d'entrada tria el teu nom, prem "
                                 "\"He oblidat la contrasenya\", escriu aquest codi i posa una contrasenya nova. "
                                 "El codi continua servint després."),
                  body, 40);
        paragraph(QCoreApplication::translate("RecoveryKit", "Guarda aquest full en un lloc segur, fora de l'ordinador (imprès o en un altre "
                                 "dispositiu). Qui tingui aquest codi pot obrir les teves dades."),
                  body, 0);
        // end() reports whether the painting finished; a false result raises the same error as a
        // failed begin().
        if (!p.end())
            throw AppError(QCoreApplication::translate("RecoveryKit", "No s'ha pogut escriure el kit de recuperació a %1.").arg(QDir::toNativeSeparators(path)));
    }
    // A missing or empty temporary file counts as failure, so replace_file never puts an empty kit
    // in place of the target.
    if (!QFileInfo(temporary).isFile() || QFileInfo(temporary).size() == 0)
        throw AppError(QCoreApplication::translate("RecoveryKit", "No s'ha pogut escriure el kit de recuperació a %1.").arg(QDir::toNativeSeparators(path)));
    replace_file(temporary, path);
}

RecoveryCodeDialog::RecoveryCodeDialog(QWidget* parent, const QString& name, const QString& code)
    : QDialog(parent), name_(name), code_(code)
{
    white(this);
    setWindowTitle(tr("Codi de recuperació"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(26, 22, 26, 22);
    auto* heading = new QLabel(tr("CODI DE RECUPERACIÓ DE %1").arg(name.toUpper()), this);
    heading->setFont(ui_font(16, true));
    layout->addWidget(heading);
    auto* why = new QLabel(QStringLiteral("%1\n\n%2").arg(QCoreApplication::translate("RecoveryKit", LOST_TEXT),
                                                            tr("Apunta'l o desa'l ara: no es tornarà a mostrar.")),
                           this);
    why->setFont(ui_font(11));
    why->setWordWrap(true);
    why->setFixedWidth(560);
    why->setMinimumHeight(why->heightForWidth(560));
    layout->addWidget(why);
    code_label = new QLabel(code, this);
    code_label->setObjectName(QStringLiteral("recovery_code"));
    code_label->setFont(code_font(18));
    code_label->setAlignment(Qt::AlignCenter);
    // Selectable, so the code can be copied with the mouse.
    code_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    code_label->setStyleSheet(QStringLiteral("border: 2px solid #1f4f7a; padding: 14px; color: #111827;"));
    layout->addWidget(code_label);
    auto* buttons = new QHBoxLayout();
    auto* save = dialog_button(QStringLiteral("DESAR EL KIT EN PDF…"), this);
    auto* done = dialog_button(QStringLiteral("JA L'HE GUARDAT"), this);
    buttons->addWidget(save);
    buttons->addStretch();
    buttons->addWidget(done);
    layout->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, guarded(this, &RecoveryCodeDialog::save_kit));
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    // The dialog takes the size its contents ask for and cannot be resized; the fixed text width
    // above sets that size.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The default way of choosing where the kit goes. save_kit calls it through this member, so it
    // can be replaced after construction.
    choose_path = [this](const QString& suggested) {
        return QFileDialog::getSaveFileName(this, tr("Desar el kit de recuperació"), suggested,
                                            tr("PDF (*.pdf)"));
    };
    center_window(this);
}

void RecoveryCodeDialog::save_kit()
{
    // The suggestion sits in the home folder and is named after the account through
    // safe_user_folder_name.
    const QString suggested =
        QDir(QDir::homePath()).filePath(QStringLiteral("kit_recuperacio_%1.pdf").arg(safe_user_folder_name(name_)));
    QString path = choose_path(suggested);
    if (path.isEmpty()) return;
    // A chosen "kit" becomes "kit.pdf", while "KIT.PDF" is kept, since the check ignores case.
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
    try {
        write_recovery_kit_pdf(path, name_, code_, now_text());
    } catch (const std::exception& e) {
        Messages::error(this, tr("Kit de recuperació"), error_text(e));
        return;
    }
    // Recorded only after a successful write.
    saved_path_ = path;
    Messages::information(this, tr("Kit de recuperació"),
                          tr("S'ha desat el kit de recuperació a:\n%1\n\nGuarda'l fora de l'ordinador.")
                              .arg(QDir::toNativeSeparators(path)));
}

RecoverPasswordDialog::RecoverPasswordDialog(QWidget* parent, const QString& name) : QDialog(parent)
{
    white(this);
    setWindowTitle(tr("He oblidat la contrasenya"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 22, 24, 22);
    auto* heading = new QLabel(tr("NOVA CONTRASENYA PER A %1").arg(name.toUpper()), this);
    heading->setFont(ui_font(16, true));
    layout->addWidget(heading);
    auto* why = new QLabel(tr("Escriu el codi del teu kit de recuperació. Sense aquest codi les dades no "
                                          "es poden obrir: ningú no pot canviar la contrasenya per tu."),
                           this);
    why->setFont(ui_font(11));
    why->setWordWrap(true);
    why->setFixedWidth(520);
    why->setMinimumHeight(why->heightForWidth(520));
    layout->addWidget(why);
    auto add_field = [&](const QString& label, bool masked) { return add_dialog_field(this, layout, label, masked, 13, 28); };
    // The code is shown in clear text and in the code font; the two password fields are masked.
    code_field = add_field(tr("Codi de recuperació"), false);
    code_field->setFont(code_font(13));
    new_field = add_field(tr("Nova contrasenya"), true);
    repeat_field = add_field(tr("Repeteix la contrasenya"), true);
    add_dialog_buttons(this, layout, tr("ACCEPTAR"), [this] { accept_clicked(); });
    code_field->setFocus();
    center_window(this);
}

void RecoverPasswordDialog::accept_clicked()
{
    const QString title = tr("He oblidat la contrasenya");
    // Only the emptiness of the normalised code is checked here; whether the code opens anything
    // is left to whoever reads the result.
    if (normalize_recovery_code(code_field->text()).isEmpty()) {
        Messages::warning(this, title, tr("Escriu el codi de recuperació."));
        return;
    }
    // Length is counted in code points and compared with MIN_PASSWORD_LENGTH.
    if (code_points(new_field->text()) < MIN_PASSWORD_LENGTH) {
        Messages::warning(this, title, tr("Posa almenys %1 caràcters.").arg(MIN_PASSWORD_LENGTH));
        return;
    }
    if (new_field->text() != repeat_field->text()) {
        Messages::warning(this, title, tr("Les dues contrasenyes no coincideixen."));
        return;
    }
    // Keeps the code as typed, not normalised. result_value() stays empty unless this line is
    // reached.
    result_ = Result{code_field->text(), new_field->text()};
    accept();
}
