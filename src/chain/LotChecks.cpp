/*
 * Checks a lot's stored records for missing entries and recomputes its prices, reporting what it
 * finds as messages to the sink. The lot functions return at once on an empty key; past that, the
 * work runs inside a LotTransaction through which the tables are opened, and ends with Commit once
 * the tables are at hand. The register check leaves the lot's areas in the chain memo, and the
 * total recompute takes its area from there in the same run, so the register check belongs before
 * it; without a matching memo the register is read again. The price check reads the summary row
 * that the total recompute feeds, so it sees a fresh total only when it runs afterwards.
 */
#include "chain/LotChecks.h"

#include "approach/DirectCaseSync.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/Rounding.h"
#include "lots/CheckChainSupport.h"
#include "lots/IndividualityTotal.h"
#include "lots/CheckSink.h"
#include "lots/LotTransaction.h"
#include "lots/PriceSummary.h"
#include "lots/RegisterLookups.h"
#include "lots/ReportConditionTexts.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "common/SettingsRecord.h"
#include "storage/RegisterDb.h"

namespace doza {

namespace {

const QString kMain = QStringLiteral("主テーブル");

// Whole yen with thousands separators: 1234567 gives "1,234,567". For message text only; the
// comparisons use the unformatted numbers.
QString Yen(double v) {
    return VbFormat(v, QStringLiteral("###,###,###,##0"));
}
QString Pct(double v) {
    return VbFormat(v, QStringLiteral("##0.0"));
}
QString AreaText(double v) {
    return VbFormat(v, QStringLiteral("###,###,###,##0.00"));
}

// The report formats whose cover pages print the evaluation conditions: "2027rivuvi様式", "2027標準様式",
// "2027農地様式".
bool PrintsConditions(int format) {
    return format == 3 || format == 6 || format == 7;
}

// Rounds a rate by the two rule names the settings hold for this column, so one value may round
// differently under columns 5 and 6. The price check compares the result with the stored rate to
// find one that was not stored rounded.
double RateByColumn(double value, int column) {
    const SettingsRecord &s = gtSettings();
    return RoundRateByNames(value, s.FactorRules(column, 2), s.FactorRules(column, 3));
}

// The register's area of the lot for the total and the price check (0 without a row).
double RegisterArea(Recordset *reg, const LotKey &key) {
    // A null table gives 0 like a missing row, so callers need no test of their own, but a 0 area
    // then makes the total come from unit price × 0. The seek moves the shared cursor of reg.
    if (!reg || !SeekLot(*reg, key))
        return 0;
    return NumField(*reg, LotAreaFieldName());
}

// The same inside a chain run whose register check has read the lot's row already.
double RegisterAreaOfRun(LotTransaction &scope, const LotKey &key) {
    const ChainLotMemo &memo = chainLotMemo();
    // All three conditions matter: outside a run, before the register check, or for another lot,
    // the memo's figures belong to something else. With lot A in the memo, a question about lot B
    // falls through to the table.
    if (memo.active && memo.registerRead && memo.key == key) {
        // The register check has already looked and found no row, so 0 is answered without a
        // second seek.
        if (!memo.registerFound)
            return 0;
        return LotAreaFieldName() == QStringLiteral("地積") ? memo.area : memo.subjectScale;
    }
    return RegisterArea(ChainTable(scope, ChainOpenFile(scope, RegisterDbFileName(static_cast<long>(key.shikuNo)))),
                        key);
}

} // namespace

void LotCheck_SI_01(const CheckSink *sink, int rptPrintMode) {
    const QString path = LotFilePath(QStringLiteral("SI_01.MDB"));
    // A missing file and a missing row get different messages; either one ends the check, as there
    // are no items to look at.
    if (!ChainFileExists(path)) {
        AppendCheckMessage(sink, QStringLiteral("表題データが存在しません。"));
        return;
    }
    LotTransaction scope;
    Recordset *rs = ChainTable(scope, ChainOpen(scope, path));
    if (!rs)
        return;
    UseIndex1(*rs);
    // The title is a single record, stored under the index value 1 rather than under a lot key.
    rs->Seek(QStringLiteral("="), 1);
    if (rs->NoMatch()) {
        AppendCheckMessage(sink, QStringLiteral("[表題入力]データが存在しません。"));
        scope.Commit();
        return;
    }
    const SettingsRecord &s = gtSettings();
    auto text = [rs](const char *f) { return TextField(*rs, QString::fromUtf8(f)); };
    auto num = [rs](const char *f) { return NumField(*rs, QString::fromUtf8(f)); };
    // The composed dates always hold their fixed words, so what is checked is each part of them.
    if (Trim(text("価格時点")).isEmpty() || num("価格年") == 0 || num("価格月") == 0)
        AppendCheckMessage(sink, QStringLiteral("[表題入力]価格時点が未入力です。"));
    if (Trim(text("提出先")).isEmpty())
        AppendCheckMessage(sink, QStringLiteral("[表題入力]提出先が未入力です。"));
    // The issue number is kept either here or on the lot's cover, as the setting says: 0 has it
    // checked here, 1 in LotCheck_SI_10. The issue date below follows its own setting in the same
    // way.
    if (s.IssueNoSource == 0 && text("発行番号").isEmpty())
        AppendCheckMessage(sink, QStringLiteral("[表題入力]発行番号が未入力です。"));
    if (s.IssueDateSource == 0 &&
        (Trim(text("発行時点")).isEmpty() || num("発行年") == 0 || num("発行月") == 0 || num("発行日") == 0))
        AppendCheckMessage(sink, QStringLiteral("[表題入力]発行時点が未入力です。"));
    if (text("住所").isEmpty())
        AppendCheckMessage(sink, QStringLiteral("[表題入力]住所が未入力です。"));
    if (text("名称").isEmpty()) {
        AppendCheckMessage(sink, s.CompanySpecialChars == 1 && rptPrintMode == 3
                                     ? QStringLiteral("名称が未入力です。")
                                     : QStringLiteral("[表題入力]名称が未入力です。"));
    }
    QString name = text("氏名");
    const QString name2 = text("氏名２");
    // A filled second name is joined on a new line, so it alone is enough to keep the name from
    // counting as empty.
    if (!Trim(name2).isEmpty())
        name += QStringLiteral("\r\n") + name2;
    if (name.isEmpty())
        AppendCheckMessage(sink, QStringLiteral("[表題入力]氏名が未入力です。"));
    scope.Commit();
}

void LotCheck_SI_02(const CheckSink *sink, const QString &label, const LotKey &key) {
    if (key.IsEmpty())
        return;
    LotTransaction scope;
    Recordset *reg = ChainTable(scope, ChainOpenFile(scope, RegisterDbFileName(static_cast<long>(key.shikuNo))));
    if (!reg)
        return;
    const bool found = SeekLot(*reg, key);
    ChainLotMemo &memo = chainLotMemo();
    // Filled before the missing-row return below, so that a lot without a register row is
    // remembered too. The areas are set only when the row was found; registerFound therefore has
    // to be tested before they are used.
    if (memo.active && memo.key == key) {
        memo.registerRead = true;
        memo.registerFound = found;
        if (found) {
            memo.area = NumField(*reg, QStringLiteral("地積"));
            memo.standardScale = NumField(*reg, QStringLiteral("標準規模"));
            memo.subjectScale = NumField(*reg, QStringLiteral("対象規模"));
        }
    }
    if (!found) {
        AppendCheckMessage(sink, label + QStringLiteral(" の標準宅地調書データが存在しません。"));
        scope.Commit();
        return;
    }
    static const char *const kAreaFields[] = {"地積", "標準規模", "対象規模"};
    const int choice = gtSettings().CalcAreaChoice;
    // The setting picks the area field by position: 1 reads 標準規模. A choice outside 0 to 2 gives 0
    // and so ends in the missing-area message instead of reading past the array.
    const double area = choice >= 0 && choice <= 2 ? NumField(*reg, QString::fromUtf8(kAreaFields[choice])) : 0;
    // The direct-method case is refreshed only with a nonzero area, and before the Commit, while
    // this transaction is still open.
    if (area != 0)
        Sync_S01_FromRegister(sink, label, key);
    else
        AppendCheckMessage(sink, QStringLiteral("地積が未入力です。"));
    scope.Commit();
}

void LotCheck_SI_10(const CheckSink *sink, const QString &label, const LotKey &key) {
    if (key.IsEmpty())
        return;
    LotTransaction scope;
    Database *db = ChainOpenFile(scope, QStringLiteral("SI_10.MDB"));
    if (!db) {
        // A null database has two cases: the file is not there, which is reported, or it could not
        // be had for another reason, which gives no message here.
        if (ChainFileMissing(scope, QStringLiteral("SI_10.MDB")))
            AppendCheckMessage(sink, label + QStringLiteral(" の[表紙登録]データが存在しません。"));
        scope.Commit();
        return;
    }
    Recordset &main = scope.Table(db, kMain);
    Recordset &sub = scope.Table(db, QStringLiteral("サブテーブル"));
    const SettingsRecord &s = gtSettings();
    UseIndex1(sub);
    sub.Seek(QStringLiteral("="), 1);
    // The file's shared row, again under 1, may be absent; its texts then read as empty and the
    // default texts decide.
    const bool hasSub = !sub.NoMatch();
    auto subText = [&](const char *f) { return hasSub ? TextField(sub, QString::fromUtf8(f)) : QString(); };
    QString style = subText("文章パターン");
    // Format 6 supplies a style name when none is stored, as the style selects which default texts
    // are looked up.
    if (style.isEmpty() && s.SummaryStyleNo == 6)
        style = QStringLiteral("2027標準様式");
    const QString subjectType = subText("不動産の種別");
    const QString purpose = subText("依頼目的");
    const QString priceKind = subText("価格の種類");
    const QString condition = subText("評価条件");
    const QString relation = subText("価格の種類との関係");
    const QString appraiserNo = subText("評価員番号");
    if (!SeekLot(main, key)) {
        scope.Commit();
        return;
    }
    auto mainText = [&](const char *f) { return TextField(main, QString::fromUtf8(f)); };
    auto report = [&](const char *text) { AppendCheckMessage(sink, label + QString::fromUtf8(text)); };
    // A stored text wins; otherwise the style's default stands in. A message thus appears only
    // when both are empty, that is, when nothing could be printed for the item.
    auto orDefault = [&](const QString &stored, const char *item) {
        return stored.isEmpty() ? GetDefaultReportText(QString(), style, QString::fromUtf8(item)) : stored;
    };

    if (s.IssueNoSource == 1 && mainText("発行番号").isEmpty())
        report(" の[表紙登録]発行番号が未入力です。");
    if (s.IssueDateSource == 1 && mainText("発行年月日").isEmpty())
        report(" の[表紙登録]発行年月日が未入力です。");
    if (orDefault(purpose, "依頼目的").isEmpty())
        report(" の[表紙登録]依頼目的が未入力です。");
    QString type = subjectType;
    // With this setting the lot's own wording goes in front of the shared property type. If that
    // wording is not empty, the joined text is not empty either, and no default is looked up.
    if (hasSub && s.KindFromCover == 0)
        type = GetLotYobiMoji(key) + type;
    if (orDefault(type, "不動産の種別").isEmpty())
        report(" の[表紙登録]不動産の種別が未入力です。");
    if (orDefault(priceKind, "価格の種類").isEmpty())
        report(" の[表紙登録]価格の種類が未入力です。");
    if (PrintsConditions(s.SummaryStyleNo)) {
        QString conditions = orDefault(condition, "評価条件");
        const QString other = mainText("その他評価条件");
        // The lot's own conditions are added to the shared or default ones, so either part alone
        // is enough to pass.
        if (!other.isEmpty())
            conditions += QStringLiteral("\r\n") + other;
        if (conditions.isEmpty())
            report(" の[表紙登録]その他評価条件が未入力です。");
        if (orDefault(relation, "価格の種類との関係").isEmpty())
            report(" の[表紙登録]価格の種類が未入力です。");
    }
    const struct {
        const char *field;
        const char *message;
    } items[] = {
        {"評価日", " の[表紙登録]評価日が未入力です。"},
        {"調査日", " の[表紙登録]調査日が未入力です。"},
        {"調査鑑定士", " の[表紙登録]調査鑑定士が未入力です。"},
        {"氏名職業", " の[表紙登録]氏名職業が未入力です。"},
        {"調査範囲", " の[表紙登録]調査範囲が未入力です。"},
        {"できない理由", " の[表紙登録]実地調査を実施できなかった理由が未入力です。"},
        {"資料", " の[表紙登録]確認資料が未入力です。"},
        {"照合", " の[表紙登録]照合結果が未入力です。"},
    };
    // Blanks alone count as missing here; the items of the table are tested without trimming.
    if (Trim(mainText("縁故")).isEmpty())
        report(" の[表紙登録]縁故関係が未入力です。");
    for (const auto &item : items)
        if (mainText(item.field).isEmpty())
            report(item.message);
    // Asked for in format 3 only, and only when the shared row that holds the number exists.
    if (s.SummaryStyleNo == 3 && hasSub && appraiserNo.isEmpty())
        report(" の[表紙登録]評価員番号が未入力です。");
    scope.Commit();
}

void LotRecalc_SI_09(const CheckSink *sink, const QString &label, const LotKey &key) {
    if (key.IsEmpty())
        return;
    LotTransaction scope;
    Recordset *rs = ChainTable(scope, ChainOpenFile(scope, QStringLiteral("SI_09.MDB")));
    if (!rs)
        return;
    if (!SeekLot(*rs, key)) {
        AppendCheckMessage(sink, label + QStringLiteral(" の標準価格・鑑定評価額の決定データが存在しません。"));
        scope.Commit();
        return;
    }
    // The figures are read before the Edit below, and the same values go on to the summary.
    const double standard = NumField(*rs, QStringLiteral("標準価格"));
    const double rate = NumField(*rs, QStringLiteral("個性率"));
    const double unit = NumField(*rs, QStringLiteral("鑑定価格"));
    LotKey copy = LotKeyOfOwnMunicipality(key);
    // Uses the converted key, the one the summary is updated under; the memo answers only if it
    // was filled for an equal key.
    const double area = RegisterAreaOfRun(scope, copy);
    // Unit price × area, rounded by method 3: 50,000 × 200.5 gives 10,025,000 before rounding.
    // Without a register row the area is 0, and a total of 0 replaces the stored one.
    const double total = RoundByMethodName(unit * area, 3);
    // An unchanged total needs no write (the price list runs this for every lot).
    if (rs->Value(QStringLiteral("総額")).isNull() || NumField(*rs, QStringLiteral("総額")) != total) {
        rs->Edit();
        rs->SetValue(QStringLiteral("総額"), total);
        rs->Update();
    }
    // Runs even when the total was unchanged, because the summary row may still differ from the
    // decision record.
    ChainUpdateSummary(scope, QStringLiteral("SI_09"), copy,
                       {{"標準価格", standard}, {"個性率", rate}, {"総額", total}, {"鑑定価格", unit}});
    scope.Commit();
}

void LotCheck_Prices(const CheckSink *sink, const QString &label, const LotKey &key) {
    if (key.IsEmpty())
        return;
    const QString treePath = LotFilePath(QStringLiteral("SI_04.MDB"));
    const QString regPath = RegisterDbPath(key.shikuNo);
    const QString sumPath = LotFilePath(QStringLiteral("SI_00.MDB"));
    // A price comparison needs all three files; with one missing it ends without a message, since
    // there is nothing to compare.
    if (!ChainFileExists(treePath) || !ChainFileExists(regPath) || !ChainFileExists(sumPath))
        return;
    LotTransaction scope;
    Database *treeDb = ChainOpen(scope, treePath);
    Recordset *tree = ChainTable(scope, treeDb);
    Recordset *reg = ChainTable(scope, ChainOpen(scope, regPath));
    Recordset *sum = ChainTable(scope, ChainOpen(scope, sumPath));
    if (!tree || !reg || !sum)
        return;
    if (!SeekLot(*tree, key)) {
        scope.Commit();
        return;
    }
    const SettingsRecord &s = gtSettings();
    const bool group = s.GroupEvaluationInUse != 0;
    // In group evaluation a lot is checked by itself as a parent, whatever its 親 flag says.
    const bool parent = NumField(*tree, QStringLiteral("親")) == 1 || group;
    auto num = [](Recordset &r, const char *f) { return NumField(r, QString::fromUtf8(f)); };

    double area = RegisterArea(reg, key);
    if (parent) {
        // Without a summary row these stay 0, and the lot then gets the message for a zero 個性率.
        double S = 0, K = 0, V = 0, T = 0;
        if (SeekLot(*sum, key)) {
            S = num(*sum, "標準価格");
            K = num(*sum, "個性率");
            V = num(*sum, "鑑定価格");
            T = num(*sum, "総額");
        }
        double r = 0;
        if (K == 0) {
            AppendCheckMessage(sink, label + QStringLiteral("　の個性率が０になっています。"));
        } else {
            // The settings column of the rate depends on the report format: 5 for format 3,
            // otherwise 6.
            const double k2 = RateByColumn(K, s.SummaryStyleNo == 3 ? 5 : 6);
            if (k2 != K)
                AppendCheckMessage(sink, label + QStringLiteral(" の個性率が、 ") + Pct(K) + QStringLiteral("％ → ") +
                                             Pct(k2) + QStringLiteral("％"));
            r = k2 / 100;
        }
        // Built from the rounded rate, not the stored one: 標準価格 100,000 with a rate of 95 gives r
        // = 0.95 and 95,000 before rounding by method 2. A zero rate leaves r at 0, and so a price
        // of 0.
        const double v2 = RoundByMethodName(S * r, 2);
        if (V != v2)
            AppendCheckMessage(sink, label + QStringLiteral(" の1m2価格が、 ") + Yen(V) +
                                         QStringLiteral("円になっています。 → 標準価格 ") + Yen(S) +
                                         QStringLiteral("円×個性率 ") + Pct(r * 100) + QStringLiteral("％ ＝ ") +
                                         Yen(v2) + QStringLiteral("円です。"));
        // The total follows from the recomputed price, not the stored one. With 96,000 stored
        // where 95,000 is right, the total is tested against 95,000 × area, so one wrong price can
        // bring a second message.
        const double t2 = RoundByMethodName(v2 * area, 3);
        if (T != t2)
            AppendCheckMessage(sink, label + QStringLiteral(" の総額が、 ") + Yen(T) +
                                         QStringLiteral("円になっています。 → 1m2価格 ") + Yen(v2) +
                                         QStringLiteral("円×数量 ") + AreaText(area) + QStringLiteral("㎡ ＝ ") +
                                         Yen(t2) + QStringLiteral("円です。"));
    }
    // Child lots are compared for the print dialog only, and not in group evaluation, where each
    // lot is handled as a parent.
    if (group || !sink || sink->form != CheckSink::Form::PrintDialog) {
        scope.Commit();
        return;
    }

    // The children of the lot in their order; the key values are bound, never spliced into the SQL.
    Recordset children = treeDb->OpenRecordset(
        QStringLiteral("SELECT * FROM 主テーブル WHERE 親 = 0 AND 親市区町村№ = ? AND 親市区町村 = ? AND "
                       "親標準宅地番号 = ? AND 親標準宅地番号１ = ? AND 親標準宅地番号２ = ? ORDER BY 位置"),
        RecordsetType::Snapshot, key.Values());
    double P = 0;
    for (; !children.IsEOF(); children.MoveNext()) {
        LotKey child = LotKeyOfRow(children);
        // The municipality comes from the lot being checked, not from the child's row, so the
        // register and summary are searched under that lot's municipality.
        child.shikuNo = key.shikuNo;
        child.shiku = key.shiku;
        // A child without a register row or whose parent has no summary row is compared against nothing
        // rather than the figures of the lot before it.
        area = RegisterArea(reg, child);
        P = 0;
        // The parent's seek has to come before the child's: both move the same summary cursor, and
        // the figures below are read from wherever it stands last.
        if (SeekLot(*sum, LotKeyOfRow(children, QStringLiteral("親"))))
            P = num(*sum, "標準価格");
        // A child without a summary row has no stored figures to compare and is passed over
        // without a message.
        if (!SeekLot(*sum, child))
            continue;
        const double S = num(*sum, "標準価格"), K = num(*sum, "個性率"), V = num(*sum, "鑑定価格"),
                     T = num(*sum, "総額"), D = num(*sum, "地域格差");
        const QString childLabel =
            child.lotNo + FormatNo6(child.lotNo1) + QStringLiteral("－") + FormatNo6(child.lotNo2);
        const double d2 = RateByColumn(D, 5);
        if (d2 != D)
            AppendCheckMessage(sink, childLabel + QStringLiteral("　の地域格差が、") + Pct(D) +
                                         QStringLiteral("％ → ") + Pct(d2) + QStringLiteral("％"));
        const double d = d2 / 100;
        // A child's standard price is derived from its parent's: 100,000 × 98% gives 98,000 before
        // rounding by method 1. With P at 0 the product is 0, and a nonzero stored price is
        // reported.
        const double s2 = RoundByMethodName(P * d, 1);
        if (S != s2)
            AppendCheckMessage(sink, childLabel + QStringLiteral(" の標準価格が、 ") + Yen(S) +
                                         QStringLiteral("円になっています。 → 親の標準価格 ") + Yen(P) +
                                         QStringLiteral("円×地域格差 ") + Pct(d * 100) + QStringLiteral("％ ＝ ") +
                                         Yen(s2) + QStringLiteral("円です。"));
        double r = 0;
        if (K == 0) {
            AppendCheckMessage(sink, childLabel + QStringLiteral("　の個性率が０になっています。"));
        } else {
            const double k2 = RateByColumn(K, 6);
            if (k2 != K)
                AppendCheckMessage(sink, childLabel + QStringLiteral(" の個性率が、") + Pct(K) +
                                             QStringLiteral("％ → ") + Pct(k2) + QStringLiteral("％"));
            r = k2 / 100;
        }
        // Continues from the recomputed s2, as the parent's chain does, so a wrong stored standard
        // price does not carry into the expected unit price and total.
        const double v2 = RoundByMethodName(s2 * r, 2);
        if (V != v2)
            AppendCheckMessage(sink, childLabel + QStringLiteral(" の1m2価格が、 ") + Yen(V) +
                                         QStringLiteral("円になっています。 → 標準価格 ") + Yen(s2) +
                                         QStringLiteral("円×個性率 ") + Pct(r * 100) + QStringLiteral("％ ＝ ") +
                                         Yen(v2) + QStringLiteral("円です。"));
        const double t2 = RoundByMethodName(v2 * area, 3);
        if (T != t2)
            AppendCheckMessage(sink, childLabel + QStringLiteral(" の総額が、 ") + Yen(T) +
                                         QStringLiteral("円になっています。 → 1m2価格 ") + Yen(v2) +
                                         QStringLiteral("円×数量 ") + AreaText(area) + QStringLiteral("㎡ ＝ ") +
                                         Yen(t2) + QStringLiteral("円です。"));
    }
    children.Close();
    scope.Commit();
}

} // namespace doza
