/*
 * Connects a running BranvelApp to the GuardedApplication. Escaped failures are logged through a
 * copy of the app's context, and close signals are routed to request_engine_close, which asks for
 * a close that runs only while the app still exists.
 */
#include "engine/planner/engine_guard.h"

#include "common/close_signals.h"
#include "common/guarded_application.h"
#include "engine/planner/branvel_app.h"

#include <QPointer>

const char* const UNEXPECTED_ERROR_AREA = "error inesperat";

void guard_engine(GuardedApplication& application, BranvelApp* app)
{
    // A copy: the log must outlive the window and the app.
    const EngineContext context = app->context();
    application.set_failure_log([context](const GuardedApplication::Failure& failure) {
        context.log_error(QString::fromUtf8(UNEXPECTED_ERROR_AREA), failure.kind,
                          failure.text + QStringLiteral(" (finestra: ") + failure.window_title + QLatin1Char(')'));
    });
    // The QPointer becomes null if the app is destroyed, so a late signal does nothing.
    QPointer<BranvelApp> guard(app);
    install_close_signal_handler(&application, [guard]() { request_engine_close(guard); });
}

void request_engine_close(BranvelApp* app)
{
    QPointer<BranvelApp> guard(app);
    request_close([guard]() {
        if (guard) guard->close_app();
    });
}
