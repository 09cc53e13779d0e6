#pragma once
// The named colours of every window, as the "#RRGGBB" text that style sheets,
// labels and QColor all take. A misspelt name does not compile, where a
// misspelt key of a map gave an empty colour.
#include <QString>

namespace palette {

inline const QString bg = QStringLiteral("#F5F7FA");           // page behind the panels
inline const QString panel = QStringLiteral("#FFFFFF");        // panels and cards
inline const QString line = QStringLiteral("#D9DEE7");         // frames and separators
inline const QString text = QStringLiteral("#20252B");         // body text
inline const QString muted = QStringLiteral("#6B7280");        // hints and secondary text
inline const QString heading = QStringLiteral("#173B73");      // window and section headings
inline const QString caption = QStringLiteral("#334155");      // field captions beside an input
inline const QString blue = QStringLiteral("#235FA7");
inline const QString blue_soft = QStringLiteral("#EAF2FF");
inline const QString green = QStringLiteral("#2E7D32");
inline const QString green_soft = QStringLiteral("#EDF8EA");
inline const QString yellow_soft = QStringLiteral("#FFF8DF");
inline const QString orange_soft = QStringLiteral("#FFF0E5");
inline const QString purple_soft = QStringLiteral("#F3ECFF");
inline const QString danger = QStringLiteral("#B3261E");

}  // namespace palette
