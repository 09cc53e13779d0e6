// Not a test: generates a week on the demo cartridge, draws the week window
// into menu_setmana.png and writes the week's PDF beside it (first argument:
// the output folder), to look at them or put them in docs/.
#include "engine/menu/week_pdf.h"
#include "engine/menu/week_window.h"
#include "engine/planner/menu_controller.h"
#include "tests/support/app_fixture.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    AppFixture f(AppFixture::Cartridge::Demo);
    f.root->resize(1400, 860);
    WeekWindow* window = f.app->menu_controller()->generate_auto_week({}, false);
    if (!window) return 1;
    window->showNormal();
    window->resize(1600, 900);
    QCoreApplication::processEvents();
    window->fill();
    QCoreApplication::processEvents();
    window->grab().save(QDir(out).filePath(QStringLiteral("menu_setmana.png")));
    write_week_menu_pdf(QDir(out).filePath(week_menu_pdf_file_name(f.app->current_date())),
                        load_week_view(f.repo(), f.app->current_date(), f.app->context().today()), f.app->context().diet_name);
    return 0;
}
