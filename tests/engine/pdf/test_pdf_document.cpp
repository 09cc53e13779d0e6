// The layout layer on its own: what a reader of the finished file sees.
#include "common/errors.h"
#include "common/fonts.h"
#include "engine/pdf/pdf_document.h"
#include "engine/pdf/pdf_layout.h"
#include "tests/engine/pdf/pdf_readback.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QThread>

#include <atomic>

using namespace pdf;

namespace {

// Draws the footer at height mm(7): a fixed text at the left margin and the page number
// right-aligned 15 mm from the sheet's right edge; the tests expect both to read as the last line
// of each page.
void page_footer(PageCanvas& canvas)
{
    ParagraphStyle footer;
    footer.size = 8;
    canvas.draw_text(mm(15), mm(7), QStringLiteral("Peu de prova"), footer);
    canvas.draw_text(canvas.page_size().width() - mm(15), mm(7),
                     QStringLiteral("Pàgina ") + QString::number(canvas.page_number()), footer, Qt::AlignRight);
}

// Margins are left 15 mm, top 14, right 15, bottom 15, which on A4 leaves a frame 297 − 14 − 15 =
// 268 mm high.
Document make_document()
{
    Document doc(QMarginsF(mm(15), mm(14), mm(15), mm(15)));
    doc.set_footer(page_footer);
    return doc;
}

// A bold header row followed by count rows "filaN"/"valorN", count + 1 rows in all, so a lost or
// repeated row shows up when rows are counted by their prefix.
QList<Row> numbered_rows(int count)
{
    ParagraphStyle bold;
    bold.bold = true;
    QList<Row> rows{{Cell(QStringLiteral("Capçalera"), bold), Cell(QStringLiteral("Valor"), bold)}};
    for (int i = 1; i <= count; ++i)
        rows.append({Cell(QStringLiteral("fila%1").arg(i)), Cell(QStringLiteral("valor%1").arg(i))});
    return rows;
}

}  // namespace

// Each slot writes into its own QTemporaryDir and reads the file back with the poppler tools, so
// the checks see what a viewer would show.
class TestPdfDocument : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { register_font_substitutes(); }

    void metadata_title_and_author_data();
    void metadata_title_and_author();
    void data_prints_as_written_data();
    void data_prints_as_written();
    void markup_does_not_print_its_tags();
    void header_and_footer_on_every_page();
    void row_taller_than_a_page_is_split();
    void kept_block_moves_whole_to_the_next_page();
    void kept_block_longer_than_a_page_flows();
    void heading_travels_with_what_follows_data();
    void heading_travels_with_what_follows();
    void write_replaces_the_file();
    void written_file_is_the_rendered_document();
    void widths_do_not_depend_on_what_came_before();
    void same_text_in_other_faces_data();
    void same_text_in_other_faces();
    void unwritable_destination_data();
    void unwritable_destination();
    void orientation_turns_pages_frames_and_footers_data();
    void orientation_turns_pages_frames_and_footers();
    void drawing_gets_the_rest_of_the_page();
    void lines_keep_their_pen_after_text();
    void drawn_in_parts_as_drawn_whole();
    void font_tags_read_in_pieces();
    void cancelled_in_parts_writes_nothing();
};

void TestPdfDocument::metadata_title_and_author_data()
{
    // The second row puts &, < and > and accented letters into both fields, which must come back
    // unchanged from the document info.
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("author");
    QTest::newRow("plain") << QStringLiteral("Branvel - Prova - 10/03/2026") << QStringLiteral("Branvel");
    QTest::newRow("accents and marks") << QStringLiteral("Àpats & <menús> (dilluns)")
                                       << QStringLiteral("Núria (cuina) & <casa>");
}

void TestPdfDocument::metadata_title_and_author()
{
    QFETCH(QString, title);
    QFETCH(QString, author);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("meta.pdf"));
    Document doc = make_document();
    doc.set_title(title);
    doc.set_author(author);
    doc.add(paragraph(QStringLiteral("Hola"), ParagraphStyle()));
    doc.write(path);

    QString errors;
    const auto fields = readback::info(path, &errors);
    QCOMPARE(errors, QString());  // the updated file must parse cleanly
    QCOMPARE(fields.value(QStringLiteral("Title")), title);
    QCOMPARE(fields.value(QStringLiteral("Author")), author);
    // "Hola" fits on one page.
    QCOMPARE(fields.value(QStringLiteral("Pages")), QStringLiteral("1"));
    QVERIFY(readback::text(path).contains(QStringLiteral("Hola")));
}

void TestPdfDocument::data_prints_as_written_data()
{
    QTest::addColumn<QString>("data");
    // Each string would be read as markup if printed unescaped: a bare ampersand, loose angle
    // brackets, and text that looks like a bold tag and an entity.
    QTest::newRow("ampersand") << QStringLiteral("Pa & mantega");
    QTest::newRow("angle brackets") << QStringLiteral("<Llet> semi>desnatada");
    QTest::newRow("looks like a tag") << QStringLiteral("<b>no negreta</b> &amp;");
}

void TestPdfDocument::data_prints_as_written()
{
    QFETCH(QString, data);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("escape.pdf"));
    Document doc = make_document();
    // The label is real markup while the data goes through escape(), so the bold tags vanish and
    // the data prints exactly as written.
    doc.add(paragraph(QStringLiteral("<b>Nom:</b> ") + escape(data), ParagraphStyle()));
    doc.add(table({mm(80)}, {{Cell(escape(data))}}, TableStyle()));
    doc.write(path);
    const QString text = readback::text(path);
    QVERIFY2(text.contains(QStringLiteral("Nom: ") + data), qPrintable(text));
    // Exactly twice: once in the paragraph and once in the table cell.
    QCOMPARE(text.count(data), 2);
}

void TestPdfDocument::markup_does_not_print_its_tags()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("markup.pdf"));
    Document doc = make_document();
    // The two &nbsp; become no-break spaces that readback turns into plain blanks and squeezes
    // into one, and <br/> starts a new line.
    doc.add(paragraph(QStringLiteral("<b>Període:</b> 10/03/2026&nbsp;&nbsp;<i>cursiva</i><br/>segona línia"),
                      ParagraphStyle()));
    doc.write(path);
    const QStringList lines = readback::lines(path);
    QVERIFY2(lines.contains(QStringLiteral("Període: 10/03/2026 cursiva")), qPrintable(lines.join(u'|')));
    QVERIFY(lines.contains(QStringLiteral("segona línia")));
    // No tag character survives anywhere in the text.
    QVERIFY(!readback::text(path).contains(u'<'));
}

void TestPdfDocument::header_and_footer_on_every_page()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.pdf"));
    Document doc = make_document();
    TableStyle style;
    style.header_background = QColor(QStringLiteral("#F2F5F9"));
    doc.add(table({mm(60), mm(60)}, numbered_rows(150), style));
    // write() returns the number of pages it produced, checked against pdfinfo below.
    const int written = doc.write(path);

    const int pages = readback::pages(path);
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    QCOMPARE(written, pages);
    int rows_seen = 0;
    for (int page = 1; page <= pages; ++page) {
        // Raw mode, the default of lines(), keeps each table row on one line, so the repeated
        // header reads as "Capçalera Valor".
        const QStringList lines = readback::lines(path, page);
        QVERIFY2(!lines.isEmpty(), qPrintable(QString::number(page)));
        QCOMPARE(lines.first(), QStringLiteral("Capçalera Valor"));
        QVERIFY2(lines.last().endsWith(QStringLiteral("Pàgina %1").arg(page)), qPrintable(lines.last()));
        QVERIFY(lines.last().startsWith(QStringLiteral("Peu de prova")));
        for (const QString& line : lines)
            if (line.startsWith(QStringLiteral("fila"))) ++rows_seen;
    }
    QCOMPARE(rows_seen, 150);  // every row once: none lost or doubled at a page break
}

void TestPdfDocument::row_taller_than_a_page_is_split()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tall.pdf"));
    QStringList parts;
    // 120 lines joined by <br/> in one cell make a row taller than the 268 mm frame.
    for (int i = 1; i <= 120; ++i) parts << QStringLiteral("línia%1").arg(i);
    Document doc = make_document();
    ParagraphStyle bold;
    bold.bold = true;
    doc.add(table({mm(40), mm(60)},
                  {{Cell(QStringLiteral("Capçalera"), bold), Cell(QStringLiteral("Text"), bold)},
                   {Cell(QStringLiteral("llarga")), Cell(parts.join(QStringLiteral("<br/>")))},
                   {Cell(QStringLiteral("després")), Cell(QStringLiteral("curta"))}},
                  TableStyle()));
    doc.write(path);

    const int pages = readback::pages(path);
    QVERIFY(pages >= 2);
    QStringList seen;
    for (int page = 1; page <= pages; ++page) {
        // Reading order puts the header's cells on separate lines, so the first line of each page
        // is the first header cell alone.
        const QStringList lines = readback::lines(path, page, readback::Mode::Reading);
        QCOMPARE(lines.first(), QStringLiteral("Capçalera"));
        for (const QString& line : lines)
            if (line.startsWith(QStringLiteral("línia"))) seen << line;
    }
    QCOMPARE(seen, parts);  // every line once, in order, across the pages
    // The newline after línia1 keeps línia10 to línia19 from matching.
    QVERIFY(readback::text(path, 1).contains(QStringLiteral("línia1\n")));
    // The short row after the tall one ends up on the last page.
    QVERIFY(readback::text(path, pages).contains(QStringLiteral("després")));
}

void TestPdfDocument::kept_block_moves_whole_to_the_next_page()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keep.pdf"));
    Document doc = make_document();
    doc.add(paragraph(QStringLiteral("Inici"), ParagraphStyle()));
    // The 230 mm spacer after "Inici" leaves less of the 268 mm frame than the heading and the
    // nine rows of the block need.
    doc.add(spacer(mm(230)));
    ParagraphStyle heading;
    heading.bold = true;
    doc.add(keep_together({paragraph(QStringLiteral("BLOC"), heading),
                           table({mm(60), mm(60)}, numbered_rows(8), TableStyle())}));
    doc.write(path);

    // The whole block moves: page 1 holds only "Inici", page 2 both the heading and the last row.
    QCOMPARE(readback::pages(path), 2);
    const QString first = readback::text(path, 1);
    const QString second = readback::text(path, 2);
    QVERIFY(first.contains(QStringLiteral("Inici")));
    QVERIFY(!first.contains(QStringLiteral("BLOC")));
    QVERIFY(!first.contains(QStringLiteral("fila")));
    QVERIFY(second.contains(QStringLiteral("BLOC")));
    QVERIFY(second.contains(QStringLiteral("fila8")));
}

void TestPdfDocument::kept_block_longer_than_a_page_flows()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keep_long.pdf"));
    Document doc = make_document();
    doc.add(paragraph(QStringLiteral("Inici"), ParagraphStyle()));
    // 81 table rows plus the heading do not fit even an empty frame.
    doc.add(keep_together({paragraph(QStringLiteral("BLOC"), ParagraphStyle()),
                           table({mm(60), mm(60)}, numbered_rows(80), TableStyle())}));
    doc.write(path);
    // Too long for any page: it starts right under the text before it.
    const QString first = readback::text(path, 1);
    QVERIFY(first.contains(QStringLiteral("Inici")));
    QVERIFY(first.contains(QStringLiteral("BLOC")));
    // fila1 followed by a newline or a blank, so fila10 and beyond do not match.
    QVERIFY(first.contains(QStringLiteral("fila1\n")) || first.contains(QStringLiteral("fila1 ")));
    QVERIFY(readback::pages(path) >= 2);
}

void TestPdfDocument::heading_travels_with_what_follows_data()
{
    // Page frame: 268 mm. After "Inici" and the filler there is room for the
    // heading lines but not for them and a table's header and first row.
    QTest::addColumn<bool>("keep");
    QTest::addColumn<bool>("second_heading");
    QTest::addColumn<bool>("table_follows");
    QTest::addColumn<int>("heading_page");
    QTest::addColumn<bool>("made_later");  // the table is a deferred piece
    // With keep set, the heading goes to page 2 with what follows; without it, the heading stays
    // at the foot of page 1 while the table still starts on page 2, whether the table is built at
    // once or deferred.
    QTest::newRow("heading kept with a table") << true << false << true << 2 << false;
    QTest::newRow("two headings kept with a table") << true << true << true << 2 << false;
    QTest::newRow("two headings kept with a table made later") << true << true << true << 2 << true;
    QTest::newRow("heading kept with a paragraph") << true << false << false << 2 << false;
    QTest::newRow("heading not kept") << false << false << true << 1 << false;
    QTest::newRow("heading not kept, table made later") << false << false << true << 1 << true;
}

void TestPdfDocument::heading_travels_with_what_follows()
{
    QFETCH(bool, keep);
    QFETCH(bool, second_heading);
    QFETCH(bool, table_follows);
    QFETCH(int, heading_page);
    QFETCH(bool, made_later);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("headings.pdf"));
    Document doc = make_document();
    doc.add(paragraph(QStringLiteral("Inici"), ParagraphStyle()));
    // The filler is sized per case, 255 mm for one heading before a table, 250 mm for two, 259 mm
    // before a single paragraph, so the headings fit below it but not together with the first of
    // what follows.
    doc.add(spacer(mm(table_follows ? (second_heading ? 250 : 255) : 259)));
    ParagraphStyle heading;
    heading.bold = true;
    heading.keep_with_next = keep;
    doc.add(paragraph(QStringLiteral("TITOL"), heading));
    if (second_heading) doc.add(paragraph(QStringLiteral("Subtitol"), heading));
    if (table_follows && made_later)
        doc.add(deferred([] { return table({mm(60), mm(60)}, numbered_rows(3), TableStyle()); }));
    else if (table_follows)
        doc.add(table({mm(60), mm(60)}, numbered_rows(3), TableStyle()));
    else
        doc.add(paragraph(QStringLiteral("Primera linia del text"), ParagraphStyle()));
    doc.write(path);

    // Each case takes exactly two pages.
    QCOMPARE(readback::pages(path), 2);
    const QString first = readback::text(path, 1);
    const QString second = readback::text(path, 2);
    QCOMPARE(first.contains(QStringLiteral("TITOL")), heading_page == 1);
    QCOMPARE(second.contains(QStringLiteral("TITOL")), heading_page == 2);
    if (second_heading) QVERIFY(second.contains(QStringLiteral("Subtitol")));
    // Whatever happens to the heading, what follows it starts on page 2.
    QVERIFY(second.contains(table_follows ? QStringLiteral("fila1") : QStringLiteral("Primera linia")));
    // A second writing of the same document lays it out afresh, to the same pages.
    const QString again = dir.filePath(QStringLiteral("again.pdf"));
    // Written a second time from the same Document object, then compared by its full text.
    doc.write(again);
    QCOMPARE(readback::text(again), readback::text(path));
}

// A document keeps the faces and text widths it has measured. A paragraph
// must wrap and place its words exactly as it does alone in a fresh document,
// whatever faces and sizes measured the same words before it.
void TestPdfDocument::widths_do_not_depend_on_what_came_before()
{
    // Markup mixing plain, bold and italic runs, repeated six times so the paragraph wraps over
    // several lines.
    const QString words = QStringLiteral("Pa amb tomàquet i <b>pa amb tomàquet</b>, <i>pa</i> amb oli; ");
    const QString markup = words.repeated(6);
    ParagraphStyle small;
    small.size = 9.0;
    ParagraphStyle big = small;
    big.size = 13.0;
    big.bold = true;
    ParagraphStyle italic = small;
    italic.italic = true;
    // The last `count` words of the file as poppler reads them: text, left and
    // right edges, and height below the first of them.
    auto boxes = [](const QString& path, qsizetype count) {
        const readback::Result r = readback::run(QStringLiteral("pdftotext"),
                                                 {QStringLiteral("-bbox"), path, QStringLiteral("-")});
        static const QRegularExpression word(
            QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
        QList<QRegularExpressionMatch> found;
        for (auto it = word.globalMatch(r.out); it.hasNext();) found << it.next();
        // Keeps only the last count words, clamped at zero, so in the second file only its final
        // paragraph is compared.
        found = found.mid(std::max<qsizetype>(0, found.size() - count));
        QStringList out;
        // Each entry is the word, its xMin and xMax as poppler prints them, and its yMin minus the
        // first kept word's yMin to three decimals, so the paragraph's place on the page does not
        // matter but each word's place within it does.
        for (const QRegularExpressionMatch& m : found)
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(m.captured(4), m.captured(1), m.captured(3))
                       .arg(m.captured(2).toDouble() - found.first().captured(2).toDouble(), 0, 'f', 3);
        return out;
    };
    QTemporaryDir dir;
    const QString alone = dir.filePath(QStringLiteral("alone.pdf"));
    {
        Document doc(QMarginsF(mm(15), mm(14), mm(15), mm(15)));  // no footer after the text
        doc.add(paragraph(markup, small));
        doc.write(alone);
    }
    const QString after = dir.filePath(QStringLiteral("after.pdf"));
    {
        Document doc(QMarginsF(mm(15), mm(14), mm(15), mm(15)));  // no footer after the text
        // Before the same small paragraph, the same words are measured in a bigger bold face, in a
        // narrow 40 mm table column and in italic.
        doc.add(paragraph(markup, big));
        doc.add(table({mm(40), mm(60)}, {{Cell(markup), Cell(words)}}, TableStyle()));
        doc.add(paragraph(markup, italic));
        doc.add(paragraph(markup, small));
        doc.write(after);
    }
    // 100000 takes every word of the file.
    const QStringList expected = boxes(alone, 100000);
    QVERIFY(expected.size() > 40);
    // The same words at the same positions, to the thousandth of a point.
    QCOMPARE(boxes(after, expected.size()), expected);
}

// The words of a file as poppler places them: text and width.
QStringList word_widths(const QString& path)
{
    // Each word's text and width, xMax − xMin to two decimals; the position is dropped so only
    // face and size count.
    const readback::Result r = readback::run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    QStringList out;
    for (auto it = word.globalMatch(r.out); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out << QStringLiteral("%1 %2").arg(m.captured(3)).arg(m.captured(2).toDouble() - m.captured(1).toDouble(), 0, 'f', 2);
    }
    return out;
}

void TestPdfDocument::same_text_in_other_faces_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    // Each row changes one thing from the plain style: weight, size, or size with slant.
    QTest::newRow("bold") << 10.0 << true << false;
    QTest::newRow("larger") << 14.0 << false << false;
    // The italic face is as wide as the upright one: its size tells it apart.
    QTest::newRow("smaller italic") << 8.0 << false << true;
}

// A text drawn before in one face keeps none of that face when drawn in
// another, in a paragraph or a table cell, and the first face is still right
// when it comes back.
void TestPdfDocument::same_text_in_other_faces()
{
    QFETCH(double, size);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    const QString text = QStringLiteral("Pa amb tomàquet, 125 g");
    ParagraphStyle plain;
    ParagraphStyle other = plain;
    other.size = size;
    // The leading follows the size, two points more.
    other.leading = size + 2;
    other.bold = bold;
    other.italic = italic;
    QTemporaryDir dir;
    // Each style adds the text as a paragraph and as a one-column table cell, so plain_alone holds
    // 5 words × 2 = 10 entries.
    auto widths = [&](const QList<ParagraphStyle>& styles, const QString& name) {
        Document doc(QMarginsF(mm(15), mm(14), mm(15), mm(15)));
        for (const ParagraphStyle& style : styles) {
            doc.add(paragraph(text, style));
            doc.add(table({mm(120)}, {{Cell(text, style)}}, TableStyle()));
        }
        const QString path = dir.filePath(name);
        doc.write(path);
        return word_widths(path);
    };
    const QStringList plain_alone = widths({plain}, QStringLiteral("plain.pdf"));
    const QStringList other_alone = widths({other}, QStringLiteral("other.pdf"));
    QCOMPARE(plain_alone.size(), 10);
    // The other face must measure differently, or the comparison below would prove nothing.
    QVERIFY2(plain_alone != other_alone, qPrintable(plain_alone.join(u'|')));
    const QStringList mixed = widths({plain, other, plain}, QStringLiteral("mixed.pdf"));
    // Plain, then other, then plain again must give each face's widths exactly as in its own file.
    QCOMPARE(mixed, plain_alone + other_alone + plain_alone);
}

void TestPdfDocument::write_replaces_the_file()
{
    QTemporaryDir dir;
    // The two levels of folders do not exist yet; write() creates them.
    const QString path = dir.filePath(QStringLiteral("sub/folder/again.pdf"));  // folders created
    for (const QString& word : {QStringLiteral("primera"), QStringLiteral("segona")}) {
        Document doc = make_document();
        doc.add(paragraph(word, ParagraphStyle()));
        doc.write(path);
    }
    const QString text = readback::text(path);
    QVERIFY(text.contains(QStringLiteral("segona")));
    QVERIFY(!text.contains(QStringLiteral("primera")));
    // Only the final file is left in the folder, with no temporary file beside it.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("sub/folder"))).entryList(QDir::Files), QStringList{"again.pdf"});
}

// The file is drawn straight to disk, the bytes in memory: both must be the
// same document (the creation time aside), author update included, and a
// cancelled document leaves the old file and nothing beside it.
void TestPdfDocument::written_file_is_the_rendered_document()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("informe.pdf"));
    Document doc = make_document();
    doc.set_title(QStringLiteral("Informe"));
    doc.set_author(QStringLiteral("Núria"));
    // 400 lines run over more than one page.
    for (int i = 0; i < 400; ++i) doc.add(paragraph(QStringLiteral("Línia %1 del dia").arg(i), ParagraphStyle()));
    int rendered_pages = 0;
    // render() returns the bytes in memory and reports the page count through the pointer.
    const QByteArray rendered = doc.render(&rendered_pages);
    const int written_pages = doc.write(path);
    QCOMPARE(written_pages, rendered_pages);
    QVERIFY(written_pages > 1);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The creation timestamp differs between the two runs, so both copies have it blanked before
    // the byte comparison.
    static const QRegularExpression created(QStringLiteral("/CreationDate \\(D:\\d+Z\\)"));
    auto without_time = [](QByteArray bytes) {
        return QString::fromLatin1(bytes).replace(created, QStringLiteral("/CreationDate ()"));
    };
    QCOMPARE(without_time(file.readAll()), without_time(rendered));
    file.close();

    Document cancelled = make_document();
    cancelled.set_author(QStringLiteral("Núria"));
    cancelled.add(paragraph(QStringLiteral("No s'ha d'escriure"), ParagraphStyle()));
    // The callback returns true only for done == 0, so the first report past zero returns false
    // and the write is cancelled.
    cancelled.set_progress([](int done, int) { return done == 0; });
    QVERIFY_THROWS_EXCEPTION(RenderCancelled, cancelled.write(path));
    // After the cancel the folder holds only the earlier file, and it still reads as the 400-line
    // report.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"informe.pdf"});
    QVERIFY(readback::text(path).contains(QStringLiteral("Línia 399 del dia")));
}

void TestPdfDocument::unwritable_destination_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message_start");
    // Each row names the kind of obstruction and the start of the error message expected for it.
    QTest::newRow("folder is a file") << QStringLiteral("file_parent") << QStringLiteral("No s'ha pogut crear la carpeta");
    QTest::newRow("target is a folder") << QStringLiteral("folder_target")
                                        << QStringLiteral("No s'ha pogut escriure el fitxer");
}

void TestPdfDocument::unwritable_destination()
{
    QFETCH(QString, kind);
    QFETCH(QString, message_start);
    QTemporaryDir dir;
    QString path;
    if (kind == u"file_parent") {
        // A plain file named exports takes the place of the folder the path needs.
        QFile blocker(dir.filePath(QStringLiteral("exports")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.write("no és una carpeta");
        blocker.close();
        path = dir.filePath(QStringLiteral("exports/llista.pdf"));
    } else {
        // A folder occupies the exact path of the PDF.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("exports/llista.pdf")));
        path = dir.filePath(QStringLiteral("exports/llista.pdf"));
    }
    // Listing taken before the write, to show that the failed write adds or removes nothing.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    Document doc = make_document();
    doc.add(paragraph(QStringLiteral("Hola"), ParagraphStyle()));
    try {
        doc.write(path);
        QFAIL("writing should have failed");
    } catch (const AppError& e) {
        // The failure comes as an AppError whose message starts with the wording for its case.
        QVERIFY2(e.message().startsWith(message_start), qPrintable(e.message()));
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    // Inside the blocking folder, too, no stray file remains.
    if (kind == u"folder_target")  // nothing left beside it either
        QCOMPARE(QDir(dir.filePath(QStringLiteral("exports"))).entryList(QDir::Files), QStringList());
}

namespace {

// The text of `page` within the band of the sheet from `from_x` to `to_x` points.
QString text_in_band(const QString& path, int page, double from_x, double to_x, double height)
{
    // Crops the page with -x, -y, -W and -H; at -r 72 one pixel is one point, and starting at y 0
    // with the full height makes it a vertical band of the sheet.
    const readback::Result r = readback::run(
        QStringLiteral("pdftotext"),
        {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page), QStringLiteral("-x"),
         QString::number(int(from_x)), QStringLiteral("-y"), QStringLiteral("0"), QStringLiteral("-W"),
         QString::number(int(to_x - from_x)), QStringLiteral("-H"), QString::number(int(height)),
         QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
         QStringLiteral("-")});
    return r.out;
}

}  // namespace

void TestPdfDocument::orientation_turns_pages_frames_and_footers_data()
{
    QTest::addColumn<Orientation>("orientation");
    QTest::addColumn<QString>("page_size");
    // A4 in points, 595 × 842, with the two sides swapped for landscape.
    QTest::newRow("portrait") << Orientation::Portrait << QStringLiteral("595 x 842 pts");
    QTest::newRow("landscape") << Orientation::Landscape << QStringLiteral("842 x 595 pts");
}

void TestPdfDocument::orientation_turns_pages_frames_and_footers()
{
    QFETCH(Orientation, orientation);
    QFETCH(QString, page_size);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("turned.pdf"));
    Document doc(QMarginsF(mm(15), mm(14), mm(15), mm(15)), orientation);
    doc.set_footer(page_footer);
    const QSizeF sheet = doc.page_size();
    // page_size() already reflects the orientation before anything is written.
    QVERIFY(QStringLiteral("%1 x %2 pts").arg(sheet.width()).arg(sheet.height()) == page_size);
    doc.add(table({mm(60), mm(60)}, numbered_rows(150), TableStyle()));
    const int pages = doc.write(path);

    QVERIFY(readback::info(path).value(QStringLiteral("Page size")).startsWith(page_size));
    QCOMPARE(readback::pages(path), pages);
    // The frame follows the sheet: a shorter page holds fewer rows, so the
    // same table takes more pages lying down, and no row is lost or doubled.
    const double frame_height = sheet.height() - mm(14) - mm(15);
    const int rows_per_page = int(frame_height / (12.0 + 6.0));  // leading plus padding, about
    QVERIFY2(pages >= 151 / rows_per_page, qPrintable(QString::number(pages)));
    QVERIFY2(pages <= 151 / rows_per_page + 2, qPrintable(QString::number(pages)));
    int rows_seen = 0;
    for (int page = 1; page <= pages; ++page) {
        for (const QString& line : readback::lines(path, page))
            if (line.startsWith(QStringLiteral("fila"))) ++rows_seen;
        // The page number sits at the right edge of this sheet, wherever that is.
        const QString right = text_in_band(path, page, sheet.width() - mm(15) - 60, sheet.width(), sheet.height());
        QVERIFY2(right.contains(QStringLiteral("Pàgina %1").arg(page)), qPrintable(right));
    }
    QCOMPARE(rows_seen, 150);
}

void TestPdfDocument::drawing_gets_the_rest_of_the_page()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    // Landscape with 10 mm margins on each side.
    Document doc(QMarginsF(mm(10), mm(10), mm(10), mm(10)), Orientation::Landscape);
    doc.add(paragraph(QStringLiteral("Capçalera del full"), ParagraphStyle()));
    QSizeF room;
    // The callback gets a Canvas for the room left on the page; room is copied out to be checked
    // after the write.
    doc.add(drawing([&room](Canvas& canvas) {
        room = canvas.size();
        const QFont font = canvas.font(10);
        // Drawn by a measuring canvas: nowhere on the page.
        canvas.measuring().text(QRectF(0, 0, 200, 20), QStringLiteral("AMAGAT"), font, Qt::black);
        // The measuring canvas reports that it does not paint.
        QVERIFY(!canvas.measuring().painting());
        // At the lower right corner of the room it was given.
        canvas.text(QRectF(room.width() - 150, room.height() - 20, 150, 20), QStringLiteral("CANTONADA"), font,
                    Qt::black, Qt::AlignRight | Qt::AlignBottom);
        // A filled square at the room's top-left corner and a line along its top edge, drawn with
        // an explicit pen.
        canvas.fill(QRectF(0, 0, 10, 10), Qt::red);
        canvas.set_pen(Qt::black, 0.5);
        canvas.line(0, 0, room.width(), 0);
        // Wrapped text measures taller than one line.
        QVERIFY(canvas.text_height(QStringLiteral("una frase prou llarga per partir-se"), 40, font) >
                canvas.text_height(QStringLiteral("una"), 40, font));
    }));
    // Everything fits on one page.
    QCOMPARE(doc.write(path), 1);

    // The room is the frame's width and what the paragraph left of its height.
    QVERIFY(qAbs(room.width() - (842 - 2 * mm(10))) < 0.01);
    // Height: the frame is 595 − 56.7 ≈ 538.3 points and the paragraph above takes between 10 and
    // 20 of them, so room lies between about 518.3 and 528.3.
    QVERIFY(room.height() < 595 - 2 * mm(10) - 10.0 && room.height() > 595 - 2 * mm(10) - 20.0);
    const QString text = readback::text(path);
    QVERIFY(text.contains(QStringLiteral("Capçalera del full")));
    QVERIFY(!text.contains(QStringLiteral("AMAGAT")));
    // A band 100 points wide reaching into the right margin, over the full height.
    const QString corner = text_in_band(path, 1, 842 - mm(10) - 100, 842, 595);
    QVERIFY2(corner.contains(QStringLiteral("CANTONADA")), qPrintable(corner));
}

// The week sheet draws its grid after its texts: a line must come out in the
// pen it was given, not in the colour of the text drawn just before.
void TestPdfDocument::lines_keep_their_pen_after_text()
{
    QImage image(100, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // A Canvas over a 100 × 40 white image, given 1.0, the origin 0,0 and the image's size.
        Canvas canvas(&painter, 1.0, QPointF(0, 0), QSizeF(100, 40));
        canvas.set_pen(QColor(0, 0, 255), 2.0);
        // The text is drawn in green after the pen was set to blue.
        canvas.text(QRectF(0, 0, 100, 15), QStringLiteral("Total"), canvas.font(8), QColor(0, 160, 0));
        canvas.line(0, 30, 100, 30);
    }
    // The block above ends the painter before the pixel is read; the middle of the 2-point line at
    // y 30 must be the pen's blue, not the text's green.
    QCOMPARE(image.pixelColor(50, 30), QColor(0, 0, 255));
}

namespace {

// A long story of the kinds a report is made of: headings kept with what
// follows, lines, tables made when reached (some longer than a page, some
// with a row split over pages), and space between days that ends a page.
Document long_document(const ProgressCallback& progress = {})
{
    // 150 days, each a heading and a line both kept with what follows, a deferred table and a
    // spacer.
    Document doc = make_document();
    doc.set_title(QStringLiteral("Llarg"));
    doc.set_author(QStringLiteral("Núria"));
    ParagraphStyle heading;
    heading.bold = true;
    heading.size = 12;
    heading.leading = 15;
    heading.space_before = 7;
    heading.keep_with_next = true;
    ParagraphStyle line;
    line.keep_with_next = true;
    for (int day = 0; day < 150; ++day) {
        doc.add(paragraph(QStringLiteral("Dia %1").arg(day), heading));
        doc.add(paragraph(QStringLiteral("<b>Objectiu:</b> %1 kcal").arg(1500 + day), line));
        doc.add(deferred([day] {
            // Every seventh day (0, 7, 14, …) gets a 70-row table, longer than a page; the others
            // get 3 + day % 11 rows, between 3 and 13.
            QList<Row> rows = numbered_rows(day % 7 == 0 ? 70 : 3 + day % 11);
            // Every 23rd day also gets a row with "alt " 900 times in a 60 mm cell, the row that
            // has to split over pages; day 0 has both.
            if (day % 23 == 0) rows.append({Cell(QStringLiteral("alt ").repeated(900)), Cell(QStringLiteral("x"))});
            return table({mm(60), mm(60)}, rows, TableStyle());
        }));
        // Spacers of 3 to 7 mm, varying with the day.
        doc.add(spacer(mm(3 + day % 5)));
    }
    // Set after all the content; the default is an empty callback.
    doc.set_progress(progress);
    return doc;
}

QList<QImage> page_images(const QString& path, const QString& prefix)
{
    // Renders each page to PNG at 18 dpi, named after the prefix, in the prefix's folder.
    const readback::Result r = readback::run(QStringLiteral("pdftoppm"),
                                             {QStringLiteral("-r"), QStringLiteral("18"), QStringLiteral("-png"), path, prefix});
    // An error is only reported; the images found are still returned, so the page counts checked
    // afterwards show the failure.
    if (r.exit_code != 0 || !r.err.isEmpty()) qWarning("pdftoppm: %s", qPrintable(r.err));
    QList<QImage> images;
    QDir dir = QFileInfo(prefix).dir();
    // Loaded in name order and matched on the prefix, so the two runs' images in one folder stay
    // apart.
    const QStringList names = dir.entryList({QFileInfo(prefix).fileName() + QStringLiteral("-*.png")}, QDir::Files, QDir::Name);
    for (const QString& name : names) images << QImage(dir.filePath(name));
    return images;
}

}  // namespace

// A long document drawn in two parts at once comes out as the whole drawn on
// one thread: the same pages, numbers, text and pixels, one valid file.
void TestPdfDocument::drawn_in_parts_as_drawn_whole()
{
    // With a single core there is nothing to run in parallel.
    if (QThread::idealThreadCount() < 2) QSKIP("one core: the document is drawn whole");
    QTemporaryDir dir;
    const QString whole = dir.filePath(QStringLiteral("whole.pdf"));
    const QString parts = dir.filePath(QStringLiteral("parts.pdf"));
    const int whole_pages = long_document().write(whole);
    int last_done = 0, told_total = 0;
    std::atomic<bool> from_two_threads{false};
    const Qt::HANDLE caller = QThread::currentThreadId();
    // write_in_parts gets a function that builds the document rather than a document; its progress
    // callback reports from whichever thread is drawing.
    const int part_pages = write_in_parts(parts, [&] {
        return long_document([&](int done, int total) {
            // An atomic flag because the callback runs on more than one thread.
            if (QThread::currentThreadId() != caller) from_two_threads = true;
            last_done = std::max(last_done, done);
            told_total = total;
            return true;
        });
    });
    QCOMPARE(part_pages, whole_pages);
    QVERIFY(whole_pages > 40);
    QVERIFY(from_two_threads.load());
    // Progress reached the total it announced.
    QCOMPARE(last_done, told_total);

    QString errors;
    const QMap<QString, QString> fields = readback::info(parts, &errors);
    QCOMPARE(errors, QString());
    QCOMPARE(fields.value(QStringLiteral("Pages")).toInt(), whole_pages);
    QCOMPARE(fields.value(QStringLiteral("Title")), QStringLiteral("Llarg"));
    QCOMPARE(fields.value(QStringLiteral("Author")), QStringLiteral("Núria"));
    // Raw text keeps drawing order, so equal text also means rows in the same order.
    QCOMPARE(readback::text(parts, 0, readback::Mode::Raw), readback::text(whole, 0, readback::Mode::Raw));

    const QList<QImage> a = page_images(whole, dir.filePath(QStringLiteral("w")));
    const QList<QImage> b = page_images(parts, dir.filePath(QStringLiteral("p")));
    QCOMPARE(a.size(), whole_pages);
    QCOMPARE(b.size(), whole_pages);
    // Pixel comparison, page by page, at 18 dpi.
    for (int i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) QFAIL(qPrintable(QStringLiteral("page %1 differs").arg(i + 1)));
    // The second part's fonts were renamed apart from the first's.
    QFile file(parts);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QSet<QByteArray> tags;
    // Subset font names carry a tag of six capitals followed by "+".
    static const QRegularExpression font_name(QStringLiteral("/FontName /([A-Z]{6})\\+"));
    for (auto it = font_name.globalMatch(QString::fromLatin1(bytes)); it.hasNext();)
        tags.insert(it.next().captured(1).toLatin1());
    // The number of distinct tags equals the number of /FontName entries, so no two fonts in the
    // joined file share a tag.
    QCOMPARE(tags.size(), int(bytes.count("/FontName /")));
}

// The fonts' tags read from a file a piece at a time (as the parts are
// joined) are those of the whole bytes, wherever the pieces cut a tag.
void TestPdfDocument::font_tags_read_in_pieces()
{
    // render() with no page-count pointer gives the whole document's bytes.
    const QByteArray bytes = long_document().render();
    const QSet<QByteArray> whole = font_tags(bytes);
    QVERIFY(!whole.isEmpty());
    // "/FontName /" plus a six-letter tag and "+" is 18 bytes, so chunks of 17, 18 and 19 cut a
    // tag at and around its full length, 7 cuts it several times, and 1 << 20 reads a megabyte at
    // a time.
    for (const qint64 chunk : {7, 17, 18, 19, 1000, 1 << 20}) {
        QBuffer buffer;
        buffer.setData(bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        // font_tags over a device read chunk bytes at a time must give the same set as over the
        // whole array.
        QCOMPARE(font_tags(buffer, chunk), whole);
    }
}

// Given up halfway, with both parts drawing: the old file stays, nothing is
// left beside it.
void TestPdfDocument::cancelled_in_parts_writes_nothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("informe.pdf"));
    Document first = make_document();
    first.add(paragraph(QStringLiteral("Versió anterior"), ParagraphStyle()));
    // The earlier file the cancelled write must leave in place.
    first.write(path);
    QVERIFY_THROWS_EXCEPTION(RenderCancelled, write_in_parts(path, [] {
        // Cancels once progress reaches three quarters: with a total of 100, done of 75 returns
        // false.
        return long_document([](int done, int total) { return done < total * 3 / 4; });
    }));
    // Only the old file remains, and it still holds the earlier version's text.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"informe.pdf"});
    QVERIFY(readback::text(path).contains(QStringLiteral("Versió anterior")));
}

QTEST_MAIN(TestPdfDocument)
#include "test_pdf_document.moc"
