/*
 * Seeds small database files in lot A's work folder, so that the code under test reads real
 * tables, and reads single fields back after a save. A test combines the seeding helpers with
 * openOn, which puts the lot key into the shared approach context, and then runs the screen or its
 * batch with a RecordingOpener. The opener can lend a use district on the way in and collects the
 * rates it is given on the way out.
 */
#pragma once
// A work file with lot A (parent) of municipality 7: its register row, the factor items of its use district,
// its price-summary row, and an opener that records what the individuality-rate screen hands back.
#include <QFileInfo>
#include <QObject>
#include <vector>

#include "approach/ui/ApproachScreenFixture.h"
#include "determination/IndividualityOpener.h"
#include "lots/LotFixture.h"
#include "lots/PriceSummary.h"
#include "storage/ComparisonTableDbs.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/RegisterDb.h"

namespace doza::test {

class RecordingOpener : public QObject, public IndividualityOpener {
public:
    explicit RecordingOpener(QString name) : m_name(std::move(name)) {}
    QString OpenerName() const override { return m_name; }
    bool OpenerUseDistrict(QString &text, double &number) const override {
        // An empty text stands for having no district to lend; both output arguments are then left
        // untouched.
        if (lentDistrict.isEmpty())
            return false;
        text = lentDistrict;
        number = lentDistrictNo;
        return true;
    }
    void TakeIndividualityRate(double rate) override { rates.push_back(rate); }

    QString lentDistrict;
    double lentDistrictNo = 0;
    // Keeps each rate in order of arrival, so a test can tell no hand-back (empty) from a single
    // one or a repeated one.
    std::vector<double> rates;

private:
    QString m_name;
};

class IndividualityFixture : public ApproachScreenFixture<LotFixture> {
protected:
    void addLots() override { addParent(lot("A"), 1); }

    // Adapts CreateDb_H, which also wants the file name and a flag, to the three-argument creator
    // that put is given.
    static void createRegister(long fileNo, const QString &path, Database &db) {
        CreateDb_H(fileNo, path, db, QFileInfo(path).fileName(), true);
    }
    void makeRegister(const QVariantMap &values) {
        put(QFileInfo(RegisterDbPath(7)).fileName(), createRegister, lot("A"), values);
    }
    QVariant registerField(const char *field) {
        return get(QFileInfo(RegisterDbPath(7)).fileName(), lot("A"), QString::fromUtf8(field));
    }
    // 住宅: 形状 (register 形状), 規模 (register 規模), 日照 (no register item); 商業: 奥行 only.
    void makeFactorItems() {
        CreateDb_SI_YOU_2(LotFilePath("SI_YOU_2.MDB"));
        Database db = Database::OpenDatabase(LotFilePath("SI_YOU_2.MDB"));
        // This table name ends in a half-width 1, the one in storeRates in a full-width １; they
        // are different names.
        Recordset rs = db.OpenRecordset("サブテーブル1", RecordsetType::Table);
        const struct {
            const char *district;
            int row;
            const char *item, *registerItem, *method;
        } rows[] = {{"住宅", 1, "形状", "形状", "マトリクス"},
                    {"住宅", 2, "規模", "規模", "リニア"},
                    {"住宅", 3, "日照", "", "マトリクス"},
                    {"商業", 1, "奥行", "奥行", "リニア"}};
        for (const auto &r : rows) {
            rs.AddNew();
            rs.SetValue("用途区域", QString::fromUtf8(r.district));
            rs.SetValue("書式名", QString("2027標準"));
            rs.SetValue("行番号", r.row);
            rs.SetValue("要因項目", QString::fromUtf8(r.item));
            rs.SetValue("標宅項目", QString::fromUtf8(r.registerItem));
            rs.SetValue("比準方法", QString::fromUtf8(r.method));
            rs.Update();
        }
    }
    void setStandardPrice(double price) {
        LotKey key = lot("A");
        // The price goes in twice with a rate of 100 between, since 100 % leaves the appraised
        // price equal to the standard price. Tests read this 100 back as 個性率 to show that nothing
        // was saved.
        UpdateLotSummary("SI_09", key, price, 100, 0, price);
    }
    // A stored row of the individuality grid: decided and comparison rates.
    void storeRates(int row, double decided, double comparison) {
        // The row is a grid row, not an item number: item 1 sits in grid row 5, item 2 in row 6.
        // Only the sub-table is filled, so hasRow on SI_12.MDB stays false until the screen itself
        // saves.
        const QString path = LotFilePath("SI_12.MDB");
        if (!FileExists(path)) {
            Database created;
            CreateDb_SI_12(1, path, created);
        }
        Database db = Database::OpenDatabase(path);
        db.Execute("INSERT INTO サブテーブル１ (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, "
                   "行番号, 対象格差率１, 対象格差率２) VALUES (7, '東町', 'A', 0, 0, ?, ?, ?)",
                   {row, decided, comparison});
        db.Close();
    }
    QVariant si12Field(const char *field) { return get("SI_12.MDB", lot("A"), QString::fromUtf8(field)); }
    QVariant summaryField(const char *field) { return get("SI_00.MDB", lot("A"), QString::fromUtf8(field)); }
    void openOn(const QString &lotNo) {
        approachContext().si12LotNo = lotNo;
        approachContext().si12LotNo1 = 0;
        approachContext().si12LotNo2 = 0;
    }
};

} // namespace doza::test
