#include "chain/SalesRecalc.h"

#include <cmath>

#include "approach/ApproachScreen.h"
#include "approach/SalesComparison.h"
#include "common/Rounding.h"
#include "common/TitleInfo.h"
#include "lots/CheckChainSupport.h"
#include "lots/CheckSink.h"
#include "lots/LotTransaction.h"
#include "lots/PriceSummary.h"
#include "platform/db/Recordset.h"
#include "platform/ini/PrivateProfile.h"
#include "platform/text/VbText.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

// 100 / v as a correction factor; a 0 correction is none.
double Inverse(double v) {
    return v == 0 ? 1 : 100 / v;
}
double Direct(double v) {
    return v == 0 ? 1 : v / 100;
}

// The report print dialog's "Check16": the standard price is checked against the cases' trial prices.
bool StandardPriceCheckOn() {
    const QString text = GetPrivateProfileString(QStringLiteral("SI_prn_01"), QStringLiteral("Check16"), QString(), 256,
                                                 LotFilePath(QStringLiteral("Vovov.ini")));
    return std::lround(Val(text)) != 0;
}

} // namespace

void LotRecalc_SI_05(const CheckSink *sink, const QString &label, const LotKey &key) {
    if (key.IsEmpty())
        return;
    LotTransaction scope;
    Recordset *rs = ChainTable(scope, ChainOpenFile(scope, QStringLiteral("SI_05.MDB")));
    if (!rs)
        return;
    ApproachContext &ctx = approachContext();
    if (!SeekLot(*rs, key)) {
        AppendCheckMessage(sink, label + QStringLiteral(" の取引事例比較法データが存在しません。"));
        ctx.gszT01Kanri1.clear();
        ctx.gdT01Kanri2 = 0;
        scope.Commit();
        return;
    }
    const SettingsRecord &s = gtSettings();
    const int slots = s.SalesFourCases == 1 ? 4 : 3;
    int count = 0;
    double sum = 0, smallest = 0, largest = 0;
    Database *caseDb = nullptr;
    bool caseDbTried = false;
    rs->Edit();
    for (int n = 1; n <= slots; ++n) {
        const QString no = QString::number(n);
        auto f = [&no](const char *stem) { return QString::fromUtf8(stem) + no; };
        const QString kanri1 = TextField(*rs, f("管理"));
        const double kanri2 = NumField(*rs, f("番号"));
        if (kanri2 == 0 || RTrimBlanks(kanri1).isEmpty())
            continue;
        ctx.gszT01Kanri1 = kanri1;
        ctx.gdT01Kanri2 = kanri2;
        if (!caseDbTried) {
            caseDb = ChainOpenFile(scope, QStringLiteral("SI_T01.MDB"));
            caseDbTried = true;
        }
        if (!caseDb)
            continue;
        Recordset &head = scope.Table(caseDb, QStringLiteral("取引宅地１"));
        UseIndex1(head);
        head.Seek(QStringLiteral("="), kanri1, kanri2);
        if (head.NoMatch()) {
            AppendCheckMessage(
                sink, label + QStringLiteral(" で採用している、") + Trim(kanri1) + QStringLiteral("－") +
                          FormatNo6(kanri2) +
                          QStringLiteral("の事例が、取引事例マスタの中に存在しません。もう一度入力して下さい！"));
            continue;
        }
        const QString location = TextField(head, QStringLiteral("所在地番"));
        const QString keyEra = TextField(head, QStringLiteral("KEY和暦"));
        const int sizeKind = static_cast<int>(NumField(head, QStringLiteral("規模区分")));
        const QString contractEra = TextField(head, QStringLiteral("契約日和暦"));
        const QString tradeEra = TextField(head, QStringLiteral("取引和暦"));
        Recordset &values = scope.Table(caseDb, QStringLiteral("取引宅地２"));
        const bool byContract = TorihikiDateKindOf(contractEra, values, kanri1, kanri2) == QStringLiteral("契約日");
        Recordset &codes = scope.Table(caseDb, QStringLiteral("取引宅地３"));
        auto v = [&](double page, double valueNo) { return ReadValueRow(values, kanri1, kanri2, page, valueNo); };

        rs->SetValue(f("所在"), location);
        rs->SetValue(f("和暦"), byContract ? contractEra : tradeEra);
        const double priceYear = v(1, 1);
        const TitleInfo &title = titleInfo();
        if (priceYear != title.gdPriceYear || keyEra != title.gszPriceEra)
            AppendCheckMessage(sink, label + QStringLiteral(" で採用している、") + Trim(kanri1) + QStringLiteral("－") +
                                         FormatNo6(kanri2) + QStringLiteral("の価格年が、表題入力の価格時点") +
                                         title.gszPriceEra + CStr(title.gdPriceYear) +
                                         QStringLiteral("年と違います！"));
        if (sizeKind == 1)
            rs->SetValue(f("地積"), v(1, 8) - v(1, 10));
        else if (sizeKind == 2)
            rs->SetValue(f("地積"), v(1, 9) - v(1, 10));
        rs->SetValue(f("年"), byContract ? v(1, 38) : v(1, 24));
        rs->SetValue(f("月"), byContract ? v(1, 37) : v(1, 25));
        const double price = v(4, 1), circumstances = v(4, 2), time = v(4, 4), building = v(4, 5);
        const double standardization = RoundByNames(v(4, 6), s.SalesRules(2, 2), s.SalesRules(2, 3));
        rs->SetValue(f("取引価格"), price);
        rs->SetValue(f("事情補正"), circumstances);
        rs->SetValue(f("時点修正"), time);
        rs->SetValue(f("建付減価"), building);
        rs->SetValue(f("標準補正"), standardization);
        rs->SetValue(f("和暦№"), ReadValueRow(codes, kanri1, kanri2, 1, byContract ? 41 : 20));
        rs->SetValue(f("建付印"), building == 0 ? 1.0 : 0.0);
        const double estimate = RoundValue(
            price * Inverse(circumstances) * Direct(time) * Inverse(building) * Inverse(standardization), 1, 0);
        rs->SetValue(f("推定価格"), estimate);
        const double corrected = estimate * Inverse(NumField(*rs, f("地域格差")));
        const double rounded = s.TopThreeDigits[3] == 1 ? RoundValue(corrected, 3, 0) : RoundByMethodName(corrected, 4);
        rs->SetValue(f("補正後価格"), rounded);
        ++count;
        sum += rounded;
        if (count == 1) {
            smallest = largest = rounded;
        } else {
            smallest = std::min(smallest, rounded);
            largest = std::max(largest, rounded);
        }
    }
    rs->SetValue(QStringLiteral("平均価格"), count == 0 ? 0.0 : RoundValue(sum / count, 1, 0));
    rs->Update();
    SeekLot(*rs, key);
    const double comparison = NumField(*rs, QStringLiteral("比準価格"));
    LotKey summaryKey = key;
    ChainUpdateSummary(scope, QStringLiteral("SI_05"), summaryKey, {{"比準価格", comparison}});

    if (count > 0) {
        if (StandardPriceCheckOn()) {
            const double standard = GetLotSummaryValue(QStringLiteral("標準価格"), summaryKey);
            if (standard == 0)
                AppendCheckMessage(sink, label + QStringLiteral(" の標準価格が入力されていません。"));
            if (count >= 2 && (standard < smallest || standard > largest))
                AppendCheckMessage(sink, QStringLiteral("（注）") + label +
                                             QStringLiteral(" の標準価格が、採用事例の試算価格間に入っていません。"));
            else if (count == 1 && standard != smallest)
                AppendCheckMessage(sink, QStringLiteral("（注）") + label +
                                             QStringLiteral(" の標準価格が、採用事例の試算価格と異なります。"));
        }
        if (comparison == 0)
            AppendCheckMessage(sink, label + QStringLiteral(" の比準価格が入力されていません。"));
        if (comparison < smallest || comparison > largest)
            AppendCheckMessage(sink, QStringLiteral("（注）") + label +
                                         QStringLiteral(" の比準価格が、採用事例の試算価格間に入っていません。"));
    }
    ctx.gszT01Kanri1.clear();
    ctx.gdT01Kanri2 = 0;
    scope.Commit();
}

} // namespace doza
