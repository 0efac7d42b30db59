#pragma once
// A work file of the Tokyo ward 千代田区 (municipality 101): its title page and rows put straight into its
// databases by field name, and the screens' return to the main menu counted.
#include <QCoreApplication>
#include <QVariantMap>

#include "controls/FormHelpers.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "shell/ui/MainMenu.h"
#include "storage/CatalogueDbs.h"
#include "support/DbTestUtil.h"
#include "support/LotTestEnv.h"

namespace doza::test {

class TokyoWorkFile : public LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        m_shower = SetMainMenuShower([this] { ++menuShown; });
    }
    void TearDown() override {
        UnloadAllForms();
        ResetFormFactories();
        QCoreApplication::processEvents();
        SetMainMenuShower(m_shower);
        LotTestEnv::TearDown();
    }
    QString file(const char *name) const { return LotFilePath(U(name)); }

    // A row of the table; fields not given keep their defaults (the key fields 0 or empty).
    static void addRow(const QString &path, const QVariantMap &fields, const QString &table = U("主テーブル")) {
        Database db = Database::OpenDatabase(path);
        Recordset rs = db.OpenRecordset(table, RecordsetType::Table);
        rs.AddNew();
        FillKeyFields(db, rs, table);
        for (auto it = fields.begin(); it != fields.end(); ++it)
            rs.SetValue(it.key(), it.value());
        rs.Update();
        rs.Close();
        db.Close();
    }

    // Title page: 令和 8, municipality 101 千代田区, appraiser 12 "鑑定太郎".
    void makeTitle(double shikuNo = 101, const QString &city = U("千代田区")) {
        Database db;
        CreateDb_SI_01(1, file("SI_01.MDB"), db);
        addRow(file("SI_01.MDB"), {{U("頁番号"), 1},
                                   {U("価格時点"), U("令和")},
                                   {U("価格年"), 8},
                                   {U("市区町村コード№"), shikuNo},
                                   {U("市区町村コード"), city},
                                   {U("氏名"), U("鑑定太郎  ")},
                                   {U("氏名№"), 12}});
    }

    int menuShown = 0;

private:
    MainMenuShower m_shower;
};

} // namespace doza::test
