/*
 * Fills the form's second breakdown page: price sentences, published point, prices and the
 * corrections behind the individuality rate. The summary style and the breakdown setting choose
 * one of three endings: the tax bureau's group rates, a list of the lot's rated factors, or a bare
 * fraction mark. Blocks read their own databases by the lot key and handle database errors
 * themselves, so a damaged file costs its own part and the rest of the page is still drawn. The
 * sentence block and the factor blocks test the same settings and have to stay in step.
 */
#include "reports/pages/H21Form3.h"

#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "common/SettingsRecord.h"
#include "lots/LotKey.h"
#include "lots/SentenceMacros.h"
#include "platform/db/DbError.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "reports/PrintTexts.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/ReportFields.h"
#include "reports/pages/Form3Texts.h"
#include "reports/pages/H21PointBlock.h"
#include "storage/RegisterDb.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace doza {

namespace {

// Rows 5 to 14 of SI_12's サブテーブル１ are the ten individual factors. Row − 5 is the index into the
// names from FactorNames, so a change of this range must be made there too.
constexpr int kFirstFactorRow = 5;
constexpr int kLastFactorRow = 14;
// Seven rated factors still go to the first list; with eight or more, all of them go to the
// second.
constexpr int kRowsOfFirstList = 7;
constexpr int kLongTaxText = 101; // Shift-JIS bytes from which the tax bureau's text is set smaller

const char16_t kRurSentence[] = u"　接面街路方位及び画地条件等については価格形成要因から除外した\r\n"
                                u"想定標準宅地としての評価であり、個性率は100/100とした。";

// Rates of the individuality breakdown by the 様式３ settings; 0 prints empty.
QString RateText(double value) {
    const SettingsRecord &s = gtSettings();
    return SignedNumText(value, s.PrintMinusTriangle, s.PrintPlusSign, s.PrintRateOneDecimal, false);
}

QString WithMacros(const QString &text, const LotKey &key) {
    QString t = RTrimBlanks(text);
    return Bun_ReplaceLotMacros(t, key.shikuNo, key.shiku, key.lotNo, key.lotNo1, key.lotNo2);
}

// Writes the 100 and the brackets around the individuality rate. Only the rule between numerator
// and denominator needs a page to draw on; the two texts are set without one as well.
void FractionMark(const H21Page &p) {
    if (p.page) {
        SetLineStyleUnlessExcel(*p.page, 1, 20, 0);
        DrawLine(*p.page, 18000, 18000, 18900, 18000);
    }
    p.set(U(u"個性率分母"), U(u"100"));
    p.set(U(u"個性率カッコ"), U(u"[]"));
}

void SetListLine(const H21Page &p, const QString &list, int line, const QString &text) {
    // List lines exist only on a page object, so without a page, or on a form that lacks this
    // list, the text is dropped silently.
    if (!p.page)
        return;
    if (ReportObject *o = p.page->object(list))
        o->setListText(0, line, text);
}

struct FactorRow {
    QString name, data;
    double rate = 0;
};

// The byte length the automatic indent measures a row by.
qsizetype MeasuredLength(const FactorRow &r) {
    const SettingsRecord &s = gtSettings();
    const QString name = Trim(r.name);
    const QString pair = r.name + U(u"　") + r.data;
    if (name == U(u"方位"))
        return Cp932ByteLength(IndividualFactorText(r.name, r.data));
    // These two count their data only when their pair setting is 1. For 形状 with 不整形 that is 4 + 2
    // + 6 = 12 bytes, otherwise 4 for the name alone.
    if (name == U(u"接面関係") || name == U(u"形状")) {
        const bool withData = (name == U(u"接面関係") ? s.PrintFrontagePair : s.PrintShapePair) == 1;
        return Cp932ByteLength(withData ? pair : r.name);
    }
    return name.isEmpty() ? Cp932ByteLength(r.data) : Cp932ByteLength(RTrimBlanks(r.name));
}

// The lot's 用途区分 from its register; empty without the file or the row.
std::optional<QString> UseDistrictOf(const LotKey &key) {
    std::optional<QString> use;
    try {
        if (!FileExists(RegisterDbPath(key.shikuNo)))
            return use;
        // From here the result holds a value. A register without the lot's row, or one that fails
        // while being read, gives an empty district and the factor list is still made; only a
        // missing file gives nullopt and stops it.
        use = QString();
        H21_WithLotRow(RegisterDbFileName(long(key.shikuNo)), key,
                       [&](const Recordset &rs) { use = Nz_Str(rs.Value(U(u"用途区分"))); });
    } catch (const DbError &) {
        // H21_WithLotRow has told a read error of the register already
    }
    return use;
}

// Names of the individual factors 1 to 10 for the use district and the report style; empty when not found.
std::vector<QString> FactorNames(const QString &useDistrict) {
    // Ten empty names from the start, so the caller may index by row without a check even when the
    // database is missing or fails halfway.
    std::vector<QString> names(10);
    try {
        WithOpenDatabase(LotFilePath(U(u"SI_YOU_2.MDB")), [&](Database &db) {
            Recordset rs = db.OpenRecordset(U(u"サブテーブル1"), RecordsetType::Table);
            rs.SetIndex(U(u"IDX1"));
            for (int n = 1; n <= 10; ++n) {
                rs.Seek(U(u"="), useDistrict, gtSettings().AdoptedTableName, double(n));
                if (!rs.NoMatch())
                    names[size_t(n - 1)] = Nz_Str(rs.Value(U(u"要因項目")));
            }
            rs.Close();
        });
    } catch (const DbError &e) {
        DB_ReportReadError(e, LotFilePath(U(u"SI_YOU_2.MDB")));
    }
    return names;
}

} // namespace

QString H21_Form3File(int summaryStyle, int printStyle) {
    // The rur print style has no file of its own here, unlike on the first breakdown page: it
    // falls through to the test of the summary style.
    if (printStyle == kH21PrintYokohama)
        return U(u"F-3-6.crf");
    if (summaryStyle == kH21SumTokyo)
        return U(u"F-3-2.crf");
    return U(u"F-3.crf");
}

void H21_Form3(const PageDrawCall &call) {
    const SettingsRecord &s = gtSettings();
    H21_DrawPage(call, kH21Form3, H21_Form3File(s.SummaryStyleNo, s.PrintStyleNo), [&](H21Page &p) {
        if (p.page)
            SetLineStyleUnlessExcel(*p.page, 1, 20, 0);
        H21_LotHeaderBlock(p);
        H21_SentenceBlock(p);
        H21_PublishedPointBlock(p);
        H21_PriceSummaryBlock(p);
        // Tokyo is tested first, so the breakdown setting has no effect there. The factor list
        // draws the fraction mark itself, which is why the mark is called here only when no list
        // is wanted.
        if (s.SummaryStyleNo == kH21SumTokyo)
            H21_TaxBureauFactorBlock(p);
        else if (s.PrintIndividualityBreakdown == 1)
            H21_FactorListBlock(p);
        else if (s.SummaryStyleNo != kH21SumRur)
            FractionMark(p);
        if (s.SummaryStyleNo == kH21SumStandard && s.OpinionTitle == 1) {
            p.set(U(u"Label2"), U(u"標準宅地価格査定の内訳（その２）"));
            p.set(U(u"Label55"), U(u"査定額の決定"));
            p.set(U(u"Label44"), U(u"査定額"));
        }
    });
}

void H21_SentenceBlock(const H21Page &p) {
    const SettingsRecord &s = gtSettings();
    const int style = s.SummaryStyleNo;
    try {
        H21_WithLotRow(U(u"SI_09.MDB"), p.key, [&](const Recordset &rs) {
            p.set(U(u"標準文章"), WithMacros(Nz_Str(rs.Value(U(u"標準価格文章"))), p.key));
            const QString appraisal = WithMacros(Nz_Str(rs.Value(U(u"鑑定価格文章"))), p.key);
            if (style == kH21SumRur && FileExists(RegisterDbPath(p.key.shikuNo))) {
                // Starts as the stored sentence, so a lot without a register row still prints that
                // one. With a row it is replaced: frontage 10 and depth 15 give "間口 10ｍ、奥行
                // 15ｍの標準宅地としての評価である。"
                QString second = appraisal;
                H21_WithLotRow(RegisterDbFileName(long(p.key.shikuNo)), p.key, [&](const Recordset &reg) {
                    second = U(u"間口 ") + CStr(Nz_Num(reg.Value(U(u"対象間口")))) + U(u"ｍ、奥行 ") +
                             CStr(Nz_Num(reg.Value(U(u"対象奥行")))) + U(u"ｍの標準宅地としての評価である。");
                });
                p.set(U(u"鑑定文章２"), second);
                p.set(U(u"鑑定文章"), QString());
            } else {
                p.set(U(u"鑑定文章"), appraisal);
            }
            // Tokyo stops after the two price sentences; H21_TaxBureauFactorBlock fills its
            // individuality part.
            if (style == kH21SumTokyo)
                return;
            // The fixed sentence says that the rate is 100/100, so the rate with its brackets and
            // denominator is hidden. H21_Form3 and H21_FactorListBlock leave out the fraction mark
            // for this style to match.
            if (style == kH21SumRur) {
                p.set(U(u"個性文章３"), U(kRurSentence));
                for (const char16_t *f : {u"個性率カッコ", u"個性率分母", u"個性率"})
                    p.show(U(f), false);
                return;
            }
            // The sentence has two places on the form: 個性文章 when the factor list is printed too,
            // 個性文章１ when it is not.
            p.set(s.PrintIndividualityBreakdown == 1 ? U(u"個性文章") : U(u"個性文章１"),
                  WithMacros(Nz_Str(rs.Value(U(u"個性率文章"))), p.key));
        });
    } catch (const DbError &) {
        // an unreadable record leaves the sentences as the form has them (H21_WithLotRow has told it)
    }
}

void H21_TaxBureauFactorBlock(const H21Page &p) {
    p.defaultFont();
    // Each step on its own: a failing one is passed over.
    const auto step = [](auto &&f) {
        try {
            f();
        } catch (const DbError &) {
        }
    };
    try {
        WithOpenDatabase(LotFilePath(U(u"SI_12.MDB")), [&](Database &db) {
            // Becomes true when at least one factor row has a rate. It is needed below to tell
            // rates that cancel out from a lot with no rates.
            bool rated = false;
            step([&] {
                Recordset rows = db.OpenRecordset(U(u"サブテーブル１"), RecordsetType::Table);
                for (int r = kFirstFactorRow; r <= kLastFactorRow; ++r)
                    if (SeekLot(rows, p.key, {double(r)}) && Nz_Num(rows.Value(U(u"対象格差率1"))) != 0)
                        rated = true;
                rows.Close();
            });
            Recordset rs = db.OpenRecordset(U(u"主テーブル"), RecordsetType::Table);
            if (!SeekLot(rs, p.key)) {
                rs.Close();
                return;
            }
            // A form that shares this place with the factor list keeps the captions hidden until now.
            for (const char16_t *label : {u"Label街路", u"Label交通", u"Label環境", u"Label画地", u"Label行政", u"Labelその他"})
                p.setVisible(U(label), true);
            // Each rate is a step of its own, so a column that cannot be read leaves its field
            // alone and the following ones are still printed. The helper reads the open recordset
            // and must not be used after rs.Close().
            const auto rate = [&](const char16_t *field, const char16_t *source) {
                step([&] { p.set(U(field), RateText(Nz_Num(rs.Value(U(source))))); });
            };
            rate(u"街路", u"主税局街路");
            rate(u"交通", u"主税局交通");
            rate(u"環境", u"主税局環境");
            step([&] {
                const double individuality = Nz_Num(rs.Value(U(u"対象個性率1")));
                // The rate is the distance from 100, rounded before it is tested for zero: 97.5
                // gives -2.5, while 100.04 gives 0.
                const double value =
                    individuality == 0 ? 100 : Val(VbFormat(individuality - 100, QStringLiteral("0.0")));
                // RateText prints 0 as empty. When single factors do have rates that add up to
                // nothing, "0.0" is written instead, so the field doesn't look as if nothing had
                // been assessed.
                p.set(U(u"画地"), value == 0 && rated ? U(u"0.0") : RateText(value));
            });
            rate(u"行政", u"主税局行政");
            rate(u"その他", u"主税局その他");
            step([&] {
                const QString text = Nz_Str(rs.Value(U(u"主税局内訳")));
                // The limit counts bytes, two for a full-width character: 50 of them (100 bytes)
                // keep the form's font, 51 (102 bytes) get the smaller one with tighter spacing.
                if (Cp932ByteLength(text) >= kLongTaxText && p.page) {
                    const QString f = U(u"主税局文章");
                    for (const auto &[prop, v] : {std::pair{kPropZenFontHeight, 240},
                                                  {kPropHanFontHeight, 240},
                                                  {kPropLinePitch, 250},
                                                  {kPropZenCharacterPitch, 250},
                                                  {kPropHanCharacterPitch, 125}})
                        Out_SetProp(p.page, SheetRef{}, p.mode, f, prop, v);
                }
                p.set(U(u"主税局文章"), text);
            });
            rs.Close();
        });
    } catch (const DbError &) {
    }
}

void H21_FactorListBlock(const H21Page &p) {
    p.defaultFont();
    const SettingsRecord &s = gtSettings();
    const std::optional<QString> use = UseDistrictOf(p.key);
    if (!use)
        return;
    const std::vector<QString> names = FactorNames(*use);
    std::vector<FactorRow> rows;
    bool opened = false;
    try {
        opened = WithOpenDatabase(LotFilePath(U(u"SI_12.MDB")), [&](Database &db) {
            Recordset rs = db.OpenRecordset(U(u"サブテーブル１"), RecordsetType::Table);
            for (int r = kFirstFactorRow; r <= kLastFactorRow; ++r) {
                if (!SeekLot(rs, p.key, {double(r)}))
                    continue;
                const double rate = Nz_Num(rs.Value(U(u"対象格差率1")));
                // Rows with rate 0 are left out, so the list has no gaps and its line numbers
                // differ from the table rows. The name still goes by the table row: row 8 takes
                // names[3].
                if (rate != 0)
                    rows.push_back({names[size_t(r - kFirstFactorRow)], Nz_Str(rs.Value(U(u"対象データ1"))), rate});
            }
            rs.Close();
        });
    } catch (const DbError &e) {
        DB_ReportReadError(e, LotFilePath(U(u"SI_12.MDB")));
        opened = true; // the rows read so far are listed
    }
    if (!opened)
        return;
    const QString set = rows.size() > size_t(kRowsOfFirstList) ? U(u"2") : U(u"1");
    QString indent;
    if (s.AutoAdjustBreakdown == 1) {
        // One indent is worked out from the longest row and put before every row, so that the
        // names stay aligned with each other.
        qsizetype longest = 0;
        for (const FactorRow &r : rows)
            longest = std::max(longest, MeasuredLength(r));
        indent = IndividualFactorIndent(int(longest));
    }
    for (size_t k = 0; k < rows.size(); ++k) {
        // Name and rate go to separate lists under the same line number k; both calls must keep
        // the same set and k or the rates slip against their factors.
        SetListLine(p, U(u"要因項目リスト") + set, int(k), indent + IndividualFactorText(rows[k].name, rows[k].data));
        SetListLine(p, U(u"個性率リスト") + set, int(k), RateText(rows[k].rate));
    }
    if (s.SummaryStyleNo != kH21SumRur)
        FractionMark(p);
}

void InstallH21Form3() {
    // A drawer already set under this name stays, so a second call changes nothing.
    if (!PageDrawerOf(U(u"H21_Form3")))
        SetPageDrawer(U(u"H21_Form3"), H21_Form3);
}

} // namespace doza
