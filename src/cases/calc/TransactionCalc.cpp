/*
 * Recomputes the derived inputs of a transaction card and finds the date its transaction counts
 * from. Page 1 is completed first, then pages 4 and 5 copy from it and go through standardization,
 * estimated price and price level in that order, each step reading what the one before wrote to
 * the card. The date functions share one rule: the contract date if it is complete, else the
 * registration cause. One version works on an open card and fills the shared correction period,
 * the other formats the date from any source, including a database.
 */
#include "cases/calc/TransactionCalc.h"

#include "cases/calc/Standardization.h"
#include "common/EraDate.h"
#include "common/RecordHelpers.h"
#include "common/Rounding.h"
#include "common/TimeCorrection.h"
#include "platform/db/DbError.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const QString kP1 = QStringLiteral("ImN_T01_1");

double Num(const CardBuffer &card, const QString &array, int index) {
    return Nz_Num(card.value({array, index}));
}

// 比準価格水準 and 価格比 of a correction page from its estimated price.
void PriceLevel(CardBuffer &card, const QString &page, double estimated) {
    const double rate = Num(card, page, 18);
    const double time = Num(card, page, 20);
    // A time correction of 0 counts as none, since it would otherwise make the level 0. A price of
    // 200000 with rate 0.8 and time 98 gives 156800.
    const double level = RoundValue(Num(card, page, 17) * rate * (time == 0 ? 1 : time / 100), 1, 0);
    card.setNumber(page, 21, level);
    // A level of 0 gives a ratio of 0 and avoids the division. An estimate of 150000 against
    // 156800 gives 0.96.
    card.setNumber(page, 22, level == 0 ? 0 : RoundValue(estimated / level, 1, -2));
}

// 取引価格, 更地価格等補正 and 事情補正 of a correction page from page 1.
void CopyPageOne(CardBuffer &card, const QString &page) {
    card.setNumber(page, 0, Num(card, kP1, 12));
    card.setNumber(page, 1, Num(card, kP1, 13));
    // Page 1 holds the deviation, the correction pages the percentage: -10 becomes 90.
    card.setNumber(page, 2, 100 + Num(card, kP1, 27));
}

} // namespace

void RecomputeTransactionCard(CardBuffer &card) {
    const QString p3 = QStringLiteral("ImN_T01_3");
    const QString p4 = QStringLiteral("ImN_T01_4");
    const QString p5 = QStringLiteral("ImN_T01_5");

    card.setNumber(p3, 0, Num(card, kP1, 8));
    card.setNumber(p3, 1, Num(card, kP1, 9));
    card.setNumber(p3, 2, Num(card, kP1, 10));
    const double total = Num(card, kP1, 11) + Num(card, kP1, 14) + Num(card, kP1, 16);
    // Compared before the new total is written, as afterwards the two would be equal. The tax is
    // derived again just on a change, so a tax entered under an unchanged total stays.
    const bool totalChanged = total != Num(card, kP1, 17);
    card.setNumber(kP1, 17, total);
    if (totalChanged)
        DeriveTotalTax(card);
    // Has to precede CopyPageOne, which takes input 13 to both correction pages.
    if (Num(card, kP1, 13) == 0)
        card.setNumber(kP1, 13, Num(card, kP1, 12));

    CopyPageOne(card, p4);
    const double building = Num(card, p4, 5);
    card.setNumber(QStringLiteral("SSCheck_T01_4"), 0, building == 0 ? 1 : 0);
    // Needs the price that CopyPageOne put in input 1, since the total is 0 while that is 0. It
    // writes the total to input 6, which the estimate below reads.
    Keisan_HyojunHosei(card, QStringLiteral("SI_T01_4"));
    const double estimated4 =
        AdjustedPrice(Num(card, p4, 1), Num(card, p4, 2), Num(card, p4, 4), Num(card, p4, 6), building);
    card.setNumber(p4, 7, estimated4);
    PriceLevel(card, p4, estimated4);

    CopyPageOne(card, p5);
    // On this page the standardization total is input 5, and the estimate takes no building
    // amount.
    Keisan_HyojunHosei(card, QStringLiteral("SI_T01_5"));
    const double estimated5 = AdjustedPrice(Num(card, p5, 1), Num(card, p5, 2), Num(card, p5, 4), Num(card, p5, 5));
    card.setNumber(p5, 6, estimated5);
    PriceLevel(card, p5, estimated5);
}

double TruncatedTax(double ratePercent, double amount) {
    // Mode 2 truncates: 10 percent of 1005 is 100.5 and gives 100.
    return RoundValue(ratePercent / 100 * amount, 2, 0);
}

void DeriveTotalTax(CardBuffer &card) {
    // Reads the total back from the card, so callers must have written input 17 before.
    const double total = Num(card, kP1, 17);
    const double tax = TruncatedTax(Num(card, kP1, 57), total);
    card.setNumber(kP1, 50, tax);
    card.setNumber(kP1, 51, total + tax);
}

QString Get_TorihikiBi_Card(CardBuffer &card, const QString &formName) {
    // For other forms neither the card nor the shared period is changed.
    if (formName != QStringLiteral("SI_T01"))
        return QString();
    const QString t1 = QStringLiteral("ImT_T01_1");
    TimeCorrectionPeriod &period = timeCorrectionPeriod();
    // The era text and the year, month and day inputs of a date; returns whether all four are entered.
    auto take = [&](int eraItem, int year, int month, int day) {
        // The date is written to the period and to the card's copy before it is judged, so an
        // incomplete contract date is simply overwritten by the second call.
        const double era = card.code(eraItem, 1);
        period.gdJitenFromYear = era + Num(card, kP1, year);
        period.gdJitenFromMonth = Num(card, kP1, month);
        period.gdJitenFromDay = Num(card, kP1, day);
        card.setText(t1, 51, card.text(t1, eraItem));
        card.setNumber(kP1, 58, Num(card, kP1, year));
        card.setNumber(kP1, 59, Num(card, kP1, month));
        card.setNumber(kP1, 60, Num(card, kP1, day));
        return era != 0 && Num(card, kP1, year) != 0 && Num(card, kP1, month) != 0 && Num(card, kP1, day) != 0;
    };
    // The contract's year is input 38 and its month 37, not in ascending order.
    if (take(41, 38, 37, 39))
        return QStringLiteral("契約日");
    // The result is ignored: the cause date is taken even if parts of it are missing.
    take(20, 24, 25, 26);
    return QStringLiteral("登記原因日");
}

namespace {

struct KeiyakuLayout {
    const char *header;
    const char *values;
    int contract[3]; // year, month, day
    int cause[3];
};

const KeiyakuLayout *KeiyakuLayoutOf(const QString &kind) {
    // Static, so the returned pointer outlives the call. The residential numbers are those
    // Get_TorihikiBi_Card uses and have to change together with them.
    static constexpr KeiyakuLayout kResidential{"取引宅地１", "取引宅地２", {38, 37, 39}, {24, 25, 26}};
    static constexpr KeiyakuLayout kForest{"取引林地１", "取引林地２", {29, 30, 31}, {17, 18, 19}};
    return kind == QStringLiteral("取引宅地")   ? &kResidential
           : kind == QStringLiteral("取引林地") ? &kForest
                                                : nullptr;
}

} // namespace

QString KeiyakuBiText(const QString &kind, const std::function<QString(const QString &)> &headerText,
                      const std::function<double(int)> &pageOneItem, int format) {
    const KeiyakuLayout *layout = KeiyakuLayoutOf(kind);
    if (!layout)
        return QString();
    QString era;
    double parts[3] = {};
    // Replaces the era and all three parts, so nothing of an incomplete contract date is left when
    // the cause date is read.
    auto read = [&](const char *eraField, const int(&numbers)[3]) {
        era = RTrimBlanks(headerText(QString::fromUtf8(eraField)));
        for (int i = 0; i < 3; ++i)
            parts[i] = pageOneItem(numbers[i]);
        return !era.isEmpty() && parts[0] != 0 && parts[1] != 0 && parts[2] != 0;
    };
    // Unlike Get_TorihikiBi_Card, an incomplete cause date gives no date at all.
    if (!read("契約日和暦", layout->contract) && !read("取引和暦", layout->cause))
        return QString();

    // Drops fractions and pads with zeros: 5 at width 2 is 05.
    auto digits = [](double v, int width) { return QStringLiteral("%1").arg(qint64(v), width, 10, QLatin1Char('0')); };
    // For year 5, month 3, day 7, format 0 gives the era mark and 05/03/07, format 1 gives 5.3.7
    // without an era.
    switch (format) {
    case 0:
        return EraMarkText(era) + digits(parts[0], 2) + QLatin1Char('/') + digits(parts[1], 2) + QLatin1Char('/') +
               digits(parts[2], 2);
    case 1:
        return QString::number(qint64(parts[0])) + QLatin1Char('.') + QString::number(qint64(parts[1])) +
               QLatin1Char('.') + QString::number(qint64(parts[2]));
    case 2: {
        // The era year, month and day go in as six digits such as 050307. The result is cut as
        // yyyymmdd, so 20230307 becomes 2023/03/07 and any other length gives an empty text.
        const QString g = BuiltInSeireki(era, digits(parts[0], 2) + digits(parts[1], 2) + digits(parts[2], 2));
        if (g.size() != 8)
            return QString();
        return g.left(4) + QLatin1Char('/') + g.mid(4, 2) + QLatin1Char('/') + g.right(2);
    }
    default:
        return QString();
    }
}

QString Get_KeiyakuBi_Text(const QString &kind, Database &db, const QString &key1, double key2, int format) {
    const KeiyakuLayout *layout = KeiyakuLayoutOf(kind);
    if (!layout)
        return QString();
    // A database error gives the same empty text as a missing record or date, so callers cannot
    // tell them apart.
    try {
        Recordset header = db.OpenRecordset(QString::fromUtf8(layout->header), RecordsetType::Table);
        header.SetIndex(QStringLiteral("IDX1"));
        header.Seek(QStringLiteral("="), key1, key2);
        if (header.NoMatch())
            return QString();
        Recordset values = db.OpenRecordset(QString::fromUtf8(layout->values), RecordsetType::Table);
        values.SetIndex(QStringLiteral("IDX1"));
        // The header stays on the record found above while its fields are read; the items are
        // sought one by one on page 1.
        return KeiyakuBiText(
            kind, [&](const QString &field) { return Nz_Str(header.Value(field)); },
            [&](int item) { return Jirei_SeekValue(values, key1, key2, 1, item); }, format);
    } catch (const DbError &) {
        return QString();
    }
}

} // namespace doza
