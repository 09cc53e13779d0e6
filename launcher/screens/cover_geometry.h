#pragma once
// Where a cover picture sits on the canvas, and clicks mapped back to the
// picture's own pixels, so the clickable areas follow the picture at any size.
#include <QPointF>
#include <QRect>
#include <QSize>

#include <optional>

struct CoverGeom {
    int x = 0;
    int y = 0;
    int scaled_width = 0;
    int scaled_height = 0;
    int source_width = 0;
    int source_height = 0;
};

// Left, top, right, bottom in picture pixels; both edges inclusive.
struct CoverBox {
    int left, top, right, bottom;
};

inline constexpr CoverBox ENTRY_MAIN_AREA{560, 873, 974, 951};
inline constexpr CoverBox EXIT_MAIN_AREA{541, 880, 996, 952};
inline constexpr CoverBox COVER_CLOSE_AREA{1492, 0, 1536, 45};

// Fits the picture inside the canvas (enlarging if needed), centred.
CoverGeom compute_cover_geom(QSize canvas, QSize source);

// The point in picture coordinates, or nothing without a usable geometry.
std::optional<QPointF> cover_to_picture(const std::optional<CoverGeom>& geom, QPointF canvas_point);
bool cover_point_in_box(const std::optional<CoverGeom>& geom, QPointF canvas_point, const std::optional<CoverBox>& box);
