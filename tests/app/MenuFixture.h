#pragma once
// A work folder DATA/0003 with the helpers the main-menu tests share.
#include <QCoreApplication>
#include <QDir>
#include <vector>

#include "app/ui/SI_MENU1.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/TimeCorrection.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "settings/DefaultInfo.h"
#include "common/SettingsRecord.h"
#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "shell/ui/MainMenu.h"
#include "storage/CatalogueDbs.h"
#include "support/TestEnv.h"

namespace doza::test {

class MenuFixture : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetMenuContext();
        ResetScreenKeys();
        ResetSettingsContexts();
        folders().gszDataPath = path("DATA");
        workFile().glFileNo = 3;
        workFile().gszWorkPath = path("DATA/0003");
        QDir().mkpath(path("DATA/0003"));
    }
    void TearDown() override {
        SetScreenOpener({});
        SetScreenCheck({});
        SetMainMenuShower({});
        ResetMenuContext();
        ResetScreenKeys();
        ResetSettingsContexts();
        TestEnv::TearDown();
    }
    QString work(const QString &name) const { return path("DATA/0003/" + name); }

    // The title page with its row for prefecture and municipality.
    void makeTitle(double pref, double city) {
        Database db;
        CreateDb_SI_01(3, work("SI_01.MDB"), db);
        ASSERT_TRUE(DB_Open(db, work("SI_01.MDB")));
        db.Execute(
            QStringLiteral("INSERT INTO 主テーブル (頁番号, 県コード№, 市区町村コード№, 市区町村コード, 価格時点, "
                           "価格年, 価格月, 提出先) VALUES (1, ?, ?, '区', '令和', 9, 1, '都税  ')"),
            {pref, city});
        DB_Close(db);
    }
    // The price point of the title page: the era's base year, the era year and the month.
    void setPricePoint(double eraBase, double year, double month) {
        folders().giJireiStoreMode = 3;
        Database db = Database::OpenDatabase(work("SI_01.MDB"));
        db.Execute(QStringLiteral("UPDATE 主テーブル SET 価格時点№ = ?, 価格年 = ?, 価格月 = ?"),
                   {eraBase, year, month});
        db.Close();
    }
    // The six dates of the time-correction period, start first.
    static std::vector<double> periodDates() {
        const TimeCorrectionPeriod &p = timeCorrectionPeriod();
        return {p.gdJitenFromYear, p.gdJitenFromMonth, p.gdJitenFromDay,
                p.gdJitenToYear,   p.gdJitenToMonth,   p.gdJitenToDay};
    }
    // A database with a 主テーブル of lots carrying the input mark.
    void makeLotDb(const QString &name, const QList<int> &marks) {
        Database db = Database::CreateDatabase(work(name));
        db.Execute(QStringLiteral("CREATE TABLE 主テーブル (番号 INTEGER, 入力済 INTEGER)"));
        int n = 0;
        for (int m : marks)
            db.Execute(QStringLiteral("INSERT INTO 主テーブル (番号, 入力済) VALUES (?, ?)"), {++n, m});
        db.Close();
    }
    QList<int> marks(const QString &name) {
        QList<int> out;
        Database db = Database::OpenDatabase(work(name));
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT 入力済 FROM 主テーブル ORDER BY 番号"));
        for (; !rs.IsEOF(); rs.MoveNext())
            out.append(rs.Value(0).toInt());
        rs.Close();
        db.Close();
        return out;
    }
};

// The main menu over a work-file catalogue, the screens of later subsystems stood in for by recording their
// opening; the screen check takes a screen as built when `available` lists it.
class MenuScreenFixture : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        RegisterSI_MENU1();
        Database catalogue;
        CreateDb_SI_FILE(QStringLiteral("si_file"), path("DATA/SI_FILE.MDB"), catalogue);
        SetScreenOpener([this](const ScreenOpenRequest &r) {
            opened.push_back(r);
            return true;
        });
        SetScreenCheck([this](const QString &name) { return available.contains(name); });
    }
    void TearDown() override {
        UnloadAllForms();
        QCoreApplication::processEvents();
        MenuFixture::TearDown();
    }
    QStringList openedScreens() const {
        QStringList names;
        for (const ScreenOpenRequest &r : opened)
            names << r.screen;
        return names;
    }
    std::vector<ScreenOpenRequest> opened;
    QStringList available;
};

} // namespace doza::test
