#include <QBuffer>
#include <gtest/gtest.h>

#include "reports/output/PdfTextLayer.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

using PdfTextLayerTest = test::TestEnv;

// Radical forms share their glyph with the ideograph in the report faces; the text layer must name the ideograph.
TEST_F(PdfTextLayerTest, RadicalFormsStandForTheirIdeographs) {
    const struct {
        char16_t in, out;
    } cases[] = {{0x2F00, u'一'}, {0x2F6C, u'目'}, {0x2FB4, u'頁'}, {0x2F49, u'月'}, {0x2ED1, u'長'},
                 {0x2F3E, u'戸'}, {u'長', u'長'},  {u'A', u'A'},    {0x3042, 0x3042}};
    for (const auto &c : cases)
        EXPECT_EQ(int(EquivalentIdeograph(c.in)), int(c.out)) << std::hex << int(c.in);
}

// Where a report face draws several characters with one glyph, the text layer names the drawn one; with none of
// them drawn (a list printed without its texts noted), the one CP932 holds, a visible one before a mark.
TEST_F(PdfTextLayerTest, SharedGlyphsAreNamedByTheCharacterDrawn) {
    const char *gothic = "IPAexGothic", *mincho = "IPAexMincho";
    const struct {
        char16_t named; // as the writer names the glyph: the lowest character drawn with it
        const char *face;
        QSet<char16_t> drawn;
        char16_t out;
    } cases[] = {
        {0x2F3E, gothic, {u'戸', u'建'}, u'戸'}, // the radical ⼾ (its compatibility ideograph is 戶)
        {0x2F3E, mincho, {}, u'戸'},
        {0x2F3E, gothic, {0x2F3E}, 0x2F3E}, // the radical itself was drawn
        {0x2ED1, gothic, {u'長'}, u'長'},   // ⻑
        {0x301C, gothic, {0xFF5E}, 0xFF5E}, // 〜 and ～
        {0x301C, mincho, {0x301C}, 0x301C}, //
        {0x00AD, gothic, {}, 0x2212},       // the minus sign, not the soft hyphen
        {u'建', gothic, {u'建'}, u'建'},    // a glyph of its own
        {0x2F3E, "Other", {}, u'戸'},       // another face: radicals only
        {0x301C, "Other", {0xFF5E}, 0x301C},
    };
    for (const auto &c : cases)
        EXPECT_EQ(int(DrawnCharacter(c.named, QString::fromLatin1(c.face), c.drawn)), int(c.out))
            << std::hex << int(c.named) << " " << c.face;
}

// The device takes the face of a map from the font description written before it.
TEST_F(PdfTextLayerTest, DeviceNamesTheDrawnCharacterOfTheMapsFace) {
    const QByteArray map("begincmap\n1 beginbfchar\n<0001> <301C>\nendbfchar\nendcmap\n");
    for (const auto &[font, out] :
         {std::pair{"/FontName /AAAAAA+IPAexGothic", "<FF5E>"}, std::pair{"/FontName /BBBBBB+Other", "<301C>"}}) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        PdfTextLayerDevice device(&buffer);
        ASSERT_TRUE(device.open(QIODevice::WriteOnly));
        device.noteDrawn(QStringLiteral("10～20"));
        const QByteArray stream = QByteArray("<< /Type /FontDescriptor\n") + font + "\n>>\nstream\n" + map;
        for (qsizetype at = 0; at < stream.size(); at += 5)
            device.write(stream.mid(at, 5));
        device.close();
        EXPECT_TRUE(buffer.data().contains(out)) << font << "\n" << buffer.data().toStdString();
    }
}

const char *kMap = "/CIDInit /ProcSet findresource begin\n"
                   "begincmap\n"
                   "3 beginbfrange\n"
                   "<0000> <0000> <0000>\n"
                   "<0001> <0004> [<6771> <2ED1> <2F6C> <0031>]\n"
                   "<2F00> <2F00> <2F00>\n"
                   "<0010> <0011> <2F00>\n"
                   "endbfrange\n"
                   "1 beginbfchar\n"
                   "<2FB4> <2FB4>\n"
                   "endbfchar\n"
                   "endcmap\n";

const char *kRepaired = "/CIDInit /ProcSet findresource begin\n"
                        "begincmap\n"
                        "3 beginbfrange\n"
                        "<0000> <0000> <0000>\n"
                        "<0001> <0004> [<6771> <9577> <76EE> <0031>]\n"
                        "<2F00> <2F00> <4E00>\n"
                        "<0010> <0011> <2F00>\n" // consecutive characters: a repair would shift the second
                        "endbfrange\n"
                        "1 beginbfchar\n"
                        "<2FB4> <9801>\n"
                        "endbfchar\n"
                        "endcmap\n";

TEST_F(PdfTextLayerTest, MapsAreRepairedInPlaceAndGlyphCodesKept) {
    const QByteArray repaired = RepairToUnicodeMap(kMap);
    EXPECT_EQ(repaired.toStdString(), std::string(kRepaired));
    EXPECT_EQ(repaired.size(), qsizetype(strlen(kMap)));
}

// The device repairs a map however the writer cuts the document, and passes everything else as it is.
TEST_F(PdfTextLayerTest, DeviceRepairsMapsSplitAcrossWrites) {
    const QByteArray stream = QByteArray("%PDF-1.4\n<2F00> stays in a page\n") + kMap + "<2F00> after\n";
    const QByteArray expected = QByteArray("%PDF-1.4\n<2F00> stays in a page\n") + kRepaired + "<2F00> after\n";
    for (qsizetype cut : {1, 7, 30, 40, 1000}) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        PdfTextLayerDevice device(&out);
        ASSERT_TRUE(device.open(QIODevice::WriteOnly));
        for (qsizetype at = 0; at < stream.size(); at += cut)
            ASSERT_EQ(device.write(stream.mid(at, cut)), std::min(cut, stream.size() - at));
        device.close();
        EXPECT_EQ(out.data().toStdString(), expected.toStdString()) << cut;
    }
}

} // namespace

namespace {

// The writer's map of a fallback face whose only glyph is 𠮷: nothing but glyph 0.
const QByteArray kFallbackMap("begincmap\n/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                              "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n1 begincodespacerange\n"
                              "<0000> <FFFF>\nendcodespacerange\n1 beginbfrange\n<0000> <0000> <0000>\nendbfrange\n");

// Glyphs beyond the basic plane are named in the bytes the map takes; what finds no room stays out.
TEST_F(PdfTextLayerTest, GlyphsOfCharactersBeyondTheBasicPlaneAreNamedInTheMapsRoom) {
    const QByteArray one = NameUnmappedGlyphs(kFallbackMap, {{1, U'𠮷'}});
    EXPECT_EQ(one.size(), kFallbackMap.size());
    EXPECT_TRUE(one.contains("<0001><0001><D842DFB7>")) << one.toStdString();
    EXPECT_TRUE(one.contains("\n1 beginbfrange\n")) << one.toStdString();
    // Two do not fit beside the map's own entries in place: the first is named.
    const QByteArray two = NameUnmappedGlyphs(kFallbackMap, {{1, U'𠮷'}, {2, U'𩸽'}});
    EXPECT_EQ(two.size(), kFallbackMap.size());
    EXPECT_TRUE(two.contains("<0001><0001><D842DFB7>")) << two.toStdString();
    // A map with room keeps each of its entries and names consecutive glyphs in one.
    QByteArray roomy = kFallbackMap;
    roomy.replace("1 beginbfrange\n", "2 beginbfrange\n<0003> <0004> [<5409> <7530> ]\n");
    roomy.replace("/CMapType 2 def\n", "/CMapType 2 def\n" + QByteArray(40, ' ') + "\n");
    const QByteArray named = NameUnmappedGlyphs(roomy, {{1, U'𠮷'}, {2, U'𩸽'}});
    EXPECT_EQ(named.size(), roomy.size());
    EXPECT_TRUE(named.contains("<0001><0002>[<D842DFB7><D867DE3D>]")) << named.toStdString();
    EXPECT_TRUE(named.contains("<0003><0004>[<5409><7530>]")) << named.toStdString();
    EXPECT_TRUE(named.contains("\n3 beginbfrange\n")) << named.toStdString();
    EXPECT_EQ(NameUnmappedGlyphs(kFallbackMap, {}), kFallbackMap);
    // A map that may grow names them all.
    const QByteArray grown = NameUnmappedGlyphs(kFallbackMap, {{1, U'𠮷'}, {2, U'𩸽'}}, true);
    EXPECT_TRUE(grown.contains("<0001><0002>[<D842DFB7><D867DE3D>]")) << grown.toStdString();
}

} // namespace
