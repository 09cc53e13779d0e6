#pragma once
// Logs a failure of a read the screen can do without (a figure, a label): the
// window goes on with a default, and the log gets one line per distinct
// failure of an area rather than one per redraw.
#include "common/errors.h"
#include "engine/foundation/engine_context.h"

#include <QHash>
#include <QString>

#include <exception>

class OnceLog {
public:
    void log(const EngineContext& context, const QString& area, const std::exception& e)
    {
        const QString text = error_text(e);
        if (last_.value(area) == text) return;
        last_.insert(area, text);
        context.log_error(area, e);
    }

private:
    QHash<QString, QString> last_;
};
