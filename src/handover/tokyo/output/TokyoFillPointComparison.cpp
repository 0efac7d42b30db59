// The comparison with the official and the benchmark point, the sentences of the decision, the individuality
// rate with the Bureau's group rates and the lot's own individual factors (format columns 109 to 194).
#include <QStringList>
#include <map>

#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/PrintFormat.h"
#include "common/SettingsRecord.h"
#include "exchange/tokyo/TokyoRecord.h"
#include "grid/ClaSpread.h"
#include "handover/tokyo/output/TokyoFactorTexts.h"
#include "handover/tokyo/output/TokyoOutputFill.h"
#include "lots/SentenceMacros.h"
#include "platform/db/DbError.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "reports/output/AttachedFiles.h"

namespace doza {

namespace {

// The si08m fields of one point, without its prefix (公 or 基).
QStringList pointFields() {
    QStringList f = {QStringLiteral("番号"),  QStringLiteral("番号１"), QStringLiteral("番号２"),
                     QStringLiteral("年"),    QStringLiteral("月"),     QStringLiteral("価格１"),
                     QStringLiteral("時点"),  QStringLiteral("標準化"), QStringLiteral("地域格差"),
                     QStringLiteral("価格２")};
    for (int n = 1; n <= 5; ++n)
        f << QStringLiteral("時点内訳%1").arg(n) << QStringLiteral("時点格差%1").arg(n);
    for (int n = 1; n <= 6; ++n)
        f << QStringLiteral("標準化条件%1").arg(n) << QStringLiteral("標準化内訳%1").arg(n)
          << QStringLiteral("標準化格差%1").arg(n);
    return f;
}

QString query() {
    QStringList select;
    for (const char16_t *p : {u"公", u"基"})
        for (const QString &f : pointFields())
            select << QStringLiteral("si08m.[%1%2] AS [%1%2]").arg(QString::fromUtf16(p), f);
    for (const char16_t *f : {u"市場の特性", u"標準価格文章", u"鑑定価格文章"})
        select << QStringLiteral("si09m.[%1] AS [%1]").arg(QString::fromUtf16(f));
    select << QStringLiteral("si00m.[個性率] AS [個性率]");
    for (const char16_t *f : {u"主税局街路", u"主税局交通", u"主税局環境", u"主税局行政", u"主税局その他"})
        select << QStringLiteral("si12m.[%1] AS [%1]").arg(QString::fromUtf16(f));
    QString from = TokyoLink(QStringLiteral("si04m")) + QStringLiteral(" AS si04m");
    for (const char *link : {"si08m", "si09m", "si_hm", "si00m", "si12m"})
        from += QStringLiteral(" LEFT JOIN %1 AS %2 ON %3")
                    .arg(TokyoLink(QLatin1String(link)), QLatin1String(link),
                         SiteKeyJoin(QStringLiteral("si04m"), QLatin1String(link)));
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3")
        .arg(select.join(QStringLiteral(", ")), from, TokyoLotWhere(QStringLiteral("si04m.")));
}

struct Row {
    const Recordset &rs;
    double num(const QString &field) const { return Nz_Num(rs.Value(field)); }
    QString str(const QString &field) const { return Nz_Str(rs.Value(field)); }
};

QString rateCellText(double value) {
    return VbFormat(value, QStringLiteral("0.0"));
}

// The point's periods and rates, one line each, every line ending in the file's line-break marker.
QString timeText(const Row &row, const QString &p, bool present) {
    if (!present)
        return QString();
    QString text;
    for (int n = 1; n <= 5; ++n) {
        const QString line = RTrimBlanks(row.str(p + QStringLiteral("時点内訳%1").arg(n))) + QLatin1Char(' ') +
                             FormatPrintNum(row.num(p + QStringLiteral("時点格差%1").arg(n)), QStringLiteral("0.0"));
        if (!Trim(line).isEmpty())
            text += line + QStringLiteral("\r\n");
    }
    return ToTokyoLineBreaks(text);
}

class PointComparisonFill {
public:
    PointComparisonFill(TokyoOutputFill &fill, int colOffset, int gridRow, const LotKey &key, const Recordset &rs)
        : fill(fill), offset(colOffset), w(gridRow), key(key), row{rs} {}

    void run() {
        point(QStringLiteral("公"), 109, 8, false);
        dates();
        point(QStringLiteral("基"), 141, 9, true);
        text(173, sentence(row.str(QStringLiteral("市場の特性"))));
        text(174, sentence(row.str(QStringLiteral("標準価格文章"))));
        rate(175, row.num(QStringLiteral("個性率")));
        rate(176, row.num(QStringLiteral("主税局街路")));
        rate(177, row.num(QStringLiteral("主税局交通")));
        rate(178, row.num(QStringLiteral("主税局環境")));
        lotFactors();
        rate(180, row.num(QStringLiteral("主税局行政")));
        rate(181, row.num(QStringLiteral("主税局その他")));
        writeLotFactors();
        text(194, sentence(row.str(QStringLiteral("鑑定価格文章"))));
    }

private:
    int gridCol(int formatCol) const { return formatCol + offset; }
    void text(int formatCol, const QString &value) { SetCellValue(fill.grid, gridCol(formatCol), w, value, false, 0); }
    void number(int formatCol, double value, int decimals) {
        SetCellValue(fill.grid, gridCol(formatCol), w, CStr(value), true, decimals);
    }
    void rate(int formatCol, double value) {
        SetCellValue(fill.grid, gridCol(formatCol), w, rateCellText(value), true, 1);
    }

    // One point's block: name, number, price, the three corrections, the adjusted price, the time text, six
    // individual and twelve area factors. A point's values count only when its price is there. The benchmark
    // point's name and number are written also without a point, and its number parts come as texts, empty when
    // 0, so that 0 and 3 give "003".
    void point(const QString &p, int first, int kind, bool benchmark) {
        const bool present = row.num(p + QStringLiteral("価格１")) != 0;
        const auto v = [&](const char16_t *field) { return present ? row.num(p + QString::fromUtf16(field)) : 0.0; };
        const auto numberPart = [&](const char16_t *field, const QString &format) {
            const double n = v(field);
            return benchmark && n == 0 ? QString() : VbFormat(n, format);
        };
        if (present || benchmark) {
            text(first, present ? row.str(p + QStringLiteral("番号")) : QString());
            text(first + 1, present ? numberPart(u"番号１", QStringLiteral("0")) +
                                          numberPart(u"番号２", QStringLiteral("000"))
                                    : QStringLiteral("0000"));
        }
        number(first + 2, v(u"価格１"), 0);
        number(first + 3, v(u"時点"), 1);
        number(first + 4, v(u"標準化"), 1);
        number(first + 5, v(u"地域格差"), 1);
        number(first + 6, v(u"価格２"), 0);
        text(first + 7, timeText(row, p, present));
        for (int n = 1; n <= 6; ++n) {
            const QString group =
                present ? NormalizeJokenName(RTrimBlanks(row.str(p + QStringLiteral("標準化条件%1").arg(n))), false)
                        : QString();
            const QString item = TokyoKomokuName(
                group, present ? RTrimBlanks(row.str(p + QStringLiteral("標準化内訳%1").arg(n))) : QString(),
                QString());
            text(first + 7 + n,
                 TokyoFactorText(group, item, present ? row.num(p + QStringLiteral("標準化格差%1").arg(n)) : 0));
        }
        int col = gridCol(first + 13); // the area factors start after it
        FillColumns_AreaFactor(fill, key, kind, col, w);
    }

    void dates() {
        const auto two = [&](const QString &p, const char16_t *field) {
            const bool present = row.num(p + QStringLiteral("価格１")) != 0;
            return VbFormat(present ? row.num(p + QString::fromUtf16(field)) : 0, QStringLiteral("00"));
        };
        text(135, two(QStringLiteral("公"), u"年"));
        text(136, two(QStringLiteral("公"), u"月"));
        text(137, two(QStringLiteral("基"), u"年"));
        text(138, two(QStringLiteral("基"), u"月"));
    }

    // A sentence with the lot's figures in place of its macros, line breaks as the file's markers.
    QString sentence(const QString &field) {
        QString s = RTrimBlanks(field);
        if (!Trim(s).isEmpty()) {
            WithTokyoWorkFile(fill, "si00m", QStringLiteral("SI_00.mdb"), [&](Database &db, const QString &prefix) {
                Recordset rs = db.OpenRecordset(
                    QStringLiteral("SELECT * FROM %1[主テーブル] WHERE %2").arg(prefix, TokyoLotWhere()),
                    RecordsetType::Snapshot, key.Values());
                if (!rs.IsEOF())
                    ReplaceLotMacrosFromRows(s, &rs, nullptr);
            });
            WithTokyoWorkFile(fill, "si_hm", fill.registerFile, [&](Database &db, const QString &prefix) {
                Recordset rs = db.OpenRecordset(
                    QStringLiteral("SELECT [地積] FROM %1[主テーブル] WHERE %2").arg(prefix, TokyoLotWhere()),
                    RecordsetType::Snapshot, key.Values());
                if (!rs.IsEOF())
                    ReplaceLotMacrosFromRows(s, nullptr, &rs);
            });
        }
        return ToTokyoLineBreaks(s);
    }

    // The lot's factor rows of "SI_12.MDB" (サブテーブル１) by row number.
    void lotFactors() {
        WithTokyoWorkFile(fill, "si12m", QStringLiteral("SI_12.mdb"), [&](Database &db, const QString &prefix) {
            Recordset rs = db.OpenRecordset(
                QStringLiteral(
                    "SELECT [行番号], [標準データ１], [対象データ１], [対象格差率１] FROM %1[サブテーブル１] WHERE %2")
                    .arg(prefix, TokyoLotWhere()),
                RecordsetType::Snapshot, key.Values());
            for (; !rs.IsEOF(); rs.MoveNext())
                factors[int(Nz_Num(rs.Value(0)))] = {Nz_Str(rs.Value(1)), Nz_Str(rs.Value(2)), Nz_Num(rs.Value(3))};
        });
        const auto total = factors.find(15);
        rate(179, total == factors.end() ? 0 : total->second.rate - 100);
    }

    void writeLotFactors() {
        int m = 0;
        const auto put = [&](const QString &value) { text(182 + m++, value); };
        for (int r = 101; r <= 106 && m < 6; ++r) {
            const auto f = factors.find(r);
            if (f == factors.end() || f->second.rate == 0)
                continue;
            const QString group = NormalizeJokenName(f->second.standard, true);
            put(TokyoFactorText(group, TokyoKomokuName(group, f->second.subject, QString()), f->second.rate));
        }
        if (m < 6) {
            // The items of the lot's individual-factor set, by the work file's style name.
            const QString use = TokyoLotUseDistrict(fill, key);
            Set_Hyojunkomoku(fill.items, fill.workPath, use, fill.WorkStyleName());
            for (int r = 5; r <= 14 && m < 6; ++r) {
                const auto f = factors.find(r);
                if (f == factors.end() || f->second.rate == 0)
                    continue;
                const int n = r - 4;
                const QString group = NormalizeJokenName(FactorItemArrays::At(fill.items.gaszYouJoken, n), true);
                const QString item = TokyoKomokuName(group, FactorItemArrays::At(fill.items.gaszYouHikakuKomoku, n),
                                                     RTrimBlanks(f->second.subject));
                put(TokyoFactorText(group, item, f->second.rate));
            }
        }
        while (m < 6)
            put(kTokyoNoFactorText);
    }

    struct Factor {
        QString standard; // 標準データ１: the group of rows 101 to 106
        QString subject;  // 対象データ１: the lot's condition, or the item of rows 101 to 106
        double rate = 0;  // 対象格差率１
    };

    TokyoOutputFill &fill;
    int offset; // grid column - format column
    int w;
    const LotKey &key;
    Row row;
    std::map<int, Factor> factors;
};

} // namespace

void FillColumns_PointComparison(TokyoOutputFill &fill, int firstCol, int row, const LotKey &key) {
    // Without the lot factors nothing of the lot is written, and the user learns which file is missing.
    const QString factors = fill.workPath + QStringLiteral("SI_12.MDB");
    if (!FileExists(factors)) {
        ShowErrorBox(DbError::make(dberr::FileNotFound, factors), factors);
        return;
    }
    try {
        Recordset rs = fill.temp.OpenRecordset(query(), RecordsetType::Snapshot, key.Values());
        if (rs.IsEOF())
            return;
        PointComparisonFill(fill, firstCol - 109, row, key, rs).run();
    } catch (const DbError &) {
        // The columns written so far keep their values, the rest their defaults.
    }
}

} // namespace doza
