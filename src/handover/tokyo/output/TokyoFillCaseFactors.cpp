// The factor columns of the lot's three transaction cases (format columns 269 to 346): per case the
// circumstance, the monthly fluctuation rate, six individual factors from the case card and twelve area factors
// from the sales comparison's area-factor grid.
#include <optional>

#include "common/DbOpener.h"
#include "grid/ClaSpread.h"
#include "handover/tokyo/output/TokyoFactorTexts.h"
#include "handover/tokyo/output/TokyoOutputFill.h"
#include "platform/db/DbError.h"
#include "platform/fs/FsPath.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "reports/PrintTexts.h"
#include "reports/output/AttachedFiles.h"

namespace doza {

namespace {

constexpr int kCases = 3;
constexpr int kIndividualColumns = 8; // circumstance, monthly rate, six factors
constexpr int kSpareColumns = 6;

QString query() {
    QString from = TokyoLink(QStringLiteral("si04m")) + QStringLiteral(" AS si04m");
    for (const char *link : {"si_hm", "si05m"})
        from += QStringLiteral(" LEFT JOIN %1 AS %2 ON %3")
                    .arg(TokyoLink(QLatin1String(link)), QLatin1String(link),
                         SiteKeyJoin(QStringLiteral("si04m"), QLatin1String(link)));
    QStringList select;
    for (int n = 1; n <= kCases; ++n)
        select << QStringLiteral("si05m.[管理%1] AS [管理%1]").arg(n)
               << QStringLiteral("si05m.[番号%1] AS [番号%1]").arg(n);
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3")
        .arg(select.join(QStringLiteral(", ")), from, TokyoLotWhere(QStringLiteral("si04m.")));
}

// The case card tables of "SI_T01.MDB", kept open in a slot from lot to lot.
constexpr int kCardSlot = 1;
struct CaseTables {
    Recordset &header;      // 取引宅地１
    Recordset &values;      // 取引宅地２
    Recordset &corrections; // 取引宅地補正
};

bool seekCase(Recordset &rs, const QString &key, double no) {
    rs.SetIndex(QStringLiteral("IDX1"));
    rs.Seek(QStringLiteral("="), key, no);
    return !rs.NoMatch();
}

// The first eight columns of one case's block, from the column after `col`; `col` always ends eight on.
void fillCaseIndividual(ClaSpread &grid, CaseTables *cards, const QString &key, double no, int &col, int row) {
    const int start = col;
    int c = col;
    const auto write = [&] {
        if ((Trim(key).isEmpty() && no == 0) || !cards || !seekCase(cards->header, key, no))
            return;
        Recordset &head = cards->header;
        grid.CellValue(++c, row,
                       NormalOrText(Nz_Str(head.Value(QStringLiteral("事情の内容"))), QString(), QString(),
                                    Nz_Str(head.Value(QStringLiteral("事情の有無")))));
        grid.CellValue(++c, row, SignedText(GetCaseValue(cards->values, key, no, 4, 3), 1, QStringLiteral("0.00")));

        const QString kind = RTrimBlanks(Nz_Str(head.Value(QStringLiteral("土地の種別"))));
        const bool prospective = kind == QStringView(u"宅地見込地") || kind == QStringView(u"宅地見込地（森林）");
        const QString prefix = prospective ? QStringLiteral("見込地") : QString();
        const double page = prospective ? 5 : 4;
        const bool corrected = seekCase(cards->corrections, key, no);
        int m = 0;
        for (int j = 1; j <= 12 && m < 6; ++j) {
            QString base = QStringLiteral(",");
            if (corrected) {
                const QString group = NormalizeJokenName(
                    Nz_Str(cards->corrections.Value(prefix + QStringLiteral("標準条件%1").arg(j))), false);
                const QString item = TokyoKomokuName(
                    group, RTrimBlanks(Nz_Str(cards->corrections.Value(prefix + QStringLiteral("標準内容%1").arg(j)))),
                    QString());
                base = group + QLatin1Char(',') + item;
            }
            // A missing value row reads 0: the factor is passed over either way.
            const double rate = GetCaseValue(cards->values, key, no, page, j * 100 + 5);
            if (rate == 0)
                continue;
            grid.CellValue(++c, row, base + QLatin1Char(',') + TokyoFactorRateText(rate));
            ++m;
        }
        for (; m < 6; ++m)
            grid.CellValue(++c, row, kTokyoNoFactorText);
    };
    try {
        write();
    } catch (const DbError &) {
        // What was written stays; the rest of the block keeps its defaults.
    }
    col = start + kIndividualColumns;
}

} // namespace

void FillColumns_CaseFactors(TokyoOutputFill &fill, int firstCol, int row, const LotKey &key) {
    QString caseKeys[kCases];
    double caseNos[kCases] = {};
    try {
        Recordset rs = fill.temp.OpenRecordset(query(), RecordsetType::Snapshot, key.Values());
        if (rs.IsEOF())
            return;
        for (int n = 0; n < kCases; ++n) {
            caseKeys[n] = RTrimBlanks(Nz_Str(rs.Value(QStringLiteral("管理%1").arg(n + 1))));
            caseNos[n] = Nz_Num(rs.Value(QStringLiteral("番号%1").arg(n + 1)));
        }
    } catch (const DbError &) {
        return;
    }

    // The case cards stay open for every lot's three cases.
    std::optional<CaseTables> cards;
    try {
        Recordset *header = nullptr, *values = nullptr, *corrections = nullptr;
        if (fill.Slot(kCardSlot, QStringLiteral("SI_T01.MDB")) &&
            (header = fill.SlotTable(kCardSlot, QStringLiteral("取引宅地１"))) &&
            (values = fill.SlotTable(kCardSlot, QStringLiteral("取引宅地２"))) &&
            (corrections = fill.SlotTable(kCardSlot, QStringLiteral("取引宅地補正"))))
            cards.emplace(CaseTables{*header, *values, *corrections});
    } catch (const DbError &) {
        cards.reset();
    }

    int c = firstCol - 1;
    for (int n = 0; n < kCases; ++n) {
        fillCaseIndividual(fill.grid, cards ? &*cards : nullptr, caseKeys[n], caseNos[n], c, row);
        FillColumns_AreaFactor(fill, key, n + 1, c, row);
        c += kSpareColumns;
    }
}

} // namespace doza
