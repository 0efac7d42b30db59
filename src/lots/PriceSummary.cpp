#include "lots/PriceSummary.h"

#include <utility>
#include <vector>

#include "common/Context.h"
#include "common/TitleInfo.h"
#include "lots/LotTransaction.h"
#include "platform/db/Recordset.h"
#include "storage/PriceSummaryDb.h"

namespace doza {

namespace {

using Writes = std::vector<std::pair<const char *, double>>;

const char *FieldOfSelector(double selector) {
    const int s = static_cast<int>(selector);
    switch (s) {
    case 5:
        return "比準価格";
    case 6:
        return "収益価格";
    case 7:
        return "積算価格";
    case 81:
        return "公示価格";
    case 82:
        return "基準価格";
    default:
        return nullptr;
    }
}

Writes WritesOf(const QString &screen, const double v[4], const QString &sourceScreen, bool differenceOnly) {
    const QString s = screen.toUpper();
    if (s == QLatin1String("SI_05"))
        return {{"比準価格", v[0]}};
    if (s == QLatin1String("SI_06"))
        return {{"収益価格", v[0]}};
    if (s == QLatin1String("SI_07"))
        return {{"積算価格", v[0]}};
    if (s == QLatin1String("SI_08"))
        return {{"公示価格", v[0]}, {"基準価格", v[1]}};
    if (s == QLatin1String("SI_09"))
        return {{"標準価格", v[0]}, {"個性率", v[1]}, {"総額", v[2]}, {"鑑定価格", v[3]}};
    if (s == QLatin1String("SI_11") || s == QLatin1String("SI_14")) {
        if (differenceOnly)
            return {{"地域格差", v[0]}};
        return {{"地域格差", v[0]}, {"標準価格", v[1]}, {"鑑定価格", v[2]}, {"総額", v[3]}};
    }
    if (s == QLatin1String("SI_12"))
        return {{"個性率", v[0]}, {"鑑定価格", v[1]}};
    if (s.isEmpty() || s == QLatin1String("SI_UT_001") || s == QLatin1String("SI_PRN_01") ||
        s == QLatin1String("SI_PRN_05") || s == QLatin1String("SI_OPT_13_OUTPUT")) {
        if (const char *field = FieldOfSelector(v[0]))
            return {{field, v[1]}};
        return {};
    }
    if (s == QLatin1String("SI_OPT_5001") && sourceScreen.toUpper() != QLatin1String("SI_OPT_5001"))
        return WritesOf(sourceScreen, v, QString(), differenceOnly);
    return {};
}

} // namespace

void UpdateLotSummary(const QString &screen, LotKey &key, double value1, double value2, double value3, double value4,
                      double value5, const QString &sourceScreen, bool differenceOnly) {
    Q_UNUSED(value5);
    key.shikuNo = titleInfo().gdShikuNo;
    key.shiku = titleInfo().gszCityName;
    const double values[4] = {value1, value2, value3, value4};
    LotTransaction save;
    Database *db = save.Open(LotFilePath(QStringLiteral("SI_00.MDB")), [](const QString &path) {
        Database created;
        CreateDb_SI_00(workFile().glFileNo, path, created);
    });
    if (!db)
        return;
    Recordset rs = db->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    if (SeekLot(rs, key)) {
        rs.Edit();
    } else {
        rs.AddNew();
        for (const char *field : {"比準価格", "収益価格", "積算価格", "公示価格", "基準価格", "標準価格", "個性率",
                                  "鑑定価格", "総額", "地域格差"})
            rs.SetValue(QString::fromUtf8(field), 0.0);
        rs.SetValue(QStringLiteral("採用比準表名"), QString());
    }
    WriteLotKey(rs, key);
    for (const auto &[field, value] : WritesOf(screen, values, sourceScreen, differenceOnly))
        rs.SetValue(QString::fromUtf8(field), value);
    rs.Update();
    rs.Close();
    save.Commit();
}

} // namespace doza
