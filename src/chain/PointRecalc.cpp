#include "chain/PointRecalc.h"

#include "approach/PointCalc.h"
#include "common/Rounding.h"
#include "lots/CheckChainSupport.h"
#include "lots/CheckSink.h"
#include "lots/LotTransaction.h"
#include "lots/PriceSummary.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

struct PointKind {
    const char *prefix;   // 公 or 基
    const char *file;     // the point master
    const char *noFile;   // its message when the master is missing
    const char *notFound; // the tail of the message of a point missing from it
};

const PointKind kOfficial{"公", "SI_KOUJI.MDB", " 公示地カードのファイルが存在しません。",
                          "の公示地カードが存在しません。もう一度入力して下さい！"};
const PointKind kBenchmark{"基", "SI_KIJUN.MDB", " 基準地カードのファイルが存在しません。",
                           "の基準地カードが存在しません。もう一度入力して下さい！"};

// The master fields copied into the record under the point's prefix.
QStringList MasterFields() {
    QStringList f;
    for (const char *name :
         {"番号№",      "番号",       "番号1",      "番号2",      "和暦№",      "和暦",         "年",
          "月",         "価格1",      "時点",       "標準化",     "前年価格",   "対前年変動率", "月率変動率",
          "標準化街路", "標準化交通", "標準化環境", "標準化画地", "標準化行政", "標準化その他"})
        f << QString::fromUtf8(name);
    for (int i = 1; i <= 5; ++i)
        for (const char *name : {"時点内訳№", "時点内訳", "時点格差"})
            f << QString::fromUtf8(name) + QString::number(i);
    for (int i = 1; i <= 6; ++i)
        for (const char *name : {"標準化内訳№", "標準化内訳", "標準化格差", "標準化条件"})
            f << QString::fromUtf8(name) + QString::number(i);
    return f;
}

void Compute(Recordset &rs, const QString &p) {
    const SettingsRecord &s = gtSettings();
    auto num = [&](const QString &name) { return NumField(rs, p + name); };
    auto rates = [&](const char *stem, int n) {
        std::vector<double> r;
        for (int i = 1; i <= n; ++i)
            r.push_back(num(QString::fromUtf8(stem) + QString::number(i)));
        return r;
    };
    auto words = [&](int column, double value) {
        return RoundByPointWords(value, s.KijunRules(column, 2), s.KijunRules(column, 3));
    };
    const double published = num(QStringLiteral("価格1"));

    rs.SetValue(p + QStringLiteral("時点"), words(1, CombinePointRates(s.KijunRules(1, 1), rates("時点格差", 5))));
    const double t = num(QStringLiteral("時点"));

    double st = 0;
    if (published != 0) {
        std::vector<double> groups;
        for (const char *g : {"標準化街路", "標準化交通", "標準化環境", "標準化画地", "標準化行政", "標準化その他"})
            groups.push_back(num(QString::fromUtf8(g)));
        rs.SetValue(p + QStringLiteral("標準化"), words(2, CombinePointRates(s.KijunRules(2, 1), groups)));
        st = num(QStringLiteral("標準化"));
    }

    double a = words(3, CombinePointRates(s.KijunRules(3, 1), rates("地域格差", 5)));
    rs.SetValue(p + QStringLiteral("地域格差"), a);
    if (num(QStringLiteral("地域印")) == 1 && a == 100)
        a = 0;
    else
        rs.SetValue(p + QStringLiteral("地域印"), 0.0);
    rs.SetValue(p + QStringLiteral("地域格差"), a);
    a = num(QStringLiteral("地域格差"));

    double price = published * (t == 0 ? 1 : t / 100) * (st == 0 ? 1 : 100 / st) * (a == 0 ? 1 : 100 / a);
    if (s.TopThreeDigits[4] == 1) {
        price = RoundValue(price, 3, 0);
        if (price < 1000 && s.KijunSmallTwoDigits == 1)
            price = RoundValue(price, 1, 1);
    } else {
        price = RoundByMethodName(price, 5);
    }
    rs.SetValue(p + QStringLiteral("価格2"), price);
    if (published == 0) {
        rs.SetValue(p + QStringLiteral("時点"), 0.0);
        rs.SetValue(p + QStringLiteral("標準化"), 0.0);
        rs.SetValue(p + QStringLiteral("地域格差"), 0.0);
    }
}

// One point of the row in edit. The master is joined into the run only when a linked point needs it.
void RunPoint(LotTransaction &scope, const CheckSink *sink, const QString &label, Recordset &rs,
              const PointKind &kind) {
    const QString p = QString::fromUtf8(kind.prefix);
    if (NumField(rs, p + QStringLiteral("連動")) != 1) {
        if (NumField(rs, p + QStringLiteral("価格1")) != 0)
            Compute(rs, p);
        return;
    }
    const double no = NumField(rs, p + QStringLiteral("番号№"));
    const QString text = TextField(rs, p + QStringLiteral("番号"));
    const double no1 = NumField(rs, p + QStringLiteral("番号1"));
    const double no2 = NumField(rs, p + QStringLiteral("番号2"));
    if (no == 0 && no1 == 0 && no2 == 0 && RTrimBlanks(text).isEmpty())
        return;
    Database *db = ChainOpen(scope, LotFilePath(QString::fromUtf8(kind.file)));
    if (!db) {
        AppendCheckMessage(sink, QString::fromUtf8(kind.noFile));
        return;
    }
    Recordset &master = scope.Table(db, QStringLiteral("主テーブル"));
    UseIndex1(master);
    master.Seek(QStringLiteral("="), no, text, no1, no2);
    if (master.NoMatch()) {
        AppendCheckMessage(sink, label + QStringLiteral(" で採用している、") + Trim(text) + QStringLiteral(" ") +
                                     FormatNo6(no1) + QStringLiteral("－") + FormatNo6(no2) +
                                     QString::fromUtf8(kind.notFound));
        return;
    }
    static const QStringList fields = MasterFields();
    for (const QString &f : fields) {
        const int i = master.FieldIndex(f);
        if (i < 0)
            continue;
        const QVariant v = master.Value(i);
        const bool text = master.Field(i).type == DbType::Text || master.Field(i).type == DbType::Memo;
        rs.SetValue(p + f, v.isNull() ? (text ? QVariant(QString()) : QVariant(0.0)) : v);
    }
    Compute(rs, p);
}

} // namespace

void LotRecalc_SI_08(const CheckSink *sink, const QString &label, const LotKey &key) {
    if (key.IsEmpty())
        return;
    LotTransaction scope;
    Recordset *rs = ChainTable(scope, ChainOpenFile(scope, QStringLiteral("SI_08.MDB")));
    if (!rs)
        return;
    if (!SeekLot(*rs, key)) {
        AppendCheckMessage(sink, label + QStringLiteral(" の規比準価格データが存在しません。"));
        scope.Commit();
        return;
    }
    rs->Edit();
    RunPoint(scope, sink, label, *rs, kOfficial);
    RunPoint(scope, sink, label, *rs, kBenchmark);
    const double official = NumField(*rs, QStringLiteral("公価格2"));
    const double benchmark = NumField(*rs, QStringLiteral("基価格2"));
    rs->Update();
    LotKey summaryKey = key;
    ChainUpdateSummary(scope, QStringLiteral("SI_08"), summaryKey, {{"公示価格", official}, {"基準価格", benchmark}});
    scope.Commit();
}

} // namespace doza
