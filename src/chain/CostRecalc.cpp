/*
 * Brings a lot's stored cost-approach record into line with the development case it adopts and
 * passes the resulting price to the lot summary. All checks come before the first write: the lot's
 * record, its calculation method, the adopted key, the case file and the case itself. A check that
 * fails returns without a commit, in some cases after a message to the sink. The adopted key also
 * stands in the shared approach context from just before the case is read until the function ends.
 */
#include "chain/CostRecalc.h"

#include "approach/ApproachScreen.h"
#include "approach/CostFormulas.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/RecordHelpers.h"
#include "lots/CheckChainSupport.h"
#include "lots/CheckSink.h"
#include "lots/LotTransaction.h"
#include "lots/PriceSummary.h"
#include "platform/db/DbError.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// The shared case key holds the adopted case only while the step runs.
struct CaseKeyScope {
    // Runs on every way out, early returns and exceptions included, so the adopted key does not
    // stay behind in the shared context for whatever runs next.
    ~CaseKeyScope() {
        approachContext().gszZ01Kanri1.clear();
        approachContext().gdZ01Kanri2 = 0;
    }
};

// Rewrites the row's breakdown from the case and recomputes its prices; the corrected prices come from the
// card, and an area difference of 0 stays (it is left out of the division).
double TakeCase(Recordset &rs, const DevelopmentCase &c) {
    // The caller must have rs in edit mode and call Update afterwards. The prices form a chain:
    // 有効価格 with 地域格差 gives 再調達原価, and that with 熟成度修正 gives 積算価格, so the order of the steps
    // matters.
    for (size_t i = 0; i < kCostCaseItems.size(); ++i)
        rs.SetValue(QString::fromUtf8(kCostCaseItems[i].field), c.values[i]);
    const double effective = Nz_Num(rs.Value(QStringLiteral("有効価格")));
    const double replacement = CostReplacementCost(effective, Nz_Num(rs.Value(QStringLiteral("地域格差"))));
    const double price = CostPrice(replacement, Nz_Num(rs.Value(QStringLiteral("熟成度修正"))));
    rs.SetValue(QStringLiteral("再調達原価"), replacement);
    rs.SetValue(QStringLiteral("積算価格"), price);
    return price;
}

} // namespace

void LotRecalc_SI_07(const CheckSink *sink, const QString &label, const LotKey &key) {
    if (key.IsEmpty())
        return;
    // Declared outside the try block, so it outlives the transaction and is still in place while a
    // DbError is handled.
    CaseKeyScope caseKey;
    try {
        // Inside the chain's run files and tables are looked up once, not per lot.
        LotTransaction scope;
        Recordset *table = ChainTable(scope, ChainOpenFile(scope, QStringLiteral("SI_07.MDB")));
        if (!table)
            return;
        Recordset &rs = *table;
        if (!SeekLot(rs, key)) {
            AppendCheckMessage(sink, label + QStringLiteral(" の原価法データが存在しません。"));
            return;
        }
        // Only methods 1 and 2 are recomputed. Methods 3 and 4 leave without a word, while any
        // other value, such as 0, counts as not chosen and is reported.
        const double method = Nz_Num(rs.Value(QStringLiteral("算定方法")));
        if (method != 1 && method != 2) {
            if (method != 3 && method != 4)
                AppendCheckMessage(sink,
                                   label + QStringLiteral(" 原価法の算定方法が、選択されていないのでチェック不可能。"));
            return;
        }
        const QString kanri1 = Nz_Str(rs.Value(QStringLiteral("管理")));
        const double kanri2 = Nz_Num(rs.Value(QStringLiteral("番号")));
        // Both halves must be empty for the lot to count as having no case. A blank 管理 with 番号 5
        // is still looked up, and reported when it is not found.
        if (RTrimBlanks(kanri1).isEmpty() && kanri2 == 0)
            return;
        const QString casePath = DevelopmentCaseDbPath();
        if (!ChainFileExists(casePath)) {
            AppendCheckMessage(sink, QStringLiteral(" 造成事例カード（造成）のファイルが存在しません。"));
            return;
        }
        Database *cases = ChainOpen(scope, casePath);
        if (!cases)
            return;
        approachContext().gszZ01Kanri1 = kanri1;
        approachContext().gdZ01Kanri2 = kanri2;
        const std::optional<DevelopmentCase> c = ReadDevelopmentCase(*cases, kanri1, kanri2);
        if (!c) {
            AppendCheckMessage(
                sink, label + QStringLiteral(" で採用している、") + kanri1.trimmed() + QStringLiteral("－") +
                          VbFormat(kanri2, QStringLiteral("######")) +
                          QStringLiteral("の事例が、造成事例マスタの中に存在しません。もう一度入力して下さい！"));
            return;
        }
        // rs still stands on the lot found by SeekLot above, and that is the row being edited.
        rs.Edit();
        const double price = TakeCase(rs, *c);
        rs.Update();
        // The summary call gets a copy, because key is const here and belongs to the caller.
        LotKey summaryKey = key;
        UpdateLotSummary(QStringLiteral("SI_07"), summaryKey, price);
        scope.Commit();
    } catch (const DbError &e) {
        // The local transaction has already been unwound when this handler runs, so the test
        // concerns one opened further out. In that case the error must travel on to its owner;
        // otherwise it ends here in an error box.
        if (InsideLotTransaction())
            throw;
        ShowErrorBox(e);
    }
}

} // namespace doza
