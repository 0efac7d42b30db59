#pragma once
// Direct-method cards of the work folder's SI_S01.MDB with their rental slots, the sites of the register and the
// income approach records that adopt the cards.
#include <QVariant>
#include <initializer_list>

#include "common/DbOpener.h"
#include "lots/LotFixture.h"
#include "storage/IncomeApproachDb.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/RegisterDb.h"

namespace doza::test {

// A rental slot of a card: the adopted case's key and case number.
struct RentalSlot {
    int slot; // 1 to 3
    QString kanri1;
    double kanri2;
    QString caseNoText;
    double caseNo;
};

template <class Base = LotFixture> class DuplicateUseCards : public Base {
protected:
    // A site of the register.
    void addSite(const LotKey &key) { this->put(RegisterDbFileName(7), LotFixture::CreateRegister, key, {}); }
    // The site's income approach record adopting a card (an empty key: none).
    void adopt(const LotKey &site, const QString &kanri1, double kanri2) {
        this->put(QStringLiteral("SI_06.MDB"), CreateDb_SI_06, site,
                  {{QStringLiteral("直管理"), kanri1}, {QStringLiteral("直番号"), kanri2}});
    }
    // A card on the site with the appraiser number (0: no appraiser row) and its slots.
    void addCard(const QString &kanri1, double kanri2, const LotKey &site, double appraiser,
                 std::initializer_list<RentalSlot> slots) {
        const QString p = LotFilePath(QStringLiteral("SI_S01.MDB"));
        Database db;
        if (!FileExists(p))
            Create_ShuekiDB(QStringLiteral("SI_S01"), p, db);
        ASSERT_TRUE(DB_Open(db, p));
        db.Execute(QStringLiteral("INSERT INTO 直接法１ (管理１, 管理２, 宅地番号) VALUES (?, ?, ?)"),
                   {kanri1, kanri2, site.lotNo});
        const auto value = [&](const QString &table, int page, int no, const QVariant &v) {
            db.Execute(
                QStringLiteral("INSERT INTO %1 (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, ?, ?, ?)").arg(table),
                {kanri1, kanri2, page, no, v});
        };
        value(QStringLiteral("直接法２"), 1, 4, site.lotNo1);
        value(QStringLiteral("直接法２"), 1, 5, site.lotNo2);
        if (appraiser != 0)
            value(QStringLiteral("直接法３"), 1, 3, appraiser);
        const int kanri2No[] = {0, 14, 28};
        const int caseNo[] = {3, 17, 31};
        for (const RentalSlot &s : slots) {
            db.Execute(
                QStringLiteral("UPDATE 直接法１ SET ㎡管理番号%1 = ?, 事例番号%1 = ? WHERE 管理１ = ? AND 管理２ = ?")
                    .arg(s.slot),
                {s.kanri1, s.caseNoText, kanri1, kanri2});
            value(QStringLiteral("直接法２"), 2, kanri2No[s.slot - 1], s.kanri2);
            value(QStringLiteral("直接法２"), 2, caseNo[s.slot - 1], s.caseNo);
        }
        DB_Close(db);
    }
};

} // namespace doza::test
