#pragma once
// The case data list screen offscreen: a card that opens the list and records what it was asked, and
// the fixture that opens the screen for a kind.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <QPointer>
#include <gtest/gtest.h>
#include "cases/datalist/DataListOps.h"
#include "cases/datalist/DataListState.h"
#include "cases/datalist/ListSheets.h"
#include "cases/datalist/ui/KAN_JireiIchiran.h"
#include "cases/datalist/ui/KAN_JireiIchiran_Progress.h"
#include <QProgressBar>
#include "cases/select/ui/KAN_JireiSearch.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/SettingsRecord.h"
#include "platform/text/TextLiterals.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/MasterListSupport.h"
#include "shell/AppContext.h"
#include "cases/calc/JitenPeriod.h"
#include "shell/ScreenSwitcher.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/MasterDbs.h"
#include "storage/TransactionCaseDb.h"
#include "support/LayoutCheck.h"
#include "support/TestEnv.h"
#include "support/WhenShown.h"

namespace doza::test {
namespace kan_jirei_ichiran_test {



// A card that opens the list and records what the list asked of it.
class FakeCard : public QObject, public DataListCaller {
public:
    explicit FakeCard(const QString &form) : m_form(form) {}
    QString callerForm() const override { return m_form; }
    ListRowKey shownKey() const override { return shown; }
    void showCase(const ListRowKey &key) override {
        shown = key;
        log << U("show");
    }
    void reloadShown() override { log << U("reload"); }
    bool saveShown() override {
        log << U("save");
        return saves;
    }
    void clearShown() override {
        shown = {};
        log << U("clear");
    }
    bool takesSearch() const override { return m_form != u"SI_S02"; }
    void takeSearch(const QString &key, const QString &o, const GridModel &) override {
        keyBox = key;
        order = o;
        log << U("take");
    }
    void reSearch() override { log << U("research"); }

    ListRowKey shown;
    QStringList log;
    QString keyBox, order;
    bool saves = true; // what saveShown answers

private:
    QString m_form;
};

class KAN_JireiIchiranTest : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetSettings();
        ResetTitleInfo();
        ResetDataList();
        folders().gszDataPath = path(U("Data"));
        workFile().glFileNo = 1;
    }
    void TearDown() override {
        UnloadAllForms();
        QCoreApplication::processEvents();
        ResetDataList();
        appContext().gszMapSwitch.clear();
        TestEnv::TearDown();
    }
    // A screen opened for the kind in management-number mode (the list called up at once).
    KAN_JireiIchiran *open(FakeCard &card, const QString &kind, const QString &key = QString()) {
        gtSettings().CaseListFilterMode = 0;
        auto *w = new KAN_JireiIchiran;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->Prepare(&card, kind, path(U("none.MDB")), key, true);
        return w;
    }
    // Rows of keys on the list (the placeholder searches fill nothing here).
    static void rows(DataListState &s, const std::vector<ListRowKey> &keys) {
        GridModel &g = s.list();
        if (g.MaxCols() < 20)
            g.SetMaxCols(20);
        g.SetMaxRows(int(keys.size()));
        for (int r = 1; r <= int(keys.size()); ++r) {
            const ListRowKey &k = keys[size_t(r - 1)];
            g.SetText(2, r, k.text);
            g.SetText(3, r, QString::number(k.n1));
            g.SetText(4, r, QString::number(k.n2));
            g.SetText(5, r, QString::number(k.cityNo));
        }
    }
};


} // namespace kan_jirei_ichiran_test
} // namespace doza::test
