/*
 * Sets up the drawing screen's tests so that no other screen opens: the menu shower does nothing,
 * and the screen opener only notes each requested name in opened. A test lists its cases with
 * listCases, ticks rows, runs a command with its box answers queued, then checks the grid, the
 * files in the case folder or the stored values. The opener and shower are process-wide, so
 * TearDown puts the earlier ones back.
 */
#pragma once
// The drawing screen opened from the menu over three transaction cases, with its commands run offscreen.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include "cases/TransactionCard.h"
#include "cases/drawings/CaseDrawingLists.h"
#include "cases/drawings/CaseMapFixture.h"
#include "cases/CaseDrawingStore.h"
#include "cases/drawings/ui/KAN_MAP.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "grid/ColumnLayout.h"
#include "maps/FakeScanDevice.h"
#include "maps/MapCaptureResult.h"
#include "platform/msgbox/MsgBox.h"
#include "shell/AppContext.h"
#include "shell/ScreenSwitcher.h"
#include "shell/ui/MainMenu.h"


namespace doza::test {

class KAN_MAPCommandsTest : public CaseMapFixture {
protected:
    void SetUp() override {
        CaseMapFixture::SetUp();
        m_shower = SetMainMenuShower([] {});
        appContext().gszMapSwitch = U("On");
        m_opener = SetScreenOpener([this](const ScreenOpenRequest &r) {
            opened << r.screen;
            // The hook runs inside the open request, so what it leaves behind is there when the
            // command goes on after the capture window.
            if (r.screen == u"FrmMapCapture" && capture)
                capture(r.args);
            return true;
        });
        // Starts at 0 so that a test can see leaving the screen set it to 1.
        transactionCardSession().cardState = 0;
    }
    void TearDown() override {
        SetScreenOpener(m_opener);
        SetMainMenuShower(m_shower);
        appContext().gszMapSwitch.clear();
        QGuiApplication::clipboard()->clear();
        CaseMapFixture::TearDown();
    }
    // Cases A/1, A/2, A/3 of the transaction kind, listed on a screen opened from the menu.
    void listCases(KAN_MAP &f, bool add = true) {
        // Pass add = false when the cases are already stored, as for a second screen within one
        // test.
        if (add)
            for (double k2 : {1.0, 2.0, 3.0})
                addCase("T01", U("A"), k2, {{"事例番号", U("ト")}}, {{1, 4, k2}});
        f.Disp({QVariant(), QVariant(), 0});
        settle();
        f.Combo1->setCurrentIndex(0);
        f.Command1[0]->click();
        ASSERT_EQ(f.grid.MaxRows(), 3);
    }
    static void settle() {
        // Several passes, so that events posted while one pass runs are handled as well.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    bool exists(const char *name) const { return QFile::exists(caseFile(U(name))); }
    QByteArray readFile(const QString &name) const {
        QFile f(caseFile(name));
        // A file that cannot be opened reads as empty; exists() tells the two apart.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    int kindOf(const char *name) const { return ImageFileKind(caseFile(U(name))); }
    // The value rows of 取引宅地２ as "管理２/頁/値番号=値".
    QStringList values() const {
        QStringList out;
        Database db;
        EXPECT_TRUE(DB_Open(db, caseFile(U("SI_T01.MDB"))));
        Recordset rs = db.OpenRecordset(U("SELECT 管理２, 頁番号, 値番号, 値 FROM 取引宅地２ ORDER BY 管理２, 値番号"),
                                        RecordsetType::Snapshot);
        // Only page 3 is kept, where the scales go. The row {1, 4, k2} that listCases stores is on
        // page 1 and drops out, so a scale of 1700 for case 1 gives just "1/3/22=1700".
        for (; !rs.IsEOF(); rs.MoveNext())
            if (rs.Value(1).toInt() == 3)
                out << U("%1/%2/%3=%4").arg(rs.Value(0).toInt()).arg(rs.Value(1).toInt()).arg(rs.Value(2).toInt())
                           .arg(rs.Value(3).toDouble());
        rs.Close();
        DB_Close(db);
        return out;
    }
    // Runs a command of the screen, answering its boxes in order; no other box may come.
    static void command(KAN_MAP &f, const char *id, std::initializer_list<std::pair<int, const char *>> answers) {
        MsgBoxResponder box;
        for (const auto &[answer, text] : answers)
            box.answer(answer, U(text));
        f.ToolCommand(U(id));
        EXPECT_TRUE(box.allAnswered()) << id;
    }
    static void tick(KAN_MAP &f, std::initializer_list<int> rows) {
        // Adds to the ticks already set; rows not named keep theirs.
        for (int r : rows)
            f.grid.SetText(CaseMapCol::Tick, r, U("1"));
    }

    QStringList opened;
    // Plays the map capture: a test writes the Tmp_ pictures and fills LastMapCapture() here.
    // Locals it refers to must outlive the command.
    std::function<void(const QVariantList &)> capture;

private:
    MainMenuShower m_shower;
    ScreenOpener m_opener;
};

} // namespace doza::test
