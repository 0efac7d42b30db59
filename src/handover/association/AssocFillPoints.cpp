// The lot's comparison with the official and the benchmark land-price point: the adopted point numbers of
// HYOUTAKU_10, and the two point blocks of HYOUTAKU_30 with road and station from the point cards.
#include <QStringList>

#include "cases/points/PointCard.h"
#include "common/EraDate.h"
#include "common/Rounding.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "exchange/KyokaiFmt.h"
#include "handover/association/AssocFill.h"
#include "handover/association/AssocFillReaders.h"
#include "handover/report_text/ExportReads.h"
#include "platform/db/DbError.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "reports/SiteTexts.h"

namespace doza {

namespace {

const char16_t *const kMain = u"主テーブル";
const char16_t *const kCardRows = u"サブテーブル１";

// Rows of a point card.
constexpr int kCardRoadWidth = 3;
constexpr int kCardStationDistance = 9;
constexpr int kCardStationName = 33;

constexpr int kBreakdownRows = 5;

// One of the two points: its field mark in SI_08, its column prefix and its card file.
struct PointSide {
    const char16_t *mark;
    const char16_t *columns;
    const char16_t *cardFile;
    const char16_t *priceColumn; // 規準価格 for the official point, 比準価格 for the benchmark point
    bool benchmark;
};
constexpr PointSide kOfficial = {u"公", u"公示地・", u"SI_KOUJI.MDB", u"規準価格", false};
constexpr PointSide kBenchmark = {u"基", u"基準地・", u"SI_KIJUN.MDB", u"比準価格", true};

QString FilePath(const AssocLot &lot, const QString &file) {
    return lot.workFolder + u'/' + file;
}

QString Field(const PointSide &side, const QString &name) {
    return QString::fromUtf16(side.mark) + name;
}

QString Column(const PointSide &side, const QString &name) {
    return QString::fromUtf16(side.columns) + name;
}

QString WideDigit(int n) {
    return QString(QChar(u'０' + n));
}

// The price after time correction and standardisation; a rate of 0 counts as 100.
double SI_08_keisan1(double price, double timeRate, double standardRate) {
    const double time = timeRate == 0 ? 1 : timeRate / 100;
    const double standard = standardRate == 0 ? 1 : 100 / standardRate;
    return RoundValue(price * time * standard, 1, 0);
}

// The area-difference rate of a condition group: その他条件 sits at position 5, any other group at the last
// position whose breakdown name is that group; 0 without one.
double Get_KoukiKakusa(ExportRow &row, const QString &group, const PointSide &side) {
    int position = 0;
    if (group == QStringLiteral(u"その他条件")) {
        position = kBreakdownRows;
    } else {
        for (int p = 1; p <= kBreakdownRows; ++p)
            if (row.Text(Field(side, U("地域内訳")) + QString::number(p)) == group)
                position = p;
    }
    return position == 0 ? 0 : row.Number(Field(side, U("地域格差")) + QString::number(position));
}

// データ of a card row; the empty text without the row.
QString GET_DATA_KOUKI(Recordset &rows, const PointKey &key, int rowNo) {
    if (!rows.IsOpen())
        return {};
    rows.SetIndex(QStringLiteral("IDX1"));
    rows.Seek(QStringLiteral("="), QVariantList{key.bangouNo, key.bangou, key.bangou1, key.bangou2, double(rowNo)});
    if (rows.NoMatch())
        return {};
    return Nz_Str(rows.Value(QStringLiteral("データ")));
}

// Road width and nearest station from the point's card (PRN_SI_K01 / PRN_SI_K02). The benchmark side reads
// the two numbers through Nz_Num; the official side hands the stored texts to the record.
void PutCardColumns(ClsKyokaiFmt &rec, const AssocLot &lot, const PointSide &side, const PointKey &key) {
    if (key.IsEmpty())
        return;
    QString width, station, distance;
    // A card file that cannot be read counts as missing: the rest of the point block is still written.
    try {
        ExportSources sources;
        Database *db = sources.Open(FilePath(lot, U(side.cardFile)));
        if (!db)
            return;
        ExportRow card(db, U(kMain), QVariantList{key.bangouNo, key.bangou, key.bangou1, key.bangou2});
        if (!card.Found())
            return;
        Recordset rows = db->OpenRecordset(U(kCardRows), RecordsetType::Table);
        width = GET_DATA_KOUKI(rows, key, kCardRoadWidth);
        station = GET_DATA_KOUKI(rows, key, kCardStationName);
        distance = GET_DATA_KOUKI(rows, key, kCardStationDistance);
    } catch (const DbError &) {
        return;
    }
    const auto number = [&](const QString &text) { return side.benchmark ? QVariant(Nz_Num(text)) : QVariant(text); };
    rec.SetCOLDATA(Column(side, U("道路の幅員")), number(width));
    rec.SetCOLDATA(Column(side, U("最寄駅・駅名")), station);
    rec.SetCOLDATA(Column(side, U("最寄駅・距離")), number(distance));
}

QString TimeBreakdown(ExportRow &row, const PointSide &side) {
    const QString base = Field(side, U("時点内訳"));
    if (!side.benchmark)
        return RTrimBlanks(row.Text(base + u'1'));
    QStringList parts;
    for (int p = 1; p <= kBreakdownRows; ++p) {
        const QString part = RTrimBlanks(row.Text(base + QString::number(p)));
        if (!part.isEmpty())
            parts << part;
    }
    return parts.join(u' ');
}

void PutPointBlock(ClsKyokaiFmt &rec, const AssocLot &lot, ExportRow &row, const PointSide &side) {
    const auto text = [&](const char16_t *name) { return row.Text(Field(side, U(name))); };
    const auto number = [&](const char16_t *name) { return row.Number(Field(side, U(name))); };
    const auto put = [&](const QString &name, const QVariant &value) { rec.SetCOLDATA(Column(side, name), value); };

    const PointKey key{number(u"番号№"), text(u"番号"), number(u"番号１"), number(u"番号２")};
    if (number(u"連動") == 1)
        PutCardColumns(rec, lot, side, key);

    put(U("市区町村コード"),
        VbFormat(titleInfo().prefectureNo, QStringLiteral("00")) + VbFormat(key.bangouNo, QStringLiteral("000")));
    put(U("地域名"),
        side.benchmark ? CityNameWithPrefKind(key.bangou, key.bangou1) : CityNameText(key.bangou, key.bangou1));
    put(U("用途区分"), key.bangou1);
    put(U("連番"), key.bangou2);
    put(U("価格時点・年"), Get_SeirekiYear(text(u"和暦"), number(u"年")));
    put(U("価格時点・月"), number(u"月"));
    put(U("価格"), number(u"価格１"));
    put(U("時点修正率"), number(u"時点"));
    put(U("標準化補正率"), number(u"標準化"));
    // The two rates as the record holds them.
    put(U("補正後価格"), SI_08_keisan1(number(u"価格１"), Nz_Num(rec.COLDATA(Column(side, U("時点修正率")))),
                                       Nz_Num(rec.COLDATA(Column(side, U("標準化補正率"))))));
    put(U("地域補正率"), number(u"地域格差"));
    put(U(side.priceColumn), number(u"価格２"));
    put(U("地域街路条件"), Get_KoukiKakusa(row, U("街路条件"), side));
    put(U("地域接近条件"), Get_KoukiKakusa(row, U("交通接近条件"), side));
    put(U("地域環境条件"), Get_KoukiKakusa(row, U("環境条件"), side));
    put(U("地域行政条件"), Get_KoukiKakusa(row, U("行政条件"), side));
    if (gtSettings().SalesOptionAsOther == 1)
        put(U("地域その他条件"), Get_KoukiKakusa(row, U("その他条件"), side));
    put(U("時点修正・内訳"), TimeBreakdown(row, side));
    for (int p = 1; p <= kBreakdownRows; ++p) {
        const QString n = QString::number(p);
        const QString w = WideDigit(p);
        put(U("標準補正") + w + U("・内容"), RTrimBlanks(row.Text(Field(side, U("標準化内訳")) + n)));
        put(U("標準補正") + w + U("・格差"), row.Number(Field(side, U("標準化格差")) + n));
        put(U("地域補正") + w + U("・内容"), row.Text(Field(side, U("地域内訳")) + n));
        put(U("地域補正") + w + U("・格差"), RTrimBlanks(row.Text(Field(side, U("地域格差")) + n)));
    }
}

// The point number as HYOUTAKU_10 gives it: name, use code (or "(林)"), and "-" with the serial unless 0.
QString AdoptedPointNumber(ExportRow &row, const PointSide &side) {
    const QString name = row.Text(Field(side, U("番号")));
    const double use = row.Number(Field(side, U("番号１")));
    const double serial = row.Number(Field(side, U("番号２")));
    QString result = side.benchmark ? CityNameWithPrefKind(name, use) + LotUseNoText(use)
                                    : CityNameText(name, use) + LotUseNoText2(use);
    if (serial != 0)
        result += u'-' + CStr(serial);
    return result;
}

} // namespace

void PRN_SI_08(ClsKyokaiFmt &rec, const AssocLot &lot) {
    if (lot.pageKind != 1 && lot.pageKind != 3)
        return;
    try {
        ExportSources sources;
        ExportRow row(sources.Open(FilePath(lot, U("SI_08.MDB"))), U(kMain), lot.key);
        if (!row.Found())
            return;
        if (lot.pageKind == 1) {
            rec.SetCOLDATA(U("採用公示地番号"), AdoptedPointNumber(row, kOfficial));
            rec.SetCOLDATA(U("採用基準地番号"), AdoptedPointNumber(row, kBenchmark));
            return;
        }
        PutPointBlock(rec, lot, row, kOfficial);
        PutPointBlock(rec, lot, row, kBenchmark);
    } catch (const DbError &) {
        // A damaged file counts as missing: the columns set so far stay, the writer goes on.
    }
}

} // namespace doza
