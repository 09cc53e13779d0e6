// The three rating circles are drawn in colour in the windows' font: with a
// monochrome symbol font picked first, green came out white and yellow black.
#include "common/fonts.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

// The most saturated pixel of the circle drawn on white.
QColor drawn_colour(const QString& circle, const QFont& font)
{
    // The 64 by 64 canvas is large enough for a 10-point glyph drawn in its centre.
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        // A black pen means a monochrome glyph comes out black or grey with zero saturation, so
        // only a colour glyph passes the saturation check.
        painter.setPen(Qt::black);
        painter.drawText(image.rect(), Qt::AlignCenter, circle);
    }
    // White has zero saturation, so any coloured pixel replaces it; taking the maximum ignores
    // pale anti-aliased edge pixels.
    QColor best(Qt::white);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.hsvSaturation() > best.hsvSaturation()) best = c;
        }
    return best;
}

}  // namespace

class TestRatingCircles : public QObject {
    Q_OBJECT

private slots:
    // The substitutes must be registered before any text is drawn, since they decide which font
    // actually draws the circles.
    void initTestCase() { register_font_substitutes(); }

    void circles_are_coloured_data()
    {
        QTest::addColumn<QString>("circle");
        QTest::addColumn<int>("hue_low");
        QTest::addColumn<int>("hue_high");
        QTest::addColumn<bool>("bold");
        // Hue ranges are in degrees: green 90 to 160, yellow 35 to 65, red 0 to 20.
        QTest::newRow("verd") << QString::fromUtf8("🟢") << 90 << 160 << false;
        QTest::newRow("groc") << QString::fromUtf8("🟡") << 35 << 65 << false;
        QTest::newRow("vermell") << QString::fromUtf8("🔴") << 0 << 20 << false;
        // The bold rows check that bold text also ends up with the colour glyph.
        QTest::newRow("verd en negreta") << QString::fromUtf8("🟢") << 90 << 160 << true;
        QTest::newRow("groc en negreta") << QString::fromUtf8("🟡") << 35 << 65 << true;
    }

    void circles_are_coloured()
    {
        QFETCH(QString, circle);
        QFETCH(int, hue_low);
        QFETCH(int, hue_high);
        QFETCH(bool, bold);
        QFont font(QStringLiteral("Segoe UI"));
        font.setPointSize(10);
        font.setBold(bold);
        const QColor colour = drawn_colour(circle, font);
        // Saturation runs from 0 to 255, so anything above 150 is clearly coloured rather than
        // grey.
        QVERIFY2(colour.hsvSaturation() > 150, qPrintable(colour.name()));
        QVERIFY2(colour.hsvHue() >= hue_low && colour.hsvHue() <= hue_high, qPrintable(colour.name()));
    }
};

QTEST_MAIN(TestRatingCircles)
#include "test_rating_circles.moc"
