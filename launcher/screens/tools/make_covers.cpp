// Paints the launcher's two cover pictures (1536 × 1024) into a folder:
//   dovedova_make_covers <output folder>
// The buttons and the close mark are drawn inside the clickable areas the
// launcher maps clicks to, so keep the rectangles below in step with
// launcher/screens/cover_geometry.h when changing either.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>

namespace {

// Cover size in pixels. Every coordinate below is absolute within it, including the button and
// close rectangles that must match the launcher's click areas.
constexpr int W = 1536;
constexpr int H = 1024;

// The serif face is asked for by a single family. The sans face falls back through Open Sans, Noto
// Sans and DejaVu Sans in that order, so the result depends on which fonts are installed. `weight`
// is cast to QFont::Weight, with values such as 400, 700 or 800.
QFont font(int pixel_size, int weight, bool serif = false)
{
    QFont f(serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("Open Sans"));
    if (!serif) f.setFamilies({QStringLiteral("Open Sans"), QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(pixel_size);
    f.setWeight(QFont::Weight(weight));
    return f;
}

// Vertical gradient over the whole picture, then two translucent white ellipses centred partly off
// the canvas (x −120 and x 1600), so only their curves show.
void background(QPainter& p, QColor top, QColor bottom)
{
    QLinearGradient g(0, 0, 0, H);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(0, 0, W, H, g);
    // A few soft, large shapes give depth without noise.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(QPointF(-120, 1020), 520, 380);
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawEllipse(QPointF(1600, -80), 420, 300);
}

// Twelve faint discs are drawn from the widest (radius r + 24) inward, each 10 px below the
// centre. Their alpha of 5 adds up toward the middle, giving a soft shadow under the filled
// circle. The caller sets the pen; plate sets NoPen first.
void shadowed_circle(QPainter& p, QPointF c, double r, QColor fill)
{
    for (int i = 12; i > 0; --i) {
        p.setBrush(QColor(60, 40, 20, 5));
        p.drawEllipse(c + QPointF(0, 10), r + i * 2.0, r + i * 2.0);
    }
    p.setBrush(fill);
    p.drawEllipse(c, r, r);
}

// The transform is saved and restored so the translation and rotation by `angle` degrees stay
// local. The blade runs from the origin to `len` along the rotated x axis as two mirrored cubics.
// Its midrib is 30% darker and stops at 90% of the length.
void leaf(QPainter& p, QPointF at, double len, double angle, QColor colour)
{
    p.save();
    p.translate(at);
    p.rotate(angle);
    QPainterPath path;
    path.moveTo(0, 0);
    path.cubicTo(len * 0.3, -len * 0.35, len * 0.75, -len * 0.3, len, 0);
    path.cubicTo(len * 0.75, len * 0.3, len * 0.3, len * 0.35, 0, 0);
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawPath(path);
    p.setPen(QPen(colour.darker(130), 2));
    p.drawLine(QPointF(2, 0), QPointF(len * 0.9, 0));
    p.restore();
}

// Rind disc, then a pale pith disc at 88% of the radius, then eight flesh wedges at 80%. Each
// wedge starts 4° past its 45° step and spans 37°, leaving 8° gaps where the pith shows.
void citrus(QPainter& p, QPointF c, double r, QColor rind, QColor flesh)
{
    p.setPen(Qt::NoPen);
    p.setBrush(rind);
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(255, 250, 235));
    p.drawEllipse(c, r * 0.88, r * 0.88);
    p.setBrush(flesh);
    for (int i = 0; i < 8; ++i) {
        const double a0 = i * 45.0 + 4, span = 37.0;
        QPainterPath seg;
        seg.moveTo(c);
        seg.arcTo(QRectF(c.x() - r * 0.8, c.y() - r * 0.8, r * 1.6, r * 1.6), a0, span);
        seg.closeSubpath();
        p.drawPath(seg);
    }
}

// Plate of radius 250 with its shadow, a rim ring between radius 200 and 188, then the food in
// order, so later pieces lie on top.
void plate(QPainter& p, QPointF c)
{
    p.setPen(Qt::NoPen);
    shadowed_circle(p, c, 250, QColor(250, 250, 247));
    p.setBrush(QColor(240, 238, 232));
    p.drawEllipse(c, 200, 200);
    p.setBrush(QColor(252, 252, 250));
    p.drawEllipse(c, 188, 188);
    // Greens.
    const QColor greens[] = {QColor(86, 140, 74), QColor(112, 166, 88), QColor(70, 120, 64)};
    // Nine leaves are scattered around a point up and left of the centre, using cos and sin at
    // different steps. Three lengths (110, 125, 140) and three greens cycle by i % 3, and each
    // leaf is turned 24° further than the last.
    for (int i = 0; i < 9; ++i)
        leaf(p, c + QPointF(-60 + std::cos(i * 0.7) * 40, -40 + std::sin(i * 1.3) * 50), 110 + (i % 3) * 15,
             150 + i * 24, greens[i % 3]);
    // Tomato halves.
    for (const QPointF off : {QPointF(70, 60), QPointF(120, -10), QPointF(30, 120)}) {
        p.setBrush(QColor(204, 63, 48));
        p.drawEllipse(c + off, 34, 34);
        p.setBrush(QColor(230, 96, 74));
        p.drawEllipse(c + off, 26, 26);
        p.setBrush(QColor(250, 214, 150));
        // Five seeds on a ring of radius 13, spaced 1.256 rad apart, about a fifth of a turn.
        for (int s = 0; s < 5; ++s) p.drawEllipse(c + off + QPointF(std::cos(s * 1.256) * 13, std::sin(s * 1.256) * 13), 4, 6);
    }
    // A slice of salmon-coloured protein.
    p.save();
    p.translate(c + QPointF(-40, 95));
    p.rotate(-18);
    p.setBrush(QColor(235, 142, 104));
    p.drawRoundedRect(QRectF(-80, -32, 160, 64), 30, 30);
    p.setPen(QPen(QColor(250, 206, 180), 4));
    for (int i = -2; i <= 2; ++i) p.drawLine(QPointF(i * 28 - 8, -26), QPointF(i * 28 + 10, 26));
    p.restore();
}

// Centred at 1514,22 with radius 17, the disc spans x 1497–1531 and y 5–39, inside the close area.
void close_mark(QPainter& p, QColor colour)
{
    // Inside the close area 1492,0 – 1536,45.
    const QPointF c(1514, 22);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(c, 17, 17);
    p.setPen(QPen(colour, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-7, -7), c + QPointF(7, 7));
    p.drawLine(c + QPointF(-7, 7), c + QPointF(7, -7));
}

// Six shadow layers lie under the pill, each grown by i on every side and shifted down 5 px. The
// corner radius is half the height, so the ends are round. The label is white, 30 px, weight 800
// and centred.
void pill_button(QPainter& p, QRectF r, QColor fill, const QString& text)
{
    p.setPen(Qt::NoPen);
    for (int i = 6; i > 0; --i) {
        p.setBrush(QColor(0, 0, 0, 8));
        p.drawRoundedRect(r.adjusted(-i, -i + 5, i, i + 5), r.height() / 2 + i, r.height() / 2 + i);
    }
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, fill.lighter(115));
    g.setColorAt(1, fill);
    p.setBrush(g);
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    p.setPen(Qt::white);
    p.setFont(font(30, 800));
    p.drawText(r, Qt::AlignCenter, text);
}

QImage entry_cover()
{
    // RGB32 has no alpha channel; the background gradient fills every pixel first.
    QImage img(W, H, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    background(p, QColor(248, 243, 233), QColor(234, 222, 200));

    plate(p, QPointF(1150, 430));
    citrus(p, QPointF(1360, 705), 70, QColor(233, 196, 60), QColor(246, 222, 110));
    leaf(p, QPointF(900, 705), 90, -30, QColor(112, 166, 88));

    p.setPen(QColor(31, 61, 43));
    p.setFont(font(118, 700, true));
    p.drawText(QRectF(110, 250, 760, 190), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("BRANVEL"));
    p.setPen(QColor(91, 74, 54));
    p.setFont(font(40, 400));
    p.drawText(QRectF(116, 440, 760, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("El teu pla d'alimentació, dia a dia"));
    p.setPen(QPen(QColor(47, 107, 69), 4));
    p.drawLine(QPointF(118, 525), QPointF(300, 525));
    p.setPen(QColor(110, 96, 78));
    p.setFont(font(27, 400));
    p.drawText(QRectF(116, 550, 700, 200), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Menús equilibrats, llista de la compra\ni seguiment del pes. Cada persona\namb les seves dades i la seva contrasenya."));

    // Entry button inside 560,873 – 974,951.
    pill_button(p, QRectF(576, 882, 382, 60), QColor(47, 107, 69), QStringLiteral("ENTRAR"));
    close_mark(p, QColor(91, 74, 54));
    return img;
}

QImage exit_cover()
{
    QImage img(W, H, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    background(p, QColor(246, 238, 226), QColor(233, 214, 196));

    // A cup of tea at rest.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    // Translucent saucer ellipse under the cup's bottom at y 520.
    p.drawEllipse(QPointF(768, 520), 240, 60);
    p.setBrush(QColor(250, 250, 247));
    QPainterPath cup;
    // Cup body: a straight rim from x 640 to 896 at y 360, and two cubics meeting at the bottom
    // point 768,520.
    cup.moveTo(640, 360);
    cup.lineTo(896, 360);
    cup.cubicTo(890, 470, 850, 520, 768, 520);
    cup.cubicTo(686, 520, 646, 470, 640, 360);
    p.drawPath(cup);
    p.setPen(QPen(QColor(250, 250, 247), 16));
    p.setBrush(Qt::NoBrush);
    // Handle: a 16 px outline ring in the cup's colour, to the right of the body.
    p.drawEllipse(QPointF(910, 420), 38, 34);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(176, 112, 64));
    // Tea surface: a flat ellipse just below the rim.
    p.drawEllipse(QPointF(768, 362), 126, 14);
    p.setPen(QPen(QColor(160, 140, 120, 140), 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Three steam curves, 48 px apart, rising from y 330 to 220.
    for (int i = 0; i < 3; ++i) {
        QPainterPath steam;
        const double x = 720 + i * 48;
        steam.moveTo(x, 330);
        steam.cubicTo(x - 20, 290, x + 20, 260, x, 220);
        p.drawPath(steam);
    }
    leaf(p, QPointF(560, 520), 80, -160, QColor(112, 166, 88));
    leaf(p, QPointF(980, 520), 80, -20, QColor(86, 140, 74));

    p.setPen(QColor(122, 52, 40));
    p.setFont(font(110, 700, true));
    // Title centred across the full width of the picture.
    p.drawText(QRectF(0, 590, W, 140), Qt::AlignCenter, QStringLiteral("Fins aviat!"));
    // The line under it is the launcher's own, true to what happened: the
    // picture shows the same cover whether anyone's data was saved or not.

    // Closing button inside 541,880 – 996,952.
    pill_button(p, QRectF(560, 888, 418, 58), QColor(138, 59, 46), QStringLiteral("TANCAR"));
    close_mark(p, QColor(122, 52, 40));
    return img;
}

}  // namespace

int main(int argc, char* argv[])
{
    // QFont and QPainter text drawing need a QGuiApplication to exist.
    QGuiApplication app(argc, argv);
    // Output folder from the first argument, else the current folder; mkpath creates it if
    // missing.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    // Because of &&, the exit cover is neither painted nor written when the entry cover fails to
    // save. Any failure gives exit code 1 and a message on stderr.
    const bool ok = entry_cover().save(QDir(out).filePath(QStringLiteral("PORTADA_ENTRADA.png")), "PNG") &&
                    exit_cover().save(QDir(out).filePath(QStringLiteral("PORTADA_SORTIDA.png")), "PNG");
    std::fprintf(ok ? stdout : stderr, ok ? "covers written\n" : "could not write the covers\n");
    return ok ? 0 : 1;
}
