#pragma once
// The register screen opened on a small work file, and typing into it as the user does.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <gtest/gtest.h>
#include "shell/ScreenSwitcher.h"
#include "shell/AppContext.h"
#include "app/TitleMasters.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/ShellOps.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "controls/ListPlacement.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "settings/ui/frmListBox.h"
#include "lots/LotKey.h"
#include "lots/RegisterList.h"
#include "lots/RegisterStore.h"
#include "lots/ui/SI_02.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ChoiceMasters.h"
#include "settings/MasterListSupport.h"
#include "common/SettingsRecord.h"
#include "storage/ComparisonTableDbs.h"
#include "support/LotTestEnv.h"
#include "support/WidgetKeys.h"

namespace doza {
namespace si_02_test {


const LotKey kLotA{7, "東町", "A", 1, 0};
const LotKey kLotB{7, "東町", "B", 2, 0};

class SI_02Test : public test::LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        ResetSettings();
        ResetRegisterEntry();
        appContext().gszMapSwitch = QStringLiteral("On");
        RegisterSI_02();
        // Closing without a caller asks for the main menu; this stand-in is not one, so nothing opens.
        RegisterFormFactory(QStringLiteral("SI_MENU1"), [] { return new QWidget; });
        m_opened.clear();
        m_previousOpener = SetUrlOpener([this](const QUrl &url) {
            m_opened << url.toString(QUrl::FullyEncoded);
            return true;
        });
    }
    void TearDown() override {
        SetScreenOpener({});
        SetScreenCheck({});
        SetUrlOpener(m_previousOpener);
        UnloadAllForms();
        QCoreApplication::processEvents();
        RegisterFormFactory(QStringLiteral("SI_02"), {});
        RegisterFormFactory(QStringLiteral("SI_MENU1"), {});
        ResetRegisterEntry();
        ResetRegisterSearchArea();
        LotTestEnv::TearDown();
    }

    SI_02 *open(QWidget *caller = nullptr, const QString &lotNo = QString(), double no1 = 0, double no2 = 0) {
        auto *form = new SI_02;
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->Disp({QVariant::fromValue<QObject *>(caller), lotNo, no1, no2, 0, 0});
        return form;
    }
    static void type(QWidget *w, const QString &text) {
        if (auto *p = qobject_cast<QPlainTextEdit *>(w)) {
            p->setPlainText(text); // a remark box
            return;
        }
        auto *e = qobject_cast<QLineEdit *>(w);
        ASSERT_NE(e, nullptr);
        test::TypeInto(e, text);
    }
    static void enter(QWidget *w) { test::PressEnter(w); }
    // Types the key parts 3 to 5 and presses Enter on the last one.
    static void goTo(SI_02 *f, const LotKey &key) {
        type(f->ImText1[1], key.lotNo);
        type(f->ImNumber1[2], QString::number(key.lotNo1));
        type(f->ImNumber1[3], QString::number(key.lotNo2));
        enter(f->ImNumber1[3]);
    }
    static QVariant reg(const LotKey &key, const QString &field) {
        QVariant v;
        WithOpenDatabase(RegisterDbPath(7), [&](Database &db) {
            Recordset rs = db.OpenRecordset(QStringLiteral("SELECT ") + field +
                                                QStringLiteral(" FROM 主テーブル WHERE ") + LotKeyWhere(),
                                            RecordsetType::Snapshot, key.Values());
            if (!rs.IsEOF())
                v = rs.Value(0);
        });
        return v;
    }
    // Closing a screen on which data was typed without a lot: the user is told it was not saved.
    static void closeTellingUnsaved(SI_02 *f) {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("保存されていません。"));
        f->close();
        EXPECT_TRUE(boxes.allAnswered());
    }
    // A new lot entered through the screen: the question about the missing lot answered Yes.
    static void enterNewLot(SI_02 *f, const LotKey &key, const QString &owner) {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, QStringLiteral("のデータは存在しません"));
        goTo(f, key);
        type(f->ImText1[8], owner);
    }

    QStringList m_opened;
    UrlOpener m_previousOpener;
};

} // namespace si_02_test
} // namespace doza
