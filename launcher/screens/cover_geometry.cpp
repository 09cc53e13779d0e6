/*
 * Fits a picture inside the canvas while keeping its shape, and maps canvas points back to picture
 * pixels so the click boxes can be tested.
 */
#include "launcher/screens/cover_geometry.h"

#include <algorithm>

CoverGeom compute_cover_geom(QSize canvas, QSize source)
{
    // Every size is clamped to at least 1, so an empty canvas or picture never divides by zero.
    const int cw = std::max(1, canvas.width());
    const int ch = std::max(1, canvas.height());
    const int sw = std::max(1, source.width());
    const int sh = std::max(1, source.height());
    // The smaller ratio wins. Example: a 768x600 canvas and a 1536x1024 picture give min(0.5,
    // 0.586) = 0.5, so the picture is scaled to 768x512 at x=0, y=44.
    const double scale = std::min(double(cw) / sw, double(ch) / sh);
    CoverGeom g;
    g.source_width = sw;
    g.source_height = sh;
    g.scaled_width = std::max(1, int(sw * scale));
    g.scaled_height = std::max(1, int(sh * scale));
    g.x = (cw - g.scaled_width) / 2;
    g.y = (ch - g.scaled_height) / 2;
    return g;
}

std::optional<QPointF> cover_to_picture(const std::optional<CoverGeom>& geom, QPointF p)
{
    // A default CoverGeom has zero scaled sizes, so it is treated as having no geometry at all.
    if (!geom || geom->scaled_width == 0 || geom->scaled_height == 0) return std::nullopt;
    return QPointF((p.x() - geom->x) * double(geom->source_width) / geom->scaled_width,
                   (p.y() - geom->y) * double(geom->source_height) / geom->scaled_height);
}

bool cover_point_in_box(const std::optional<CoverGeom>& geom, QPointF p, const std::optional<CoverBox>& box)
{
    if (!box) return false;
    const auto q = cover_to_picture(geom, p);
    if (!q) return false;
    // Edges are inclusive, so a point on the box's border counts as inside.
    return q->x() >= box->left && q->x() <= box->right && q->y() >= box->top && q->y() <= box->bottom;
}
