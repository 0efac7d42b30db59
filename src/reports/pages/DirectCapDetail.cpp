/*
 * Prints one direct-method income case on an income sheet and an expense sheet. Texts come from
 * the case's header row, and figures come from a value table addressed by page and number. Most
 * figures run through static tables that pair a print field with such an address and a format,
 * while hand-written steps cover those that depend on other values. The report page and the case
 * cards share this code and differ only in the flags of the output descriptor. The header
 * recordset must already stand on the case, because nothing here moves it.
 */
#include "reports/pages/DirectCapDetail.h"

#include "common/IgnoringErrors.h"
#include "common/PrintFormat.h"
#include "common/RecordHelpers.h"
#include "common/SettingsRecord.h"
#include "platform/db/DbError.h"
#include "platform/text/Cp932.h"
#include "platform/text/VbText.h"
#include "reports/PrintTexts.h"

namespace doza {

namespace {

// How a value is printed: by the print-number formatter (0 is the empty text) or plainly (0 as the format
// gives it).
enum class Fmt { Print, Plain };

// One printed figure: the target field, the page and number of its value, and its format. A new
// figure normally needs only a new table row.
struct Value {
    const char *field;
    int page;
    int no;
    const char *format;
    Fmt how = Fmt::Print;
};

// Lives for one sheet only: it keeps references to the output descriptor and both recordsets, so
// these must outlive it. The style is read once, at construction, and so stays the same for the
// whole sheet.
class Detail {
public:
    Detail(const DirectSheetOut &out, Recordset &header, Recordset &values, const QString &kanri1, double kanri2)
        : m_out(out), m_header(header), m_values(values), m_kanri1(kanri1), m_kanri2(kanri2),
          m_style(gtSettings().SummaryStyleNo) {}

    void supp3();
    void supp4();

private:
    double v(int page, int no) { return H24_CaseValue(m_values, m_kanri1, m_kanri2, page, no); }
    QString str(const QString &field) const {
        try {
            return Nz_Str(m_header.Value(field));
        } catch (const DbError &) {
            return QString(); // a field the case database lacks prints nothing
        }
    }
    QString str(const char *field) const { return str(QString::fromUtf8(field)); }
    // A missing field reads as 0, which the print-number formatter turns into an empty text.
    double num(const QString &field) const {
        try {
            return Nz_Num(m_header.Value(field));
        } catch (const DbError &) {
            return 0;
        }
    }

    // A card runs each field as a step of its own; the report page lets a failure end the page.
    template <class F> void step(const QString &field, F &&write) {
        if (m_out.stepEachField)
            ignoringErrors(field, write);
        else
            write();
    }
    void text(const QString &field, const QString &value) {
        step(field, [&] { Out_SetText(m_out.page, m_out.sheet, m_out.mode, field, value); });
    }
    void text(const char *field, const QString &value) { text(QString::fromUtf8(field), value); }
    void prop(const char *field, int property, const QVariant &value) {
        Out_SetProp(m_out.page, m_out.sheet, m_out.mode, QString::fromUtf8(field), property, value);
    }
    // The choice matters for zero: with "#,##0", Plain prints 0 while Print leaves the field
    // empty. Result lines mostly use Plain so that a zero result is visible, and their component
    // figures use Print.
    static QString fmt(double value, const char *format, Fmt how) {
        const QString f = QString::fromUtf8(format);
        return how == Fmt::Plain ? VbFormat(value, f) : FormatPrintNum(value, f);
    }
    void put(const QString &field, int page, int no, const char *format, Fmt how = Fmt::Print) {
        // The value is read inside the step, so when each field is its own step, a failed lookup
        // skips just this field, like a failed write.
        step(field, [&] { Out_SetText(m_out.page, m_out.sheet, m_out.mode, field, fmt(v(page, no), format, how)); });
    }
    void put(const Value &x) { put(QString::fromUtf8(x.field), x.page, x.no, x.format, x.how); }
    template <size_t N> void put(const Value (&table)[N]) {
        for (const Value &x : table)
            put(x);
    }
    // The card prints the area factor only for a stored False (a Null slashes it); the report page for any
    // value that reads 0.
    bool slashed(const QString &field) const {
        // A field that the database lacks reads 0 here and does not slash; under the card's rule
        // below the same lack does slash.
        if (!m_out.slashUnlessFalse)
            return num(field) != 0;
        QVariant v;
        try {
            v = m_header.Value(field);
        } catch (const DbError &) {
            return true;
        }
        return v.isNull() || v.toBool();
    }
    // With the setting at 1, an area of 250.5 prints as 250.50; otherwise it is printed without
    // decimals.
    QString scaleText(double area) const {
        return gtSettings().StandardScaleDecimals == 1 ? VbFormat(area, QStringLiteral("###,###,##0.00"))
                                                       : FormatDecimalText(area, 0);
    }

    void buildingAndSite();
    void zoning();
    void rentRows();
    void grossIncome();
    void rentCases();

    const DirectSheetOut &m_out;
    Recordset &m_header;
    Recordset &m_values;
    QString m_kanri1;
    double m_kanri2;
    int m_style;
};

void Detail::buildingAndSite() {
    text("T_用途", str("用途2"));
    put(QStringLiteral("N_建築面積"), 1, 7, "#,##0.00");
    QString structure = str("構造2");
    // Builds one text from structure and floor counts, with a separator only where something
    // precedes: "RC" with 5 floors and 1 basement becomes "RC  5 F 1 B", and without a structure
    // "5 F 1 B". A count of 0 is left out.
    if (const double floors = v(1, 10); floors != 0) {
        if (!Trim(structure).isEmpty())
            structure += QStringLiteral("  ");
        structure += FormatPrintNum(floors, QStringLiteral("#")) + QStringLiteral(" F");
    }
    if (const double basements = v(1, 11); basements != 0) {
        if (!Trim(structure).isEmpty())
            structure += QLatin1Char(' ');
        structure += FormatPrintNum(basements, QStringLiteral("#")) + QStringLiteral(" B");
    }
    text("T_構造・階層", structure);
    put(QStringLiteral("N_延床面積"), 1, 13, "#,##0.00");
    zoning();
    put(QStringLiteral("N_基準建ぺい率"), 1, 14, "#");
    put(QStringLiteral("N_指定容積率"), 1, 15, "#");
    put(QStringLiteral("N_基準容積率"), 1, 16, "#");
    text("N_地積", scaleText(v(1, 17)));
    // These two ratios are fields of the header row, not entries of the value table, and are
    // printed in this style only.
    if (m_style == kStyleTokyo) {
        text("N_指定建ぺい率", FormatPrintNum(num(QStringLiteral("rivuvi指定建ぺい率")), QStringLiteral("#")));
        text("N_特例的容積率", FormatPrintNum(num(QStringLiteral("rivuvi特例容積率")), QStringLiteral("#")));
    }
    if (m_style == kStyleStandard) {
        put(QStringLiteral("N_間口"), 1, 18, "0.0");
        put(QStringLiteral("N_奥行"), 1, 19, "0.0");
    }
    text("T_前面道路", str("道路種類"));
    put(QStringLiteral("N_前面道路_距離"), 1, 20, "0.0");
    put(QStringLiteral("N_特定道路までの距離"), 1, 21, "0.0");

    const QString building = str("最有効使用の判定");
    // Length counts CP932 bytes, so a full-width character weighs 2. Trailing blanks do not count
    // towards it, though the text is printed with them.
    const qsizetype length = Cp932ByteLength(RTrimBlanks(building));
    const int over = m_style == kStyleTokyo ? 60 : 90;
    // A text of 40 full-width characters is 80 bytes: in the Tokyo style it exceeds 60 and shrinks
    // to height 230, while the other styles leave it alone up to 90. Beyond 114 bytes the Tokyo
    // style goes down to 210.
    if (length > over) {
        int height = 230;
        if (m_style == kStyleTokyo && length > 114)
            height = 210;
        prop("T_想定建物の概要", kPropDefaultPitch, true);
        prop("T_想定建物の概要", kPropZenFontHeight, height);
        prop("T_想定建物の概要", kPropHanFontHeight, height);
    }
    text("T_想定建物の概要", building);
    text("T_有効率の理由", str("有効率の理由"));
    put(QStringLiteral("N_有効率"), 1, 22, "0.0");
}

// Stacks the zoning texts in one field, one per line, and sets the font according to how long they
// get.
void Detail::zoning() {
    const QString area = str("区域区分");
    const QString use = str("用途地域");
    const QString other = str("その他地域地区");
    // 市街化区域 is taken as the normal case and not named; any other area division is put before the
    // use district with a blank between.
    const QString first = area == QStringLiteral("市街化区域") ? use : area + QLatin1Char(' ') + use;
    const QStringList candidates{first, OtherOrText(str("地域地区"), other), OtherOrText(str("地域地区2"), other),
                                 DropNoneText(str("防火区分"))};
    QStringList lines;
    // Blank entries are dropped before joining, so they leave no empty lines. This also removes a
    // first entry that is only the joining blank.
    for (const QString &line : candidates)
        if (!Trim(line).isEmpty())
            lines << line;
    const QString joined = lines.join(QStringLiteral("\r\n"));
    const char *field = "T_用途地域等";
    // Tests the first line alone: over 22 bytes means more than 11 full-width characters.
    if (Cp932ByteLength(first) > 22) {
        prop(field, kPropDefaultPitch, true);
        prop(field, kPropHanFontHeight, 70);
        prop(field, kPropZenFontHeight, 70);
    }
    // Must follow the test above, since both set the same heights and this one has to win when
    // both apply. It judges the whole stacked text, wrapped at 20 bytes.
    if (WrapTextByBytes(joined, 20) > 3) {
        prop(field, kPropZenFontHeight, 220);
        prop(field, kPropHanFontHeight, 110);
        prop(field, kPropDefaultPitch, true);
    }
    text(field, joined);
}

// Prints five rent rows and their totals. Row r keeps its values on page 3 from number 100 * r, so
// the upper floor of row 2 (offset 4) is number 204.
void Detail::rentRows() {
    struct Column {
        const char *field;
        int offset;
        const char *format;
    };
    static const Column columns[] = {
        {"N_下階", 3, "#"},
        {"N_上階", 4, "#"},
        {"N_内訳床面積", 6, "#,##0.00"},
        {"N_内訳有効率", 7, "#,##0.00"},
        {"N_内訳有効面積", 9, "#,##0.00"},
        {"N_内訳1㎡当たり月額支払賃料", 10, "#,###"},
        {"N_内訳月額支払賃料", 11, "#,###"},
        {"N_保証金等月数", 12, "0.0"},
        {"N_権利金等月数", 13, "0.0"},
        {"N_保証金等", 14, "#,###"},
        {"N_権利金等", 15, "#,###"},
    };
    for (int r = 1; r <= 5; ++r) {
        const QString n = QString::number(r);
        // A stored 1 at offset 1 marks the row with a circle before its label.
        const QString mark = v(3, 100 * r + 1) == 1 ? QStringLiteral("○ ") : QString();
        text(QStringLiteral("T_区分") + n, mark + str(QStringLiteral("算出区分") + n));
        text(QStringLiteral("T_内訳用途") + n, str(QStringLiteral("収益用途") + n));
        for (const Column &c : columns)
            put(QString::fromUtf8(c.field) + n, 3, 100 * r + c.offset, c.format);
    }
    // The totals sit in the 800 range with the same offsets as the rows: 806 totals the floor
    // areas of offset 6. Floors, unit rent and month counts have no total.
    static const Value totals[] = {
        {"N_内訳床面積計", 3, 806, "#,##0.00"},   {"N_内訳有効率計", 3, 807, "#,##0.00"},
        {"N_内訳有効面積計", 3, 809, "#,##0.00"}, {"N_内訳月額支払賃料計", 3, 811, "#,###"},
        {"N_保証金等計", 3, 814, "#,###"},        {"N_権利金等計", 3, 815, "#,###"},
    };
    put(totals);
}

// Prints the income statement in two passes: first the table of amounts, then the factors behind
// them, which appear only if the amount they explain is there.
void Detail::grossIncome() {
    static const Value head[] = {
        {"N_内訳_年額支払賃料", 3, 0, "#,###"},
        {"N_年額支払賃料", 3, 1, "#,##0", Fmt::Plain},
        {"N_内訳_共益費1", 3, 13, "#,###"},
        {"N_共益費", 3, 15, "#,##0", Fmt::Plain},
        {"N_内訳_その他収入1", 3, 16, "#,###"},
        {"N_内訳_その他収入2", 3, 17, "#,###"},
        {"N_内訳_その他収入3", 3, 29, "#,###"},
        {"N_その他収入", 3, 10, "#,##0", Fmt::Plain},
        {"N_貸倒れ損失", 3, 18, "#,##0", Fmt::Plain},
        {"N_損失相当額", 3, 21, "#,##0", Fmt::Plain},
        {"N_小計", 3, 22, "#,##0", Fmt::Plain},
        {"N_保証金等の運用益", 3, 4, "#,##0", Fmt::Plain},
        {"N_権利金等の運用益", 3, 9, "#,##0", Fmt::Plain},
        {"N_内訳_その他の収入に係る保証金等の運用益1", 3, 25, "#,###"},
        {"N_その他の収入に係る保証金等の運用益", 3, 28, "#,##0", Fmt::Plain},
        {"N_総収益", 3, 11, "#,##0"},
        {"N_総収益_単価", 3, 12, "#,##0"},
    };
    put(head);
    // The unit figure appears only if it is non-zero itself and at least one of the two common-fee
    // amounts is too.
    if ((v(3, 13) != 0 || v(3, 15) != 0) && v(3, 14) != 0)
        put(QStringLiteral("N_内訳_共益費2"), 3, 14, "#,##0.00");
    text("T_共益費の算出根拠", str("共益費の算出根拠"));

    const QString bad = str("貸倒損失の算出根拠");
    // Over 40 bytes, that is more than 20 full-width characters, the reason gets a smaller and
    // narrower font.
    if (Cp932ByteLength(bad) > 40) {
        prop("T_貸倒れ損失", kPropZenFontWidth, 270);
        prop("T_貸倒れ損失", kPropZenFontHeight, 300);
    }
    text("T_貸倒れ損失", bad);

    // The base amount is shown if either the factor (20) or the resulting loss (21) is non-zero;
    // the factor itself needs only its own value.
    if (v(3, 20) != 0 || v(3, 21) != 0)
        put(QStringLiteral("N_内訳_損失相当額1"), 3, 19, "#,###");
    if (v(3, 20) != 0)
        put(QStringLiteral("N_内訳_損失相当額2"), 3, 20, "0.0");
    // Value 31 governs the second pair: without this factor its base amount (30) stays off the
    // sheet as well.
    if (v(3, 31) != 0)
        put(QStringLiteral("N_内訳_損失相当額3"), 3, 30, "#,###");
    if (v(3, 31) != 0)
        put(QStringLiteral("N_内訳_損失相当額4"), 3, 31, "0.0");

    // The same rule holds for this and the next two groups: the factors are printed only if the
    // yield computed from them is not 0, so leftover inputs do not show beside a zero yield.
    if (v(3, 4) != 0) {
        static const Value deposit[] = {
            {"N_内訳_保証金等の運用益1", 3, 2, "#,###"},
            {"N_内訳_保証金等の運用益2", 3, 23, "0.0"},
            {"N_内訳_保証金等の運用益3", 3, 3, "0.00"},
        };
        put(deposit);
    }
    if (v(3, 9) != 0) {
        static const Value keyMoney[] = {
            {"N_償却年数", 3, 5, "#"},
            {"N_運用利回り", 3, 6, "0.00"},
            {"N_内訳_権利金等の運用益1", 3, 7, "#,###"},
            {"N_内訳_権利金等の運用益2", 3, 24, "0.0"},
            {"N_内訳_権利金等の運用益3", 3, 8, "0.0000"},
        };
        put(keyMoney);
    }
    if (v(3, 28) != 0) {
        static const Value otherDeposit[] = {
            {"N_内訳_その他の収入に係る保証金等の運用益2", 3, 26, "0.0"},
            {"N_内訳_その他の収入に係る保証金等の運用益3", 3, 27, "0.00"},
        };
        put(otherDeposit);
    }
}

// Prints up to three rent cases and the rents concluded from them. Each case takes 14 numbers on
// page 2: case 1 uses 4 to 13, case 2 uses 18 to 27 and case 3 uses 32 to 41. The conclusions
// follow from 42 on.
void Detail::rentCases() {
    for (int i = 1; i <= 3; ++i) {
        const int b = 14 * (i - 1);
        // A case with neither assessed rent is left blank as a whole; otherwise its Plain
        // corrections would print as 0.0. Later cases are still tried, and each keeps its own
        // column.
        if (v(2, b + 12) == 0 && v(2, b + 13) == 0)
            continue;
        const QString n = QString::number(i);
        auto field = [&n](const char *name) { return QString::fromUtf8(name) + n; };
        put(field("N_事例の実質賃料"), 2, b + 4, "#,###");
        put(field("N_事例の支払賃料"), 2, b + 5, "#,###");
        put(field("N_事情補正"), 2, b + 6, "0.0", Fmt::Plain);
        put(field("N_時点修正"), 2, b + 7, "0.0", Fmt::Plain);
        put(field("N_標準化補正"), 2, b + 8, "0.0", Fmt::Plain);
        put(field("N_建物格差修正"), 2, b + 9, "/.0");
        // The slash flag is in the header row under the case number, unlike the factor it
        // replaces, which is in the value table.
        if (slashed(QStringLiteral("地域スラッシュ") + n))
            text(field("N_地域要因"), QStringLiteral("／"));
        else
            put(field("N_地域要因"), 2, b + 10, "0.0", Fmt::Plain);
        put(field("N_基準階格差"), 2, b + 11, "0.0", Fmt::Plain);
        put(field("N_査定実質"), 2, b + 12, "#,###");
        put(field("N_査定支払"), 2, b + 13, "#,###");
    }
    put(QStringLiteral("N_実質賃料"), 2, 42, "#,###");
    put(QStringLiteral("N_支払賃料"), 2, 43, "#,###");
    put(QStringLiteral("N_基準階Ｆ"), 2, 44, "#");
    if (const double basement = v(2, 45); basement != 0)
        text("N_基準階B", QStringLiteral("Ｂ ") + FormatPrintNum(basement, QStringLiteral("#")));
}

void Detail::supp3() {
    buildingAndSite();
    rentRows();
    grossIncome();
    if (m_style == kStyleTokyo)
        rentCases();
}

// Prints expenses, building investment and the income price. The first two tables are written
// whatever the result; only the last part stops early on negative incomes.
void Detail::supp4() {
    static const Value expenses[] = {
        {"N_修繕費", 5, 2, "#,##0", Fmt::Plain},
        {"N_内訳_修繕費1", 5, 0, "#,###"},
        {"N_内訳_修繕費2", 5, 1, "0.0"},
        {"N_維持管理費", 5, 5, "#,##0", Fmt::Plain},
        {"N_内訳_維持管理費1", 5, 3, "#,###"},
        {"N_内訳_維持管理費2", 5, 4, "0.0"},
        {"N_公租公課_土地", 5, 6, "#,##0", Fmt::Plain},
        {"N_公租公課_建物", 5, 10, "#,##0", Fmt::Plain},
        {"N_内訳_公租公課_建物1", 5, 7, "#,###"},
        {"N_内訳_公租公課_建物2", 5, 8, "0.0"},
        {"N_内訳_公租公課_建物3", 5, 9, "0.00"},
        {"N_損害保険料", 5, 13, "#,##0", Fmt::Plain},
        {"N_内訳_損害保険料1", 5, 11, "#,###"},
        {"N_内訳_損害保険料2", 5, 12, "0.00"},
        {"N_建物等の取壊費用", 5, 20, "#,##0", Fmt::Plain},
        {"N_内訳_建物等の取壊費用1", 5, 18, "#,###"},
        {"N_内訳_建物等の取壊費用2", 5, 19, "0.00"},
        {"N_その他費用", 5, 21, "#,##0", Fmt::Plain},
        {"N_総費用_合計", 5, 22, "#,##0", Fmt::Plain},
        {"N_総費用_単価", 5, 23, "#,###"},
        {"N_経費率", 5, 24, "0.0"},
    };
    put(expenses);
    text("T_公租公課_土地", str("公租公課"));
    text("T_その他費用", str("その他費用"));

    static const Value building[] = {
        {"N_基本利率", 4, 0, "0.0"},
        {"N_躯体割合", 4, 1, "#"},
        {"N_仕上割合", 4, 19, "#"},
        {"N_設備割合", 4, 2, "#"},
        {"N_未収入期間", 4, 3, "0.0"},
        {"N_賃料の変動率", 4, 4, "0.0", Fmt::Plain},
        {"N_躯体の経済的耐用年数", 4, 5, "#"},
        {"N_仕上の経済的耐用年数", 4, 20, "#"},
        {"N_設備の経済的耐用年数", 4, 6, "#"},
        {"N_未収入期間を考慮した修正率", 4, 7, "0.0000"},
        {"N_建物の初期投資額", 4, 11, "#,###"},
        {"N_内訳_建物の初期投資額1", 4, 8, "#,###"},
        {"N_内訳_建物の初期投資額2", 4, 9, "#,##0.00"},
        {"N_内訳_設計管理料率", 4, 10, "0.00", Fmt::Plain},
        {"N_元利逓増償還率", 4, 16, "0.0000"},
        {"N_内訳_元利逓増償還率1", 4, 12, "0.0000"},
        {"N_内訳_元利逓増償還率_躯体部分", 4, 13, "#,###"},
        {"N_内訳_元利逓増償還率2", 4, 21, "0.0000"},
        {"N_内訳_元利逓増償還率_仕上部分", 4, 22, "#,###"},
        {"N_内訳_元利逓増償還率3", 4, 14, "0.0000"},
        {"N_内訳_元利逓増償還率_設備部分", 4, 15, "#,###"},
        {"N_内訳_建物等帰属する純収益", 4, 17, "#,###"},
        {"N_内訳_建物等帰属する純収益_単価", 4, 18, "#,###"},
    };
    put(building);

    static const Value always[] = {
        {"N_総収益", 6, 0, "#,##0", Fmt::Plain},
        {"N_総費用", 6, 1, "#,##0", Fmt::Plain},
        {"N_純収益", 6, 2, "#,##0", Fmt::Plain},
    };
    put(always);
    // A negative net income ends the sheet after income, expenses and net income, because no land
    // income or price can be derived from it. Exactly 0 goes on.
    const double net = v(6, 2);
    if (net < 0)
        return;
    put(QStringLiteral("N_建物等に帰属する純収益"), 6, 3, "#,##0", Fmt::Plain);
    put(QStringLiteral("N_標準的画地の純収益"), 6, 4, "#,##0", Fmt::Plain);
    // The negative land income itself has been printed by now; what it suppresses is the adjusted
    // income, the yield and the price. With a net income of 500,000 and a land income of -20,000,
    // both show and the four result fields stay untouched.
    if (v(6, 4) < 0)
        return;
    static const Value result[] = {
        {"N_未収入期間修正後の純収益", 6, 5, "#,##0", Fmt::Plain},
        {"N_還元利回り", 6, 8, "0.0", Fmt::Plain},
        {"N_収益価格", 6, 9, "#,##0", Fmt::Plain},
        {"N_収益価格_単価", 6, 10, "#,##0", Fmt::Plain},
    };
    put(result);
}

} // namespace

// The header must be positioned on the case and the two keys must name the same case, since texts
// come from the one and figures are looked up by the other.
void FillDirectIncomeSheet(const DirectSheetOut &out, Recordset &header, Recordset &values, const QString &kanri1,
                           double kanri2) {
    Detail(out, header, values, kanri1, kanri2).supp3();
}

void FillDirectExpenseSheet(const DirectSheetOut &out, Recordset &header, Recordset &values, const QString &kanri1,
                            double kanri2) {
    Detail(out, header, values, kanri1, kanri2).supp4();
}

// Report-page entry: opens the case database, finds the case and passes it to the sheet that fits
// the page kind.
void H24_DirectCapDetail(PageContext &ctx, const QString &kanri1, double kanri2) {
    const int kind = giPageKind();
    if (kind != kPageSupp3 && kind != kPageSupp4)
        return;
    Database db = ReportDb(QStringLiteral("SI_S01.MDB"));
    if (!db.IsOpen())
        return;
    Recordset header = db.OpenRecordset(QStringLiteral("直接法１"), RecordsetType::Table);
    // Seek works on the current index, so the index has to be set first; the keys follow as number
    // text, then number.
    header.SetIndex(QStringLiteral("IDX1"));
    header.Seek(QStringLiteral("="), kanri1, kanri2);
    if (header.NoMatch())
        return;
    Recordset values = db.OpenRecordset(QStringLiteral("直接法２"), RecordsetType::Table);
    // Both flags stay false here: a failing field ends the page, and any non-zero slash flag
    // strikes the area factor.
    const DirectSheetOut out{ctx.page, ctx.sheet, ctx.mode};
    if (kind == kPageSupp3)
        FillDirectIncomeSheet(out, header, values, kanri1, kanri2);
    else
        FillDirectExpenseSheet(out, header, values, kanri1, kanri2);
    values.Close();
    header.Close();
}

} // namespace doza
