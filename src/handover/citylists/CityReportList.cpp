/*
 * Builds the appraisal-report list in two stages: one wide query over the tables of a lot, then a
 * pass over the filled grid. HyoukashoDef lays out the shown columns and adds working columns
 * behind them, which carry the lot key, the prices and the use zone. replaceTexts, set as the
 * definition's after-step, uses these to replace macros in the report texts and to append the
 * individuality factors, then cuts the working columns off. The two stages are tied together by
 * column numbers, so the order of the columns is part of the contract. The join, point and
 * working-column helpers outside the unnamed namespace can be used by another list too.
 */
#include "handover/citylists/CityReportList.h"

#include <utility>
#include <vector>

#include "lots/SentenceMacros.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

// The literals with Japanese text are UTF-8 and must come through here; fromLatin1 is used only
// for the ASCII table names.
QString S(const char *utf8) {
    return QString::fromUtf8(utf8);
}

QString field(const char *table, const char *name) {
    return QStringLiteral("%1.[%2]").arg(QString::fromLatin1(table), S(name));
}

// The grid columns the after-steps read and write.
constexpr int kReasonCol = 47;        // reasons of the comparison price
// These numbers count the columns of HyoukashoDef from 1. For the reason text: 9 columns before
// the cases, 3 cases of 12 columns make 45, the comparison price is 46 and its reason 47. A column
// added, removed or moved there shifts every constant behind it.
constexpr int kStandardTextCol = 87;  // standard-price determination
constexpr int kDecisionTextCol = 98;  // appraised-value decision
constexpr int kIndividualityCol = 99; // individuality-rate text
constexpr int kShownCols = 101;
// The working columns start directly after the 101 shown ones. Their order is set in
// AddCityWorkingColumns: five key parts, five prices, then the use zone at 112.
constexpr int kKeyCol = 102;          // the lot key, 102 to 106
constexpr int kCasePriceCol = 107;    // corrected case prices, average and comparison price, 107 to 111
constexpr int kUseZoneCol = 112;

// Joins the prefix 公 or 基 to both names, so 時点内訳 and 時点格差 become 公時点内訳 and 公時点格差 for an official
// point. The choice between the two goes through CityByPoint, which keeps the breakdown on the
// same point as the price and rates in the columns beside it.
QString pointBreakdown(const char *item, const char *rate) {
    const auto over = [&](const char *p) {
        return CityBreakdown(QStringLiteral("si08m"), S(p) + S(item), S(p) + S(rate), 5);
    };
    return CityByPoint(over("公"), over("基"), QStringLiteral("''"));
}

// The five parts of a lot key as the grid row holds them.
struct RowKey {
    // Numbers and texts keep the types of the si04m fields, because the parts are later bound as
    // query parameters in this order.
    double shikuNo;
    QString shiku;
    QString lotNo;
    double lotNo1;
    double lotNo2;
};

// Valid only while the working columns are still in the grid, that is, before replaceTexts reduces
// the column count.
RowKey rowKey(const GridModel &g, int row) {
    return {Val(g.GetText(kKeyCol, row)), g.GetText(kKeyCol + 1, row), g.GetText(kKeyCol + 2, row),
            Val(g.GetText(kKeyCol + 3, row)), Val(g.GetText(kKeyCol + 4, row))};
}

// LF, the factor name and " " when the factor items hold one, and the rate, for each rated individuality row;
// false when the rows cannot be read.
bool individualityLines(Database &db, const RowKey &k, const QString &useZone, const QString &styleName,
                        QString *lines) {
    // The rows are collected first, so the recordset on si12s is finished before the lookups below
    // open one for each row. The condition <> 0 leaves out Null rates as well as zero ones, and
    // row 12 is excluded by number.
    std::vector<std::pair<double, double>> rows; // 行番号, 対象格差率１
    try {
        Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT si12s.[行番号], si12s.[対象格差率１] FROM si12s INNER JOIN si12m ON ") +
                CityKeyJoin(QStringLiteral("si12s"), QStringLiteral("si12m")) +
                QStringLiteral(" WHERE si12m.[市区町村№] = ? AND si12m.[市区町村] = ? AND si12m.[標準宅地番号] = ? AND "
                               "si12m.[標準宅地番号１] = ? AND si12m.[標準宅地番号２] = ? AND si12s.[対象格差率１] <> 0 "
                               "AND si12s.[行番号] <> 12 ORDER BY si12s.[行番号]"),
            RecordsetType::Snapshot, {k.shikuNo, k.shiku, k.lotNo, k.lotNo1, k.lotNo2});
        for (; !rs.IsEOF(); rs.MoveNext())
            rows.emplace_back(Nz_Num(rs.Value(0)), Nz_Num(rs.Value(1)));
    } catch (const DbError &) {
        // The output text is left untouched here, and the caller then keeps the cell as it was. No
        // matching rows is a different case: it returns true with an empty text.
        return false;
    }
    QString added;
    for (const auto &[no, rate] : rows) {
        // The line feed comes before each line because the result is appended to a text already in
        // the cell.
        added += u'\n';
        try {
            Recordset f = db.OpenRecordset(
                QStringLiteral("SELECT [要因項目] FROM siyou2s WHERE [用途区域] = ? AND [書式名] = ? AND [行番号] = ?"),
                RecordsetType::Snapshot, {useZone, styleName, no - 4});
            // The row numbers of si12s run 4 ahead of those in siyou2s: row 7 takes its name from
            // item row 3. With a rate of 1.5 the line becomes the item name, a space and "1.5".
            if (!f.IsEOF())
                added += Nz_Str(f.Value(0)) + u' ';
        } catch (const DbError &) {
            // Without the factor items the line holds the rate alone.
        }
        added += Trim(VbFormat(rate, QStringLiteral("##0.0")));
    }
    *lines = added;
    // Reached also when factor names could not be looked up, since the rates alone still make
    // usable lines.
    return true;
}

// The after-step of the list. It works on the grid texts and not on the query, as the macros need
// values of the whole lot.
void replaceTexts(CityListSession &s) {
    GridModel &g = s.grid;
    // The scope object must live through the loop, because individualityLines queries these linked
    // tables through the scratch database for every row.
    CityLinkScope links(s.scratch);
    for (CityLink l : {CityLink::si12m, CityLink::si12s, CityLink::siyou2s})
        links.link(CityLinkOf(s.work, l));
    // Grid rows count from 1, so MaxRows itself is the last row and an empty grid skips the loop.
    for (int r = 1; r <= g.MaxRows(); ++r) {
        const RowKey k = rowKey(g, r);
        // Each text has its own try block, so a failure in one does not stop the other. SetText
        // runs only after the replacement has returned, which is why the old text survives an
        // error.
        for (int col : {kDecisionTextCol, kStandardTextCol}) {
            QString text = g.GetText(col, r);
            try {
                g.SetText(col, r, Bun_ReplaceLotMacros(text, k.shikuNo, k.shiku, k.lotNo, k.lotNo1, k.lotNo2));
            } catch (const DbError &) {
                // A summary or register file that cannot be read leaves the text as read.
            }
        }
        QString reason = g.GetText(kReasonCol, r);
        const auto price = [&](int i) { return Val(g.GetText(kCasePriceCol + i, r)); };
        // price(0) to price(2) are the corrected prices of the three cases in columns 107 to 109,
        // price(3) is the average in 110 and price(4) the comparison price in 111. The list
        // queries three cases, and the argument after them is a constant 0.
        g.SetText(kReasonCol, r, Bun_ReplacePriceMacros(reason, price(0), price(1), price(2), 0, price(3), price(4)));
        QString added;
        // The new lines go behind the individuality text the query delivered; that text itself is
        // kept.
        if (individualityLines(s.scratch, k, g.GetText(kUseZoneCol, r), s.work.styleName, &added))
            g.SetText(kIndividualityCol, r, g.GetText(kIndividualityCol, r) + added);
    }
    // Must come after the loop: the key, the prices and the use zone are read from the columns
    // that are cut off here.
    g.SetMaxCols(kShownCols);
}

} // namespace

// Each table is joined to si04m itself and not to the table before it, so one missing row does not
// empty the others. The names go into the SQL as they stand and serve as aliases, and column
// expressions must use them unchanged. No filter is added; a caller that wants parent lots alone
// sets its own where.
QString CityParentListFrom(std::initializer_list<const char *> tables) {
    QString from = QStringLiteral("si04m");
    for (const char *t : tables)
        from += QStringLiteral(" LEFT JOIN %1 ON ").arg(QString::fromLatin1(t)) +
                CityKeyJoin(QStringLiteral("si04m"), QString::fromLatin1(t));
    return from + QStringLiteral(" LEFT JOIN si04m AS si04m_1 ON ") +
           CityKeyJoin(QStringLiteral("si04m"), QStringLiteral("si04m_1"), S("親")) +
           QStringLiteral(" LEFT JOIN mst003XX ON mst003XX.[コード] = si04m.[市区町村№]");
}

// The arguments are SQL expressions, not values, so the fallback must suit the column: '' in
// quotes for a text, 0 for a number. With 公価格１ = 0 and 基価格１ = 52000 the benchmark expression is
// taken; with both set the official one wins. A Null price, as from a missing si08m row, counts as
// not set.
QString CityByPoint(const QString &official, const QString &benchmark, const QString &fallback) {
    return QStringLiteral("IIf(si08m.[公価格１] <> 0, %1, IIf(si08m.[基価格１] <> 0, %2, %3))")
        .arg(official, benchmark, fallback);
}

// The suffix 時点 chooses between si08m.[公時点] and si08m.[基時点]. The test always looks at the prices,
// never at the requested field, so a 0 in the chosen field stays 0 and does not switch to the
// other point.
QString CityPointValue(const char *suffix) {
    return CityByPoint(QStringLiteral("si08m.[公%1]").arg(S(suffix)), QStringLiteral("si08m.[基%1]").arg(S(suffix)),
                       QStringLiteral("0"));
}

// Call this after the last shown column and keep the order, since the after-step finds the values
// by position. The FROM clause must hold si04m, si05m and si12m.
void AddCityWorkingColumns(std::vector<CityColumn> &c) {
    c.push_back(CityNumber(S("D00Key1"), field("si04m", "市区町村№")));
    c.push_back(CityText(S("D00Key2"), field("si04m", "市区町村")));
    c.push_back(CityText(S("D00Key3"), field("si04m", "標準宅地番号")));
    c.push_back(CityNumber(S("D00Key4"), field("si04m", "標準宅地番号１")));
    c.push_back(CityNumber(S("D00Key5"), field("si04m", "標準宅地番号２")));
    c.push_back(CityNumber(S("E00Key1"), field("si05m", "補正後価格1")));
    c.push_back(CityNumber(S("E00Key2"), field("si05m", "補正後価格2")));
    c.push_back(CityNumber(S("E00Key3"), field("si05m", "補正後価格3")));
    c.push_back(CityNumber(S("E00Key4"), field("si05m", "平均価格")));
    c.push_back(CityNumber(S("E00Key5"), field("si05m", "比準価格")));
    c.push_back(CityText(S("F00Key1"), field("si12m", "用途区域")));
}

// Puts together the query, the column layout and the after-step. The column order here must agree
// with the column constants at the top.
CityListDef HyoukashoDef(const CityListSession &s) {
    CityListDef d;
    d.name = S("評価書");
    d.required = {S("SI_00.mdb"), S("SI_04.mdb"), S("SI_05.mdb"), S("SI_06.mdb"), S("SI_07.mdb"), S("SI_08.mdb"),
                  S("SI_09.mdb"), s.work.registerDb};
    // si12s and siyou2s do not appear in the FROM clause; they are read row by row in
    // individualityLines.
    d.links = {CityLink::si00m, CityLink::si04m, CityLink::si05m, CityLink::si06m,   CityLink::si07m,
               CityLink::si08m, CityLink::si09m, CityLink::si_hm, CityLink::mst003XX, CityLink::si12m,
               CityLink::si12s, CityLink::siyou2s};
    d.from = CityParentListFrom({"si05m", "si06m", "si07m", "si08m", "si09m", "si_hm", "si00m", "si12m"});
    // Limits the list to lots flagged as parents, although the FROM clause would deliver all lots
    // of si04m.
    d.where = QStringLiteral("si04m.[親] = 1");
    d.orderBy = CityFamilyOrder();

    std::vector<CityColumn> &c = d.columns;
    // Both expressions are used twice, in the summary columns and again in the breakdown columns.
    const QString lotNo = CityLotNumber(QStringLiteral("si04m"));
    const QString location = CityLocation(s.options.withCityName);
    c.push_back(CityText(S("D00標準宅地番号"), lotNo));
    c.push_back(CityText(S("D00総括表－所在及び地番"), location));
    c.push_back(CityText(S("D00総括表－住居表示"), field("si_hm", "住居表示")));
    c.push_back(CityNumber(S("D00総括表－１平方メートル当たり標準価格　"), field("si00m", "標準価格")));
    c.push_back(CityNumber(S("D00総括表－鑑定評価額総額"), field("si00m", "総額")));
    c.push_back(CityNumber(S("D00総括表－１平方メートル当たり鑑定評価"), field("si00m", "鑑定価格")));
    c.push_back(CityText(S("D00標準宅地価格評価の内訳－標準宅地番号"), lotNo));
    c.push_back(CityText(S("D00標準宅地価格評価の内訳－所在及び地番"), location));
    c.push_back(CityNumber(S("D02標準宅地価格評価の内訳－地積"), field("si_hm", "地積")));

    // The three transaction cases a, b and c.
    struct CaseCol {
        const char *header;
        // The count also becomes the two digits of the column name; for a text the -1 is raised to
        // 0 there.
        int decimals; // -1: text
        const char *field;
    };
    static constexpr CaseCol kCase[] = {
        {"所在", -1, "所在"},         {"地積", 2, "地積"},         {"取引時点年", 0, "年"},
        {"取引時点月", 0, "月"},      {"取引価格", 0, "取引価格"}, {"事情補正", 1, "事情補正"},
        {"時点修正", 1, "時点修正"},  {"建付原価の補正", 1, "建付減価"},
        {"事例地の個別的要因の標準化補正", 1, "標準補正"},        {"価格１", 0, "推定価格"},
        {"地域格差", 1, "地域格差"},  {"価格２", 0, "補正後価格"},
    };
    const char *const kCaseMark[] = {"ａ", "ｂ", "ｃ"};
    // For n = 1 the entry 地積 with 2 decimals gives the column "D02取引事例比較法ａ－地積" read from
    // si05m.[地積1]. The field name ends in a plain digit while the caption carries the letter ａ, ｂ
    // or ｃ.
    for (int n = 1; n <= 3; ++n) {
        for (const CaseCol &cc : kCase) {
            const QString name = QStringLiteral("D%1取引事例比較法%2－%3")
                                     .arg(qMax(cc.decimals, 0), 2, 10, QChar(u'0'))
                                     .arg(S(kCaseMark[n - 1]), S(cc.header));
            const QString src = QStringLiteral("si05m.[%1%2]").arg(S(cc.field)).arg(n);
            c.push_back(cc.decimals < 0 ? CityText(name, src) : CityNumber(name, src));
        }
    }
    c.push_back(CityNumber(S("D00比準価格"), field("si05m", "比準価格")));
    c.push_back(CityText(S("D00比準価格決定の理由の要旨"), field("si05m", "理由")));

    c.push_back(CityNumber(S("D00総収益"), field("si06m", "直総収益")));
    c.push_back(CityNumber(S("D00総費用"), field("si06m", "直総費用")));
    c.push_back(CityNumber(S("D00純収益"), field("si06m", "直純収益")));
    c.push_back(CityNumber(S("D00建物に帰属する純収益"), field("si06m", "直建物純収益")));
    c.push_back(CityNumber(S("D00標準的画地の純収益（直）"), field("si06m", "直画地純収益")));
    c.push_back(CityNumber(S("D00未収入期間修正後の標準的画地の純収益（円）"), field("si06m", "直純収益総額")));
    c.push_back(CityNumber(S("D00未収入期間修正後の標準的画地の純収益（円／ｍ2）"), field("si06m", "直純収益単価")));
    c.push_back(CityText(S("D00所在"), field("si06m", "間所在")));
    c.push_back(CityNumber(S("D00事例地に帰属する純収益"), field("si06m", "間純収益")));
    c.push_back(CityNumber(S("D04未収入期間修正後の純収益"), field("si06m", "間修正後純収益単価")));
    c.push_back(CityNumber(S("D01事情補正"), field("si06m", "間事情補正")));
    c.push_back(CityNumber(S("D01時点修正（間）"), field("si06m", "間時点修正")));
    c.push_back(CityNumber(S("D01事例地の個別的要因の標準化補正"), field("si06m", "間標準化補正")));
    c.push_back(CityNumber(S("D01地域格差（間）"), field("si06m", "間地域格差")));
    c.push_back(CityNumber(S("D00標準的画地の純収益（間）"), field("si06m", "間画地純収益")));
    c.push_back(CityNumber(S("D01還元利回り"), field("si06m", "還元利回り")));
    c.push_back(CityNumber(S("D00収益価格"), field("si06m", "収益価格")));
    c.push_back(CityText(S("D00収益価格を求めることができなかった場合にはその理由"), field("si06m", "理由")));

    // A method other than 1 or 2, or no si07m row at all, gives an empty text.
    c.push_back(CityText(S("D00区分"),
                         S("IIf(si07m.[算定方法] = 1, '直接法', IIf(si07m.[算定方法] = 2, '間接法', ''))")));
    c.push_back(CityNumber(S("D00素地の取得原価"), field("si07m", "素地取得原価")));
    c.push_back(CityNumber(S("D01素地事情補正"), field("si07m", "素地事情補正")));
    c.push_back(CityNumber(S("D01素地時点修正"), field("si07m", "素地時点修正")));
    // An empty column that holds its place in the layout, like the three other 式 columns below.
    // Without them the text columns from 87 on would no longer match their constants.
    c.push_back(CityText(S("D00式１"), QStringLiteral("''")));
    c.push_back(CityNumber(S("D00造成工事費"), field("si07m", "造成工事費")));
    c.push_back(CityNumber(S("D01造成事情補正及び標準化補正"), field("si07m", "造成標準化補正")));
    c.push_back(CityNumber(S("D01造成時点修正"), field("si07m", "造成時点修正")));
    c.push_back(CityText(S("D00式2"), QStringLiteral("''")));
    c.push_back(CityNumber(S("D00付帯費用"), field("si07m", "付帯費用")));
    c.push_back(CityNumber(S("D01事情補正及び標準化補正"), field("si07m", "付帯標準化補正")));
    c.push_back(CityNumber(S("D01付帯時点修正"), field("si07m", "付帯時点修正")));
    c.push_back(CityText(S("D00式3"), QStringLiteral("''")));
    c.push_back(CityNumber(S("D03有効宅地化率補正"), field("si07m", "有効宅地化率")));
    c.push_back(CityText(S("D00式4"), QStringLiteral("''")));
    c.push_back(CityNumber(S("D01地域格差（収益）"), field("si07m", "地域格差")));
    c.push_back(CityNumber(S("D00再調達原価"), field("si07m", "再調達原価")));
    c.push_back(CityNumber(S("D01熟成度修正"), field("si07m", "熟成度修正")));
    c.push_back(CityNumber(S("D00積算価格"), field("si07m", "積算価格")));
    c.push_back(CityText(S("D00積算価格を求めることができなかった場合にはその理由"), field("si07m", "理由")));

    c.push_back(CityText(S("D00市場の特性"), field("si09m", "市場の特性")));
    // This text is macro source at column 87; replaceTexts writes the final wording over it.
    c.push_back(CityText(S("D00試算価格の調整と標準価格の査定"), field("si09m", "標準価格文章")));
    c.push_back(CityNumber(S("D00１平方メートル当たり標準価格"), field("si09m", "標準価格")));

    // The prefecture mark is one of four fixed texts, never outside input.
    c.push_back(CityText(S("D00標（基）準地番号"),
                         CityByPoint(CityPointNumber(S("公")),
                                 QStringLiteral("'%1' & %2").arg(CityPrefMark(s.work.prefCode), CityPointNumber(S("基"))),
                                 QStringLiteral("''"))));
    // The point columns from here to 規（比）準価格 all follow the choice made by CityByPoint, so one row
    // never mixes an official and a benchmark point. With no point price the numbers are 0 and the
    // breakdown texts empty.
    c.push_back(CityNumber(S("D00公示価格、基準価格"), CityPointValue("価格１")));
    c.push_back(CityNumber(S("D01時点修正"), CityPointValue("時点")));
    c.push_back(CityText(S("D00時点修正補正項目、補正率の内訳"), pointBreakdown("時点内訳", "時点格差")));
    c.push_back(CityNumber(S("D02個別的要因の標準化補正"), CityPointValue("標準化")));
    c.push_back(CityText(S("D00標準化補正項目、補正率の内訳"), pointBreakdown("標準化内訳", "標準化格差")));
    c.push_back(CityNumber(S("D02地域格差"), CityPointValue("地域格差")));
    c.push_back(CityText(S("D00地域格差補正項目、補正率の内訳"), pointBreakdown("地域内訳", "地域格差")));
    c.push_back(CityNumber(S("D00規（比）準価格"), CityPointValue("価格２")));

    c.push_back(CityText(S("D00対象標準宅地の鑑定評価額の決定"), field("si09m", "鑑定価格文章")));
    c.push_back(CityText(S("D00個性率の内訳"), field("si09m", "個性率文章")));
    c.push_back(CityNumber(S("D00総額"), field("si09m", "総額")));
    c.push_back(CityNumber(S("D00１平方メートル当たり価格"), field("si09m", "鑑定価格")));

    // Nothing may be appended after this call or between it and the last shown column, or the row
    // key and prices would be read from the wrong cells.
    AddCityWorkingColumns(c);

    d.fixedCols = 1;
    d.waitCursor = true;
    // Without this step the grid would keep the raw macros and the eleven working columns.
    d.after = replaceTexts;
    return d;
}

bool Hyoukasho(CityListSession &s) {
    return BuildCityList(s, HyoukashoDef(s));
}

} // namespace doza
