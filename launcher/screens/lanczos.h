#pragma once
// Lanczos-3 resampling of the cover pictures: sharp when enlarged, no moiré
// when reduced. Always resample from the full-size picture.
#include <QImage>
#include <QSize>

// `source` in any format; the result is RGB888 of exactly `size` (each side at least 1).
QImage lanczos3_resize(const QImage& source, QSize size);
