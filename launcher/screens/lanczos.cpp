/*
 * Resizes an image with a radius-3 Lanczos kernel in two separable passes. contributions() builds
 * a table for each output column or row that gives its first source index, how many sources it
 * uses and their normalised weights. lanczos3_resize() applies the column table along every source
 * row into floats, then applies the row table down those floats into bytes.
 */
#include "launcher/screens/lanczos.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double A = 3.0;

double sinc(double x)
{
    // sin(x)/x is 0/0 at zero, and its limit there is 1.
    if (x == 0.0) return 1.0;
    const double px = M_PI * x;
    return std::sin(px) / px;
}

double lanczos(double x) { return std::abs(x) < A ? sinc(x) * sinc(x / A) : 0.0; }

// For every output position: first source index and normalised weights.
struct Contributions {
    std::vector<int> first;
    std::vector<int> count;
    std::vector<float> weights;
    int width = 0;  // weights per output position (padded)
};

Contributions contributions(int in, int out)
{
    Contributions c;
    const double scale = double(out) / in;
    // Widening the kernel when reducing keeps it a low-pass filter.
    const double stretch = scale < 1.0 ? 1.0 / scale : 1.0;
    const double support = A * stretch;
    // Leaves room for every source index within ±support of a centre. Reducing 4 pixels to 2 gives
    // stretch 2, support 6 and width 13; enlarging gives support 3 and width 7.
    c.width = int(std::ceil(support)) * 2 + 1;
    c.first.resize(out);
    c.count.resize(out);
    c.weights.assign(size_t(out) * c.width, 0.0f);
    for (int o = 0; o < out; ++o) {
        // Maps the output pixel's centre back to source coordinates. For 4 to 2, o=0 gives centre
        // 0.5, so after clamping to the image lo=0 and hi=3: four sources weighted by
        // lanczos((i-0.5)/2).
        const double centre = (o + 0.5) / scale - 0.5;
        // The +1 leaves out a source exactly at centre-support, where the weight is zero.
        const int lo = std::max(0, int(std::floor(centre - support)) + 1);
        const int hi = std::min(in - 1, int(std::floor(centre + support)));
        double total = 0.0;
        int n = 0;
        for (int i = lo; i <= hi && n < c.width; ++i, ++n) {
            const double w = lanczos((i - centre) / stretch);
            c.weights[size_t(o) * c.width + n] = float(w);
            total += w;
        }
        if (n == 0) {  // a single source pixel
            c.weights[size_t(o) * c.width] = 1.0f;
            n = 1;
            total = 1.0;
        }
        // Dividing by the sum makes the weights add to 1, so a flat colour comes out unchanged
        // even where the image edge clips the kernel.
        for (int k = 0; k < n; ++k) c.weights[size_t(o) * c.width + k] = float(c.weights[size_t(o) * c.width + k] / total);
        c.first[o] = n == 0 ? 0 : lo;
        c.count[o] = n;
        // When no source lies in range, the single weight of 1 falls on the nearest source pixel,
        // clamped into the image.
        if (lo > hi) c.first[o] = std::clamp(int(std::lround(centre)), 0, in - 1);
    }
    return c;
}

// Negative lobes can push a sum below 0 or above 255 near sharp edges, so the sum is rounded and
// then clamped into a byte.
unsigned char clamp_byte(float v) { return static_cast<unsigned char>(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

QImage lanczos3_resize(const QImage& source, QSize size)
{
    const QImage src = source.convertToFormat(QImage::Format_RGB888);
    const int sw = src.width(), sh = src.height();
    const int dw = std::max(1, size.width()), dh = std::max(1, size.height());
    if (sw <= 0 || sh <= 0) return QImage();

    const Contributions cx = contributions(sw, dw);
    const Contributions cy = contributions(sh, dh);

    // Horizontal pass into floats, then vertical pass into bytes.
    std::vector<float> mid(size_t(dw) * sh * 3);
    for (int y = 0; y < sh; ++y) {
        const unsigned char* row = src.constScanLine(y);
        // mid is packed at dw*3 floats per row and keeps the horizontal sums unrounded until the
        // vertical pass.
        float* out = &mid[size_t(y) * dw * 3];
        for (int x = 0; x < dw; ++x) {
            const float* w = &cx.weights[size_t(x) * cx.width];
            const unsigned char* p = row + size_t(cx.first[x]) * 3;
            float r = 0, g = 0, b = 0;
            for (int k = 0; k < cx.count[x]; ++k, p += 3) {
                r += w[k] * p[0];
                g += w[k] * p[1];
                b += w[k] * p[2];
            }
            out[x * 3] = r;
            out[x * 3 + 1] = g;
            out[x * 3 + 2] = b;
        }
    }
    QImage result(dw, dh, QImage::Format_RGB888);
    std::vector<float> acc(size_t(dw) * 3);
    for (int y = 0; y < dh; ++y) {
        std::fill(acc.begin(), acc.end(), 0.0f);
        const float* w = &cy.weights[size_t(y) * cy.width];
        for (int k = 0; k < cy.count[y]; ++k) {
            const float* in = &mid[size_t(cy.first[y] + k) * dw * 3];
            const float wk = w[k];
            for (int i = 0; i < dw * 3; ++i) acc[i] += wk * in[i];
        }
        unsigned char* out = result.scanLine(y);
        for (int i = 0; i < dw * 3; ++i) out[i] = clamp_byte(acc[i]);
    }
    return result;
}
