/*
 * Recomputes a lot's stored income-approach record from the income case it adopts and passes the
 * price on to the lot summary. LotRecalc_SI_06 finds the record and picks the route by its
 * calculation method: Indirect reads the case from SI_S02.MDB, DirectMethod from SI_S01.MDB. The
 * direct route also refreshes the three rental examples inside the case itself. One
 * LotTransaction, opened at the entry, is handed down to the helpers, and they leave the commit to
 * the entry function.
 */
#include "chain/IncomeRecalc.h"

#include <array>

#include "approach/DirectCaseSync.h"
#include "common/Paths.h"
#include "common/Rounding.h"
#include "lots/CheckChainSupport.h"
#include "lots/CheckSink.h"
#include "lots/LotTransaction.h"
#include "lots/PriceSummary.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "common/SettingsRecord.h"
#include "storage/RegisterDb.h"

namespace doza {

namespace {

// Corrections are percentages, and this one divides: 80 gives 100 / 80 = 1.25. A 0 means no
// correction and yields the neutral factor 1, which also keeps the division defined.
double Inverse(double v) {
    return v == 0 ? 1 : 100 / v;
}
// The multiplying counterpart: 80 gives 0.8. Here too 0 is neutral; without that case an empty
// correction would wipe out the whole product.
double Direct(double v) {
    return v == 0 ? 1 : v / 100;
}
double Whole(double v) {
    return RoundValue(v, 1, 0);
}

// Either half of the key is enough, so a blank 管理 with number 3 still counts as an adopted case.
bool Adopted(const QString &kanri1, double kanri2) {
    return !RTrimBlanks(kanri1).isEmpty() || kanri2 != 0;
}

QString CaseMissing(const QString &label, const QString &kanri1, double kanri2, const char *master) {
    return label + QStringLiteral(" で採用している、") + Trim(kanri1) + QStringLiteral("－") + FormatNo6(kanri2) +
           QStringLiteral("の事例が、") + QString::fromUtf8(master) +
           QStringLiteral("の中に存在しません。もう一度入力して下さい！");
}

// Expects rs to be found for the lot already. 間接法１ holds the case's header row and proves that the
// case exists; 間接法２ holds its figures, addressed by page and number. Nothing is written to rs
// until the case has been found.
void Indirect(LotTransaction &scope, const CheckSink *sink, const QString &label, const LotKey &key, Recordset &rs) {
    const QString kanri1 = TextField(rs, QStringLiteral("間管理"));
    const double kanri2 = NumField(rs, QStringLiteral("間番号"));
    if (!Adopted(kanri1, kanri2))
        return;
    Database *db = ChainOpenFile(scope, QStringLiteral("SI_S02.MDB"));
    if (!db) {
        AppendCheckMessage(sink, QStringLiteral(" 収益事例マスタ（間接法）のファイルが存在しません。"));
        return;
    }
    Recordset &head = scope.Table(db, QStringLiteral("間接法１"));
    UseIndex1(head);
    head.Seek(QStringLiteral("="), kanri1, kanri2);
    if (head.NoMatch()) {
        AppendCheckMessage(sink, CaseMissing(label, kanri1, kanri2, "収益事例マスタ（間接法）"));
        return;
    }
    Recordset &values = scope.Table(db, QStringLiteral("間接法２"));
    auto v = [&](double page, double no) { return ReadValueRow(values, kanri1, kanri2, page, no); };
    const SettingsRecord &s = gtSettings();
    const double unitIncome = v(8, 2), circumstances = v(8, 3), time = v(8, 5);
    // Rounded by the income rules in the settings before it is stored and used, so the stored
    // 間標準化補正 is the very figure that enters the lot's income.
    const double standardization = RoundByNames(v(8, 6), s.IncomeRules(2, 2), s.IncomeRules(2, 3));
    const double yield = v(7, 8);
    // Edit acts on the current row, so rs is put on the lot again right before it.
    SeekLot(rs, key);
    rs.Edit();
    rs.SetValue(QStringLiteral("間所在"), TextField(head, QStringLiteral("印刷所在")));
    rs.SetValue(QStringLiteral("間純収益"), v(8, 0));
    rs.SetValue(QStringLiteral("間修正後純収益率"), v(8, 1));
    rs.SetValue(QStringLiteral("間修正後純収益単価"), unitIncome);
    rs.SetValue(QStringLiteral("間事情補正"), circumstances);
    rs.SetValue(QStringLiteral("間時点修正"), time);
    rs.SetValue(QStringLiteral("間標準化補正"), standardization);
    rs.SetValue(QStringLiteral("r"), v(5, 0));
    rs.SetValue(QStringLiteral("G"), v(5, 4));
    rs.SetValue(QStringLiteral("還元利回り"), yield);
    // Circumstances, standardization and the lot's own 地域格差 divide, while the time correction
    // multiplies. With a unit income of 1000, circumstances 80, time 90 and the other two 0, this
    // is 1000 * 1.25 * 0.9 = 1125.
    const double lotIncome = Whole(unitIncome * Inverse(circumstances) * Direct(time) * Inverse(standardization) *
                                   Inverse(NumField(rs, QStringLiteral("間地域格差"))));
    rs.SetValue(QStringLiteral("間画地純収益"), lotIncome);
    // The yield is a percentage: 1125 at a yield of 5 gives 1125 / 0.05 = 22500. Without a yield
    // the price is stored as 0 instead of dividing by zero.
    const double price = yield == 0 ? 0 : RoundValue(lotIncome / (yield / 100), 3, 0);
    rs.SetValue(QStringLiteral("収益価格"), price);
    rs.Update();
    LotKey summaryKey = key;
    ChainUpdateSummary(scope, QStringLiteral("SI_06"), summaryKey, {{"収益価格", price}});
}

// The arrays come by value and serve as working copies until they are written back at the end.
// Page 2 of 直接法２ holds three blocks of 14 values, starting at 0, 14 and 28. In a block, offset 0
// is the numeric half of the rental's key, 1 to 8 are copied from the rental card, 9 to 11 stay as
// the case has them, and 12 and 13 are computed here. Values 46 and 47 are the averages over the
// blocks.
void RefreshRentals(LotTransaction &scope, const CheckSink *sink, const QString &label, Database *caseDb,
                    const QString &kanri1, double kanri2, std::array<QString, 3> rentKeys,
                    std::array<QString, 3> caseNos, std::array<double, 3> slashes) {
    // Without the rental file the case keeps its stored rental figures, and nothing is reported.
    Database *rentDb = ChainOpenFile(scope, QStringLiteral("SI_S05.MDB"));
    if (!rentDb)
        return;
    Recordset &values = scope.Table(caseDb, QStringLiteral("直接法２"));
    std::array<double, 48> p{};
    for (int i = 0; i < 48; ++i)
        p[size_t(i)] = ReadValueRow(values, kanri1, kanri2, 2, i);
    Recordset &rentHead = scope.Table(rentDb, QStringLiteral("賃貸事例１"));
    Recordset &rentValues = scope.Table(rentDb, QStringLiteral("賃貸事例２"));
    for (int k = 0; k < 3; ++k) {
        const int b = 14 * k;
        const QString r1 = rentKeys[size_t(k)];
        const double r2 = p[size_t(b)];
        UseIndex1(rentHead);
        rentHead.Seek(QStringLiteral("="), r1, r2);
        if (rentHead.NoMatch()) {
            // A slot with an empty key is simply unused and passes in silence. A key that leads
            // nowhere is reported and emptied in both halves, which are stored apart: the text
            // half in 直接法１, the number in 直接法２.
            if (!Trim(r1).isEmpty() || r2 != 0) {
                AppendCheckMessage(
                    sink, label + QStringLiteral(" で採用している、") + r1 + QStringLiteral("－") + FormatNo6(r2) +
                              QStringLiteral("の賃貸事例のカードが存在しません！管理番号をクリアしました"));
                rentKeys[size_t(k)].clear();
                p[size_t(b)] = 0;
            }
        } else {
            caseNos[size_t(k)] = TextField(rentHead, QStringLiteral("事例番号"));
            auto rv = [&](double page, double no) { return ReadValueRow(rentValues, r1, r2, page, no); };
            p[size_t(b + 1)] = rv(1, 2);
            p[size_t(b + 2)] = rv(1, 3);
            p[size_t(b + 3)] = rv(1, 4);
            p[size_t(b + 4)] = rv(3, 0);
            p[size_t(b + 5)] = rv(3, 1);
            p[size_t(b + 6)] = rv(3, 2);
            p[size_t(b + 7)] = rv(3, 4);
            p[size_t(b + 8)] = rv(3, 5);
        }
    }
    double effSum = 0, paidSum = 0;
    int effN = 0, paidN = 0;
    for (int k = 0; k < 3; ++k) {
        const size_t b = size_t(14 * k);
        // One factor serves both rents of the block. Offset 7 multiplies and the other five
        // divide: with 80 at offset 6, 90 at offset 7 and the rest 0, the factor is 1.25 * 0.9 =
        // 1.125, so a rent of 2000 becomes 2250.
        const double factor = Inverse(p[b + 6]) * Direct(p[b + 7]) * Inverse(p[b + 8]) * Inverse(p[b + 9]) *
                              Inverse(p[b + 10]) * Inverse(p[b + 11]);
        p[b + 12] = p[b + 4] == 0 ? 0 : Whole(p[b + 4] * factor);
        p[b + 13] = p[b + 5] == 0 ? 0 : Whole(p[b + 5] * factor);
        // A block without either rent also loses its slash mark.
        if (p[b + 4] == 0 && p[b + 5] == 0)
            slashes[size_t(k)] = 0;
        // Only rents other than 0 are summed and counted, so an unused slot does not pull the
        // average down: 1000, 0 and 1200 give 2200 / 2 = 1100. The two kinds of rent are counted
        // apart, because a block may have just one of them.
        if (p[b + 12] != 0) {
            effSum += p[b + 12];
            ++effN;
        }
        if (p[b + 13] != 0) {
            paidSum += p[b + 13];
            ++paidN;
        }
    }
    p[46] = effN == 0 ? 0 : Whole(effSum / effN);
    p[47] = paidN == 0 ? 0 : Whole(paidSum / paidN);

    Recordset &head = scope.Table(caseDb, QStringLiteral("直接法１"));
    UseIndex1(head);
    head.Seek(QStringLiteral("="), kanri1, kanri2);
    if (head.NoMatch()) {
        head.AddNew();
        // A new row has no key yet, so both halves are set before the other fields; an existing
        // row already carries them.
        head.SetValue(QStringLiteral("管理１"), kanri1);
        head.SetValue(QStringLiteral("管理２"), kanri2);
    } else {
        head.Edit();
    }
    for (int k = 0; k < 3; ++k) {
        const QString n = QString::number(k + 1);
        head.SetValue(QStringLiteral("㎡管理番号") + n, rentKeys[size_t(k)]);
        head.SetValue(QStringLiteral("事例番号") + n, caseNos[size_t(k)]);
        head.SetValue(QStringLiteral("地域スラッシュ") + n, slashes[size_t(k)]);
    }
    head.Update();
    // Values 42 to 45 lie between the last block, which ends at 41, and the averages. Nothing here
    // computes them, so they are left as stored.
    for (int i = 0; i < 48; ++i)
        if (i < 42 || i >= 46)
            WriteValueRow(values, kanri1, kanri2, 2, i, p[size_t(i)]);
}

// Reads the adopted case, compares its area with the lot's, stores the lot's figures and price,
// and finally refreshes the case's rentals. Returns without touching rs when no case is adopted or
// the case cannot be found.
void DirectMethod(LotTransaction &scope, const CheckSink *sink, const QString &label, const LotKey &key,
                  Recordset &rs) {
    const QString kanri1 = TextField(rs, QStringLiteral("直管理"));
    const double kanri2 = NumField(rs, QStringLiteral("直番号"));
    if (!Adopted(kanri1, kanri2))
        return;
    const QString casePath = LotFilePath(QStringLiteral("SI_S01.MDB"));
    if (!ChainFileExists(casePath)) {
        AppendCheckMessage(sink, QStringLiteral(" 収益事例マスタ（直接法）のファイルが存在しません。"));
        return;
    }
    // Must come before the case is opened and read, so that the figures taken below are those the
    // case has after the sync.
    Sync_S01_FromRegister(sink, label, key);
    Database *db = ChainOpen(scope, casePath);
    if (!db)
        return;
    Recordset &head = scope.Table(db, QStringLiteral("直接法１"));
    UseIndex1(head);
    head.Seek(QStringLiteral("="), kanri1, kanri2);
    if (head.NoMatch()) {
        AppendCheckMessage(sink, CaseMissing(label, kanri1, kanri2, "収益事例マスタ（直接法）"));
        return;
    }
    // The rental keys, case numbers and slash marks live in the header row, while the rest of the
    // rental data is in 直接法２. They are collected here for RefreshRentals, which writes them back.
    std::array<QString, 3> rentKeys, caseNos;
    std::array<double, 3> slashes{};
    for (int k = 0; k < 3; ++k) {
        const QString n = QString::number(k + 1);
        rentKeys[size_t(k)] = TextField(head, QStringLiteral("㎡管理番号") + n);
        caseNos[size_t(k)] = TextField(head, QStringLiteral("事例番号") + n);
        slashes[size_t(k)] = NumField(head, QStringLiteral("地域スラッシュ") + n);
    }
    Recordset &values = scope.Table(db, QStringLiteral("直接法２"));
    auto v = [&](double page, double no) { return ReadValueRow(values, kanri1, kanri2, page, no); };

    static const char *const kAreaFields[] = {"地積", "標準規模", "対象規模"};
    // The setting picks which register area counts: 0 is 地積, 1 is 標準規模 and 2 is 対象規模. With another
    // setting, no register table or no such lot in it, the area stays 0 and the divisions below
    // are skipped.
    const int choice = gtSettings().CalcAreaChoice;
    double area = 0;
    Recordset *reg = ChainTable(scope, ChainOpenFile(scope, RegisterDbFileName(static_cast<long>(key.shikuNo))));
    if (reg && choice >= 0 && choice <= 2 && SeekLot(*reg, key))
        area = NumField(*reg, QString::fromUtf8(kAreaFields[choice]));
    const double caseArea = v(1, 17);
    // A difference is only reported and the calculation goes on with the lot's area. If the case
    // has 250 and the lot 240, the message appears and 240 is used.
    if (caseArea != area) {
        const QString fmt = QStringLiteral("###,###,###.##");
        AppendCheckMessage(sink, label + QStringLiteral(" で採用している収益事例マスタ（直接法）の地積") +
                                     VbFormat(caseArea, fmt) + QStringLiteral("と宅地の地積") + VbFormat(area, fmt) +
                                     QStringLiteral("が違います。"));
    }
    const double netTotal = v(6, 5), yield = v(6, 8);
    SeekLot(rs, key);
    rs.Edit();
    rs.SetValue(QStringLiteral("直総収益"), v(6, 0));
    rs.SetValue(QStringLiteral("直総費用"), v(6, 1));
    rs.SetValue(QStringLiteral("直純収益"), v(6, 2));
    rs.SetValue(QStringLiteral("直建物純収益"), v(6, 3));
    rs.SetValue(QStringLiteral("直画地純収益"), v(6, 4));
    rs.SetValue(QStringLiteral("直純収益率"), v(6, 6));
    rs.SetValue(QStringLiteral("直純収益総額"), netTotal);
    rs.SetValue(QStringLiteral("地積"), area);
    rs.SetValue(QStringLiteral("r"), v(4, 0));
    rs.SetValue(QStringLiteral("G"), v(4, 4));
    rs.SetValue(QStringLiteral("還元利回り"), yield);
    rs.SetValue(QStringLiteral("直純収益単価"), area == 0 ? 0.0 : Whole(netTotal / area));
    double price = 0;
    // Yield, area and net income must all be other than 0, otherwise the price is 0. A net income
    // of 600000 at a yield of 5 capitalizes to 12000000, and an area of 200 makes that a price of
    // 60000.
    if (yield != 0 && area != 0 && netTotal != 0) {
        const double capitalTotal = Whole(netTotal / (yield / 100));
        rs.SetValue(QStringLiteral("直収益価格総額"), capitalTotal);
        price = RoundValue(capitalTotal / area, 3, 0);
    }
    rs.SetValue(QStringLiteral("収益価格"), price);
    rs.Update();
    LotKey summaryKey = key;
    ChainUpdateSummary(scope, QStringLiteral("SI_06"), summaryKey, {{"収益価格", price}});
    // Runs last and works on the case file only; the lot's record and its summary price are
    // already stored by then.
    RefreshRentals(scope, sink, label, db, kanri1, kanri2, rentKeys, caseNos, slashes);
}

} // namespace

// An empty key or a missing SI_06 table ends the step quietly. There is no handler for database
// errors here, so an exception leaves the function before the commit and reaches the caller.
void LotRecalc_SI_06(const CheckSink *sink, const QString &label, const LotKey &key) {
    if (key.IsEmpty())
        return;
    LotTransaction scope;
    Recordset *rs = ChainTable(scope, ChainOpenFile(scope, QStringLiteral("SI_06.MDB")));
    if (!rs)
        return;
    if (!SeekLot(*rs, key)) {
        AppendCheckMessage(sink, label + QStringLiteral(" の収益還元法データが存在しません。"));
        scope.Commit();
        return;
    }
    const int method = static_cast<int>(NumField(*rs, QStringLiteral("算定方法")));
    // Method 2 is indirect and method 1 direct, the latter skipped without a message when
    // SummaryStyleNo is 7. Methods 3 and 4 need no recompute and stay silent too. What remains,
    // such as 0 for a method not yet chosen, is reported.
    if (method == 2)
        Indirect(scope, sink, label, key, *rs);
    else if (method == 1 && gtSettings().SummaryStyleNo != 7)
        DirectMethod(scope, sink, label, key, *rs);
    else if (method != 1 && method != 3 && method != 4)
        AppendCheckMessage(sink,
                           label + QStringLiteral(" 収益還元法の算定方法が、選択されていないのでチェック不可能。"));
    scope.Commit();
}

} // namespace doza
