// The settings and backups workflow; see settings_controller.h.
#include "engine/planner/settings_controller.h"

#include "common/message_box.h"
#include "engine/menu/replacement.h"
#include "engine/planner/backups.h"
#include "engine/planner/settings_dialog.h"
#include "engine/store/app_repository.h"

// Members are set up in declaration order, so `store_` and `ctx_` are already bound when
// `backups_` is built from them. Moving `backups_` above them in the header would hand it unbound
// references.
SettingsController::SettingsController(AppRepository& store, const EngineContext& context, QWidget* window,
                                       QObject* parent)
    : QObject(parent), store_(store), ctx_(context), window_(window),
      backups_(std::make_unique<BackgroundBackups>(ctx_, store_))
{
}

// Defined here rather than in the header because the unique_ptr deletes a BackgroundBackups, which
// the header only forward-declares. The complete type comes from backups.h, included in this file.
SettingsController::~SettingsController() = default;

void SettingsController::open_settings()
{
    // The dialog gets today's date so that check_profile refuses a birth date later than today.
    // The dialog's constructor reads the profile without a catch, so a failure there leaves this
    // method before anything is emitted.
    SettingsDialog dialog(window_, store_, ctx_.today());
    // Cancel, or closing the dialog, emits nothing and shows no box. Only save() accepts the
    // dialog, and it does so after every write has succeeded.
    if (dialog.exec() != QDialog::Accepted) return;
    // Starts empty. If the read-back below throws, the signal carries no profile even though the
    // dialog's writes went through.
    std::optional<UserProfile> profile;
    try {
        profile = store_.get_user_profile();
    } catch (const std::exception& e) {
        // The dialog stored the profile; the name shown stays until the next start.
        log_.log(ctx_, QStringLiteral("configuració"), e);
    }
    // Emitted before the information box, so listeners see the new data while the modal box is
    // still up. It is emitted whether the read-back worked or not.
    emit settings_stored(profile);
    Messages::information(window_, tr("Configuració"),
                          tr("Dades de l'usuari i configuració guardades."));
}

// Each of these three calls only hands on to the background backups object. Starting, queueing and
// waiting all happen there.
void SettingsController::make_automatic_backup() { backups_->start_daily(); }

void SettingsController::make_latest_backup() { backups_->start_latest(); }

void SettingsController::wait_for_backups() { backups_->wait(); }

void SettingsController::help()
{
    // The numbers are part of each translated string. Adding or removing an item means renumbering
    // the ones after it by hand. Item 8 takes its count from MAX_REPLACEMENTS, so the text follows
    // that constant.
    const QStringList lines = {
        tr("1. A DESPENSA marca què tens a casa."),
        tr("2. Tria les kcal."),
        tr("3. Tria 3, 4 o 5 àpats."),
        tr("4. MENÚ AUTOMÀTIC usa primer el REBOST i completa amb la BASE."),
        tr("5. Pots editar, afegir o treure aliments."),
        tr("6. A DESPENSA, AFEGIR ALIMENT NOU guarda un aliment propi a les teves dades (no al cartutx)."),
        tr("7. Pots guardar RACIONS HABITUALS i FAVORITS."),
        tr("8. CANVIAR mostra fins a %1 alternatives i substitueix només l'aliment seleccionat.")
            .arg(MAX_REPLACEMENTS),
        tr("9. Pots copiar un DIA o una SETMANA sencera."),
        tr("10. Marca SETMANES BONES per reutilitzar-les."),
        tr("11. PES I MESURES guarda kg i centímetres."),
        tr("12. LLISTA COMPRA pot mostrar DIA o SETMANA i marcar cada producte comprat un per un."),
        tr("13. En GUARDAR DIA pots indicar si ha anat bé, si has tingut gana o si t'ha costat."),
        tr("14. HISTORIAL mostra els dies guardats; INFORMES mostra el progrés i pot crear un INFORME TOTAL "
           "PDF entre dues dates o de tot el període."),
        tr("15. Abans del MENÚ AUTOMÀTIC pots posar aliments EN PAUSA o obligar els que VOLS que surtin; amb "
           "↓/↑ i ENTER els pots triar ràpid."),
        tr("16. El menú automàtic recorda repeticions, freqüència i varietat setmanal."),
        tr("17. Si has tingut gana o t'ha costat, el següent automàtic s'hi adapta."),
        tr("18. PDF DE CUINA crea directament un A4 per imprimir."),
        tr("19. ALIMENTS mostra la base i els teus aliments propis; RECEPTES guarda les teves receptes, que "
           "s'afegeixen als àpats per racions."),
        tr("20. Hi ha còpia diària i una còpia ULTIM de l'estat més recent."),
        tr("21. Des del MENÚ AUTOMÀTIC, GENERAR SETMANA fa els set dies a partir del dia en pantalla i obre "
           "MENÚ DE LA SETMANA, on pots obrir cada dia, canviar un aliment, fer la LLISTA DE LA COMPRA "
           "d'aquells set dies i el PDF."),
        tr("22. Els dies posteriors a avui són PLANIFICATS: no compten als informes, al quadre de progrés "
           "ni al control nutricional fins que arriben. Passar per un dia buit amb les fletxes no el "
           "guarda."),
        tr("23. A INFORMES, INFORME TOTAL PDF també pot EXPORTAR el període en CSV i .xlsx per a la "
           "dietista."),
    };
    // The items are joined with single newlines into one information box under the title "Ajuda".
    Messages::information(window_, tr("Ajuda"), lines.join(QLatin1Char('\n')));
}

void SettingsController::manual_menu()
{
    // Only shows a note. Manual editing already lives in the main window, so nothing else is
    // opened.
    Messages::information(window_, tr("Menú manual"),
                          tr("Ja el tens actiu a la pantalla principal: pots AFEGIR, EDITAR i TREURE "
                             "aliments de cada àpat."));
}
