// Cover placement, click mapping with inclusive edges, and the resampler.
#include "launcher/screens/cover_geometry.h"
#include "launcher/screens/lanczos.h"

#include <QTest>

// The cover tests need no application object, as QTEST_APPLESS_MAIN at the end shows. Geometry,
// click mapping and resampling are checked as plain computations.
class TestCoverGeometry : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the centred, aspect-kept fit of the picture. For full hd the scale is
    // min(1920/1536, 1080/1024) = 1080/1024, so the width is 1536 × 1080/1024 = 1620 and x = (1920
    // − 1620)/2 = 150. For the tall window the scale is 1000/1536, so the height is 1024 ×
    // 1000/1536 = 666.67, expected as 666, and y = (1200 − 666)/2 = 267. An empty canvas is
    // expected to give a 1×1 placement.
    void placement_data()
    {
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QRect>("expected");  // x, y, scaled width, scaled height
        QTest::newRow("full hd") << QSize(1920, 1080) << QSize(1536, 1024) << QRect(150, 0, 1620, 1080);
        QTest::newRow("tall window") << QSize(1000, 1200) << QSize(1536, 1024) << QRect(0, 267, 1000, 666);
        QTest::newRow("same size") << QSize(1536, 1024) << QSize(1536, 1024) << QRect(0, 0, 1536, 1024);
        QTest::newRow("degenerate canvas") << QSize(0, 0) << QSize(1536, 1024) << QRect(0, 0, 1, 1);
    }
    void placement()
    {
        QFETCH(QSize, canvas);
        QFETCH(QSize, source);
        QFETCH(QRect, expected);
        const CoverGeom g = compute_cover_geom(canvas, source);
        QCOMPARE(QRect(g.x, g.y, g.scaled_width, g.scaled_height), expected);
    }

    void hits_on_full_hd_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("entry");
        QTest::addColumn<bool>("close");
        // Canvas x maps back to the picture as (x − 150) × 1536/1620. So 741 gives 560.36, inside
        // the entry area, and 740 gives 559.41, outside it. The entry area's left edge therefore
        // falls between these two canvas pixels.
        QTest::newRow("just inside left") << QPointF(741, 921) << true << false;
        QTest::newRow("just outside left") << QPointF(740, 921) << false << false;
        // Picture x 560 is canvas 150 + 560 × 1620/1536 = 740.625 — not a whole pixel;
        // picture corners that are whole pixels on the canvas test the edges exactly.
        QTest::newRow("border left of picture") << QPointF(100, 921) << false << false;
        // Canvas x 1769 maps to picture x (1769 − 150) × 1536/1620 = 1535.05. That is one pixel
        // short of the picture's right edge, and it is still inside the close area.
        QTest::newRow("close corner") << QPointF(150 + 1620 - 1, 1) << false << true;
        // Canvas x 1770 maps to picture x 1536 exactly, and y 0 maps to 0. The close area's right
        // and top edges are therefore expected to count as hits.
        QTest::newRow("close right edge exactly") << QPointF(150 + 1620, 0) << false << true;
        // Canvas x 1800 is past the picture's right edge at 150 + 1620 = 1770. It hits nothing,
        // even though the close area sits in that corner.
        QTest::newRow("border right of picture") << QPointF(1800, 10) << false << false;
    }
    void hits_on_full_hd()
    {
        QFETCH(QPointF, point);
        QFETCH(bool, entry);
        QFETCH(bool, close);
        const auto g = std::optional<CoverGeom>(compute_cover_geom(QSize(1920, 1080), QSize(1536, 1024)));
        QCOMPARE(cover_point_in_box(g, point, ENTRY_MAIN_AREA), entry);
        QCOMPARE(cover_point_in_box(g, point, COVER_CLOSE_AREA), close);
    }

    void mapping_matches_the_worked_example()
    {
        const auto g = std::optional<CoverGeom>(compute_cover_geom(QSize(1920, 1080), QSize(1536, 1024)));
        // The y value traces as 921 × 1024/1080 = 873.24. Full hd has no vertical border, so no
        // offset is subtracted.
        const QPointF in = *cover_to_picture(g, QPointF(741, 921));
        QVERIFY(qAbs(in.x() - 560.36) < 0.01 && qAbs(in.y() - 873.24) < 0.01);
        QVERIFY(qAbs(cover_to_picture(g, QPointF(740, 921))->x() - 559.41) < 0.01);
    }

    void edges_are_inclusive()
    {
        // At scale 1 picture pixels are canvas pixels, so every edge can be hit exactly.
        const auto g = std::optional<CoverGeom>(compute_cover_geom(QSize(1536, 1024), QSize(1536, 1024)));
        for (const CoverBox& box : {ENTRY_MAIN_AREA, EXIT_MAIN_AREA}) {
            QVERIFY(cover_point_in_box(g, QPointF(box.left, box.top), box));
            QVERIFY(cover_point_in_box(g, QPointF(box.right, box.bottom), box));
            // Half a pixel past an edge must already miss. This pins the boundary to the exact box
            // value, not to a rounded one.
            QVERIFY(!cover_point_in_box(g, QPointF(box.left - 0.5, box.top), box));
            QVERIFY(!cover_point_in_box(g, QPointF(box.right, box.bottom + 0.5), box));
        }
        // A missing geometry or a missing box is expected to give no hit, not to be treated as a
        // hit everywhere.
        QVERIFY(!cover_point_in_box(std::nullopt, QPointF(600, 900), ENTRY_MAIN_AREA));
        QVERIFY(!cover_point_in_box(g, QPointF(600, 900), std::nullopt));
    }

    void lanczos_keeps_flat_colour_and_size_data()
    {
        QTest::addColumn<QSize>("target");
        QTest::newRow("enlarge") << QSize(1620, 1080);
        QTest::newRow("reduce") << QSize(300, 200);
        QTest::newRow("one pixel") << QSize(1, 1);
    }
    // A uniform image must come back uniform at every target size, one pixel included. That holds
    // only if the weights used for each output pixel add up to one.
    void lanczos_keeps_flat_colour_and_size()
    {
        QFETCH(QSize, target);
        QImage flat(1536, 1024, QImage::Format_RGB888);
        flat.fill(QColor(244, 239, 229));
        const QImage out = lanczos3_resize(flat, target);
        QCOMPARE(out.size(), target);
        QCOMPARE(out.pixelColor(0, 0), QColor(244, 239, 229));
        QCOMPARE(out.pixelColor(target.width() - 1, target.height() / 2), QColor(244, 239, 229));
    }

    void lanczos_keeps_an_edge_where_it_was()
    {
        // Left half black, right half white: after doubling, the edge stays at the middle.
        QImage src(64, 8, QImage::Format_RGB888);
        src.fill(Qt::white);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 32; ++x) src.setPixelColor(x, y, Qt::black);
        const QImage out = lanczos3_resize(src, QSize(128, 16));
        // At double size, the three-lobe kernel reads about three source pixels on each side,
        // which is six output pixels. Pixels 50 and 78 lie 14 away from the edge at 64, so each
        // sees one colour only. Pixels 63 and 64 straddle the edge, so their grays should sum
        // close to 255.
        QVERIFY(qGray(out.pixel(50, 8)) < 10);
        QVERIFY(qGray(out.pixel(78, 8)) > 245);
        QVERIFY(qAbs(qGray(out.pixel(63, 8)) + qGray(out.pixel(64, 8)) - 255) < 40);
    }
};

QTEST_APPLESS_MAIN(TestCoverGeometry)
#include "test_cover_geometry.moc"
