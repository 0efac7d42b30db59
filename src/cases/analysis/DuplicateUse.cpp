/*
 * Finds rental cases adopted more than once by direct-method cards and lists every adoption of
 * them that has a case number and a registered site. Jufuku_List opens the three databases,
 * collects the site keys of the income approach records, turns each filled rental slot of each
 * card into an Adoption, counts the adoptions per case, drops the cases below two, sorts the rest
 * and writes the rows. The sort has to come before the rows are written, because a case's key is
 * shown only where it differs from the row above.
 */
#include "cases/analysis/DuplicateUse.h"

#include <QCollator>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <map>
#include <optional>

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "lots/LotKey.h"
#include "platform/db/JetSql.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

constexpr int kSlots = 3;
// Value numbers on page 2 of 直接法２ of each rental slot: the adopted case's 管理２ and its case number.
constexpr int kSlotKanri2[kSlots] = {0, 14, 28};
// The slots lie 14 numbers apart, with the case number 3 after the 管理２: slot 2 has 14 and 17.
// Every number used here must also stand in the query of adoptions(), or its value looks absent.
constexpr int kSlotCaseNo[kSlots] = {3, 17, 31};

using CardKey = std::pair<QString, double>;

// The value rows of the cards that the list reads, by card and (page, value number).
using CardValues = QHash<CardKey, std::map<std::pair<int, int>, double>>;

// One filled rental slot of one card: the adopted case, then the adopting card with its site
// number and appraiser. A card with three filled slots gives three of these.
struct Adoption {
    QString caseKanri1;
    double caseKanri2 = 0;
    QString caseNoText;
    double caseNo = 0;
    bool hasCaseNo = false;
    QString cardKanri1;
    double cardKanri2 = 0;
    QString lotNo;
    double lotNo1 = 0;
    double lotNo2 = 0;
    double appraiserNo = 0;
};

// Each database open for the whole fill, closed however it ends.
struct OpenDb {
    Database db;
    ~OpenDb() {
        if (db.IsOpen())
            DB_Close(db);
    }
};

// A card without matching rows gets no entry at all, which adoptions() uses to tell a missing
// value from a stored 0. If a card repeats a page and value number, the row read last wins.
void readValues(Database &db, const QString &table, const QString &where, CardValues &into) {
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT 管理１, 管理２, 頁番号, 値番号, 値 FROM ") + table +
                                        QStringLiteral(" WHERE ") + where,
                                    RecordsetType::Snapshot);
    for (; !rs.IsEOF(); rs.MoveNext())
        into[{Nz_Str(rs.Value(0)), Nz_Num(rs.Value(1))}][{int(Nz_Num(rs.Value(2))), int(Nz_Num(rs.Value(3)))}] =
            Nz_Num(rs.Value(4));
    rs.Close();
}

// The site-key texts of the sites whose income approach record adopts a direct-method card.
QSet<QString> siteList(Database &reg, Database &si06) {
    QSet<QString> sites;
    Recordset lots = reg.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    Recordset rs = si06.OpenRecordset(QStringLiteral("SELECT * FROM 主テーブル WHERE 直管理 <> '' OR 直番号 <> 0"),
                                      RecordsetType::Snapshot);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // A site missing from the register adds nothing, so the set can end up empty even though
        // records were read; Jufuku_List treats an empty set as no restriction.
        const LotKey key = LotKeyOfRow(rs);
        if (SeekLot(lots, key))
            sites.insert(DuplicateUseSiteText(key.lotNo, key.lotNo1, key.lotNo2));
    }
    rs.Close();
    lots.Close();
    return sites;
}

// Every adoption that counts: a rental slot with a key, on a card with its site number and appraiser rows.
std::vector<Adoption> adoptions(Database &s01) {
    CardValues values;
    readValues(s01, QStringLiteral("直接法２"),
               QStringLiteral("(頁番号 = 1 AND 値番号 IN (4, 5)) OR (頁番号 = 2 AND 値番号 IN (0, 3, 14, 17, 28, 31))"),
               values);
    CardValues appraisers;
    // The query admits a single page and value number, so the map of a card found here holds
    // exactly one entry and begin() below is the appraiser number.
    readValues(s01, QStringLiteral("直接法３"), QStringLiteral("頁番号 = 1 AND 値番号 = 3"), appraisers);

    std::vector<Adoption> out;
    Recordset cards = s01.OpenRecordset(QStringLiteral("SELECT * FROM 直接法１"), RecordsetType::Snapshot);
    for (; !cards.IsEOF(); cards.MoveNext()) {
        const CardKey card{Nz_Str(cards.Value(QStringLiteral("管理１"))),
                           Nz_Num(cards.Value(QStringLiteral("管理２")))};
        const auto v = values.constFind(card);
        const auto a = appraisers.constFind(card);
        // A card lacking either site number part or its appraiser row is passed over whole. The
        // later at() calls for {1, 4} and {1, 5} depend on this test, since at() throws on a
        // missing key.
        if (v == values.constEnd() || a == appraisers.constEnd() || !v->count({1, 4}) || !v->count({1, 5}))
            continue;
        for (int k = 0; k < kSlots; ++k) {
            Adoption ad;
            ad.caseKanri1 = Nz_Str(cards.Value(QStringLiteral("㎡管理番号%1").arg(k + 1)));
            const auto kanri2 = v->find({2, kSlotKanri2[k]});
            ad.caseKanri2 = kanri2 == v->end() ? 0 : kanri2->second;
            // Both key parts are needed: an empty 管理１ or a 管理２ of 0, stored or absent, means the
            // slot adopts nothing.
            if (ad.caseKanri1.isEmpty() || ad.caseKanri2 == 0)
                continue;
            const auto caseNo = v->find({2, kSlotCaseNo[k]});
            // Kept apart from the number itself because a stored case number of 0 is still listed,
            // while an absent one takes the adoption off the list.
            ad.hasCaseNo = caseNo != v->end();
            ad.caseNo = ad.hasCaseNo ? caseNo->second : 0;
            ad.caseNoText = Nz_Str(cards.Value(QStringLiteral("事例番号%1").arg(k + 1)));
            ad.cardKanri1 = card.first;
            ad.cardKanri2 = card.second;
            ad.lotNo = Nz_Str(cards.Value(QStringLiteral("宅地番号")));
            ad.lotNo1 = v->at({1, 4});
            ad.lotNo2 = v->at({1, 5});
            ad.appraiserNo = a->begin()->second;
            out.push_back(ad);
        }
    }
    cards.Close();
    return out;
}

int compareText(const QString &a, const QString &b) {
    return JapaneseCollator().compare(a, b);
}

// Compares field by field and moves on only on a tie. Adoptions of one case thus stand next to
// each other, ordered inside by site and then appraiser; full ties keep their reading order
// through the stable sort.
bool listedBefore(const Adoption &x, const Adoption &y) {
    if (const int c = compareText(x.caseKanri1, y.caseKanri1))
        return c < 0;
    if (x.caseKanri2 != y.caseKanri2)
        return x.caseKanri2 < y.caseKanri2;
    if (const int c = compareText(x.lotNo, y.lotNo))
        return c < 0;
    if (x.lotNo1 != y.lotNo1)
        return x.lotNo1 < y.lotNo1;
    if (x.lotNo2 != y.lotNo2)
        return x.lotNo2 < y.lotNo2;
    return x.appraiserNo < y.appraiserNo;
}

} // namespace

// The text "住宅" with 1 and 2 gives "住宅-1-2". Both the site set and the lookups in it are built
// through this function, so a change of format applies to both sides at once.
QString DuplicateUseSiteText(const QString &lotNo, double lotNo1, double lotNo2) {
    return lotNo + QLatin1Char('-') + CStr(lotNo1) + QLatin1Char('-') + CStr(lotNo2);
}

DuplicateUseList Jufuku_List() {
    DuplicateUseList list;
    const QString regPath = RegisterDbPath(titleInfo().gdShikuNo);
    const QString si06Path = LotFilePath(QStringLiteral("SI_06.MDB"));
    if (!FileExists(regPath) || !FileExists(si06Path))
        return list;
    OpenDb reg, si06, s01;
    if (!DB_Open(reg.db, regPath) || !DB_Open(si06.db, si06Path))
        return list;
    const QString s01Path = LotFilePath(QStringLiteral("SI_S01.MDB"));
    // Reached only once the register and SI_06.MDB are open, so the flag speaks for SI_S01.MDB
    // alone; KAN_JufukuLIST then leaves out its message that there are no duplicates.
    if (!FileExists(s01Path) || !DB_Open(s01.db, s01Path)) {
        list.noDirectCases = true;
        return list;
    }

    const QSet<QString> sites = siteList(reg.db, si06.db);
    std::vector<Adoption> all = adoptions(s01.db);
    QHash<CardKey, int> uses;
    // Only adoptions on the listed sites raise the count, but the filter below looks at the case
    // and not the site. A case used on two listed sites and one other site has a count of 2 and
    // keeps all three adoptions.
    for (const Adoption &a : all)
        if (sites.isEmpty() || sites.contains(DuplicateUseSiteText(a.lotNo, a.lotNo1, a.lotNo2)))
            ++uses[{a.caseKanri1, a.caseKanri2}];
    // An adoption without a case number has already been counted, so it can bring its case up to 2
    // even though it gets no row of its own.
    std::erase_if(all, [&](const Adoption &a) { return !a.hasCaseNo || uses.value({a.caseKanri1, a.caseKanri2}) < 2; });
    std::stable_sort(all.begin(), all.end(), listedBefore);

    Recordset lots = reg.db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    std::optional<CardKey> lastShown;
    for (const Adoption &a : all) {
        const LotKey site{titleInfo().gdShikuNo, titleInfo().gszCityName, a.lotNo, a.lotNo1, a.lotNo2};
        // The skip comes before lastShown is touched: if the first adoption of a case has no
        // registered site, the next one that has still carries the case's key.
        if (!SeekLot(lots, site))
            continue;
        DuplicateUseRow row;
        const CardKey caseKey{a.caseKanri1, a.caseKanri2};
        row.caseShown = !lastShown || *lastShown != caseKey;
        if (row.caseShown) {
            row.caseKanri1 = a.caseKanri1;
            row.caseKanri2 = a.caseKanri2;
            row.caseNoText = a.caseNoText;
            row.caseNo = a.caseNo;
            lastShown = caseKey;
        }
        row.cardKanri1 = a.cardKanri1;
        row.cardKanri2 = a.cardKanri2;
        row.lotNo = a.lotNo;
        row.lotNo1 = a.lotNo1;
        row.lotNo2 = a.lotNo2;
        row.appraiserNo = a.appraiserNo;
        list.rows.push_back(row);
    }
    lots.Close();
    return list;
}

} // namespace doza
