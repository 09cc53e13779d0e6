// The suggested kcal target under the main window's target box: what it
// shows from the profile, the goal and the weights, taking it with one click,
// the person's own number, the "?" and the settings that feed it.
#include "tests/support/app_fixture.h"

#include "engine/planner/settings_dialog.h"
#include "engine/reports/target_suggestion.h"
#include "engine/reports/weight_chart.h"
#include "engine/store/setting_keys.h"
#include "tests/support/modal.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Today is 11/03/2026: a man of 40, 180 cm, 80 kg, moderately active —
// 1730 kcal basal × 1.55 = 2681.5 kcal to maintain.
void fill_profile(AppRepository& repo)
{
    repo.save_user_profile("Pau", "1986-03-11", "Home", 180);
    repo.save_weight("2026-03-10", 80.0);
    repo.set_setting(setting_key::activity_level, "1.55");
}

// The suggestion as the label shows it: a link whose text is the number.
QString link_to_take(const QString& kcal)
{
    return QStringLiteral("<a href=\"take\" style=\"color:#235FA7; text-decoration:none;\">Suggerit: %1</a>").arg(kcal);
}

// A click in the middle of a label that is all one link, as the mouse does it.
void click_link(QLabel* label)
{
    label->window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(label->window()));
    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
}

}  // namespace

class TestTargetSuggestion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { ++modal_watch_generation(); }

    void one_click_takes_the_suggestion()
    {
        AppFixture f;
        fill_profile(f.repo());
        f.repo().set_setting(setting_key::goal_weight_kg, "75");
        f.repo().set_setting(setting_key::weekly_rate_kg, "0.5");
        f.restart();
        TargetSuggestion* box = f.app->target_suggestion();
        // 2681.5 − 0.5 × 7700 / 7 = 2131.5, halves to even: 2132.
        QCOMPARE(box->value_label->text(), link_to_take("2.132"));
        QCOMPARE(f.app->target_box()->text_value(), QStringLiteral("1500"));  // nothing changes by itself

        click_link(box->value_label);
        QCOMPARE(f.app->target_box()->text_value(), QStringLiteral("2132"));
        QCOMPARE(f.app->day()->target(), 2132);
        QCOMPARE(f.repo().get_setting(setting_key::target_kcal).toString(), QStringLiteral("2132"));
        QCOMPARE(f.shown("live_kcal"), QStringLiteral("0 / 2132"));
        // The automatic menu and the week read the target through safe_target;
        // a day with food stores it too (a blank day is never stored).
        f.app->meal_cards()[0]->set_items({f.item(QString(), 100)});
        QVERIFY(f.app->day_controller()->save_current_day(true));
        QCOMPARE(f.repo().load_day("2026-03-11")->target_kcal, 2132);

        // The person's own number stays possible and stays put.
        QLineEdit* field = f.app->target_box()->findChild<QLineEdit*>();
        field->setText("1900");
        f.app->target_box()->setFocus();
        QTest::keyClick(f.app->target_box(), Qt::Key_Return);
        QCOMPARE(f.app->day()->target(), 1900);
        QCOMPARE(box->value_label->text(), link_to_take("2.132"));
        QCOMPARE(f.repo().get_setting(setting_key::target_kcal).toString(), QStringLiteral("1900"));
    }

    void the_question_mark_explains_each_figure()
    {
        AppFixture f;
        fill_profile(f.repo());
        f.repo().set_setting(setting_key::goal_weight_kg, "75");
        f.repo().set_setting(setting_key::weekly_rate_kg, "0.5");
        f.restart();
        Messages::clear();
        click_link(f.app->target_suggestion()->why_label);
        const QList<Messages::Shown> boxes = shown_of(Messages::Kind::Information);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().title, QStringLiteral("Objectiu suggerit"));
        const QString text = boxes.first().text;
        for (const QString& part :
             {QStringLiteral("MANTENIMENT ESTIMAT: 2.682 kcal al dia"),
              QStringLiteral("metabolisme basal de 1.730 kcal (home, 40 anys, 180 cm, 80,0 kg) × 1,55 per l'activitat "
                             "moderada"),
              QStringLiteral("calen pesades en almenys 2 dies dels últims 28 (n'hi ha 1)"),
              QStringLiteral("Per perdre 0,5 kg per setmana es treuen 0,5 × 7.700 / 7 = 550 kcal al dia"),
              // 5 kg at 2681.5 − 2132 = 549.5 kcal a day (the suggestion is whole
              // kcal): 70.06 days from 11/03/2026, so the 71st.
              QStringLiteral("Arribaràs als 75,0 kg cap al 21/05/2026."),
              QStringLiteral("pots escriure el teu propi objectiu")})
            QVERIFY2(text.contains(part), qPrintable(text));
    }

    void nothing_to_suggest_without_the_body()
    {
        AppFixture f;  // a new user: no sex, birth date, height or weight
        TargetSuggestion* box = f.app->target_suggestion();
        QCOMPARE(box->value_label->text(), QStringLiteral("Suggerit: —"));  // no link to take
        QVERIFY(!box->suggested());
        QVERIFY2(box->explanation().contains(
                     QStringLiteral("falta el sexe, la data de naixement, l'alçada i un pes registrat")),
                 qPrintable(box->explanation()));
        click_link(box->value_label);
        QCOMPARE(f.app->day()->target(), 1500);
    }

    void a_new_weight_moves_the_suggestion_and_the_chart_shows_the_trend()
    {
        AppFixture f;
        fill_profile(f.repo());
        f.restart();
        QCOMPARE(f.app->target_suggestion()->value_label->text(), link_to_take("2.682"));
        f.repo().save_weight("2026-03-11", 90.0);
        f.app->update_weight_history();
        // 100 kcal more basal × 1.55 = 2836.5, halves to even: 2836.
        QCOMPARE(f.app->target_suggestion()->value_label->text(), link_to_take("2.836"));
        auto* chart = f.part<WeightChart>("weight_chart");
        QCOMPARE(chart->rows().size(), 2);
        // The trend: 80, then 80 + 0.1 × (90 − 80).
        QCOMPARE(chart->trend(), (QList<double>{80.0, 81.0}));
    }

    void settings_store_the_goal_and_refuse_a_rate_too_fast()
    {
        AppFixture f;
        fill_profile(f.repo());
        f.restart();
        SettingsDialog dialog(f.root, f.repo(), f.app->context().today());
        QCOMPARE(dialog.activity_box->currentIndex(), 2);  // the stored 1.55
        dialog.activity_box->setCurrentIndex(1);
        dialog.goal_edit->setText("72,5");
        dialog.rate_edit->setText("0,9");  // 1 % of 80 kg is 0.8
        QVERIFY(!dialog.save());
        QCOMPARE(Messages::shown().last().title, QStringLiteral("Dades de l'usuari"));
        QCOMPARE(Messages::shown().last().text,
                 QStringLiteral("Revisa el ritme: com a màxim l'1 % del teu pes per setmana (0,8 kg)."));
        QCOMPARE(f.repo().get_setting(setting_key::weekly_rate_kg, "absent").toString(), QStringLiteral("absent"));
        dialog.rate_edit->setText("0,5");
        QVERIFY(dialog.save());
        QCOMPARE(f.repo().get_setting(setting_key::activity_level).toString(), QStringLiteral("1.375"));
        QCOMPARE(f.repo().get_setting(setting_key::goal_weight_kg).toString(), QStringLiteral("72.5"));
        QCOMPARE(f.repo().get_setting(setting_key::weekly_rate_kg).toString(), QStringLiteral("0.5"));
        SettingsDialog again(f.root, f.repo(), f.app->context().today());
        QCOMPARE(again.activity_box->currentIndex(), 1);
        QCOMPARE(again.goal_edit->text(), QStringLiteral("72,5"));
        QCOMPARE(again.rate_edit->text(), QStringLiteral("0,5"));

        // Through the window: emptying the goal goes back to maintaining, and
        // the suggestion follows as soon as the settings close.
        on_next_modal<SettingsDialog>([](SettingsDialog* d) {
            d->goal_edit->clear();
            d->save();
        });
        f.app->settings_controller()->open_settings();
        // 1730 × 1.375 = 2378.75.
        QCOMPARE(f.app->target_suggestion()->value_label->text(), link_to_take("2.379"));
    }
};

QTEST_MAIN(TestTargetSuggestion)
#include "test_target_suggestion.moc"
