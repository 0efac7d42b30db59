/*
 * Shows a menu of buttons, each opening another screen by its name, and does no import or export
 * itself. The buttons, labels and notes are laid out from one table, whose button numbers come
 * back as the cases of the click handler. Disp decides whether button 0 is usable and then shows
 * the window, so it is the entry to call after construction. On closing, a loaded main menu is
 * refreshed before the form is unloaded.
 */
#include "handover/report_text/ui/SI_WizVovov.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/AddressText.h"
#include "common/IgnoringErrors.h"
#include "common/Paths.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/ToolBars.h"
#include "lots/LotKey.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/SettingsLoader.h"
#include "shell/ScreenSwitcher.h"
#include "shell/ui/MainMenu.h"

namespace doza {

const QString SI_WizVovov::kFormName = QStringLiteral("SI_WizVovov");

namespace {

const ToolDef kTools[] = {{"ID_戻る", "戻る"}};

// One row of the hub: a group label (or none), the button of that index (-1: none) and its note.
struct HubRow {
    const char *group;
    int button;
    const char *caption;
    const char *note;
};
// Listed in display order. The button number is both the key in SSCommand1 and the case in
// SSCommand1_Click, so a new button needs a case there. Unused texts are "" and not null, because
// build() looks at their first character.
const HubRow kRows[] = {
    {"■システム設定", 1, "　　　設 定 事 項", ""},
    {"■比準設定", 37, "　　　比準・要因項目　　　　　　　　一括ファイル授受", ""},
    {"■鑑定評価書　標準宅地単位", 49, "　Ｑｖ標準書式　TXT出力", "QvSI_TAKU_xxxx市区町村名yyyymmddhhmm.txt"},
    {"", 50, "　Ｑｖ標準書式　TXT取込", "QvSI_TAKU_xxxx市区町村名yyyymmddhhmm.txt"},
    {"", -1, "", "鑑定評価書の項目のみのＴＸＴファイルです。システムで関連する事例カード、要因項目等は含まれません。"},
    {"■総務省標準書式", -1, "", ""},
    {"■rivuvi様式", 0, "　rivuvi鑑定評価書　TXT取込", "TKH評価員番号_yyyymmddhhnnss.txt"},
    {"■事例マスタ", -1, "", "各事例画面にて、採用事例のファイルを授受してください。"},
    {"■現況図オプション", -1, "", "[宅地調書の図面設定]の画面にて、ファイルを授受してください。"},
    {"", -1, "", "※ システムで必要な設定事項や、事例等の授受も必要になりますので適宜行ってください。"},
};

// With modal set, the caller goes on after the screen has closed; the settings case relies on this
// to reload afterwards.
bool openByName(const QString &screen, const QVariantList &args, bool modal = false) {
    ScreenOpenRequest request{screen, args};
    request.modal = modal;
    return OpenScreen(request);
}

} // namespace

void RegisterSI_WizVovov() {
    // The form is made without a parent, which is what lets Disp place it in the main window's
    // area.
    RegisterFormFactory(SI_WizVovov::kFormName, [] { return new SI_WizVovov; });
}

SI_WizVovov::SI_WizVovov(QWidget *parent) : QWidget(parent) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("鑑定評価書ＴＸＴ授受ナビ"));
    build();
    RegisterLoadedForm(this, kFormName);
}

void SI_WizVovov::build() {
    auto *box = new QVBoxLayout(this);
    SSActiveToolBars1 = new QToolBar(this);
    SSActiveToolBars1->setObjectName(QStringLiteral("SSActiveToolBars1"));
    AddTools(SSActiveToolBars1, this, kTools, [this](const QString &id) { HubToolbarCommand(id); });
    box->addWidget(SSActiveToolBars1);
    auto *grid = new QGridLayout;
    int line = 0;
    for (const HubRow &r : kRows) {
        if (*r.group) {
            auto *group = new QLabel(QString::fromUtf8(r.group), this);
            group->setStyleSheet(QStringLiteral("font-weight: bold;"));
            grid->addWidget(group, line++, 0, 1, 2);
        }
        if (r.button >= 0) {
            auto *b = new QPushButton(QString::fromUtf8(r.caption), this);
            b->setObjectName(QStringLiteral("SSCommand1_%1").arg(r.button));
            b->setAutoDefault(false);
            b->setMinimumWidth(320);
            b->setStyleSheet(QStringLiteral("text-align: left; padding: 4px;"));
            // The click handler keeps its own copy of the number, since r is gone by the time a
            // click arrives.
            const int index = r.button;
            connect(b, &QPushButton::clicked, this, [this, index] { RunGuarded([&] { SSCommand1_Click(index); }); });
            SSCommand1[index] = b;
            grid->addWidget(b, line, 0);
        }
        if (*r.note) {
            auto *note = new QLabel(QString::fromUtf8(r.note), this);
            note->setWordWrap(true);
            // Beside a button the note takes column 1; without one it starts in column 0 and spans
            // both.
            grid->addWidget(note, line, r.button >= 0 ? 1 : 0, 1, r.button >= 0 ? 1 : 2);
        }
        if (r.button >= 0 || *r.note)
            ++line;
    }
    grid->setColumnStretch(1, 1);
    box->addLayout(grid);
    box->addStretch();
}

void SI_WizVovov::Disp() {
    // A failure here must not keep the hub from opening; button 0 then stays disabled.
    ignoringErrors([&] { InitHubButtons(); });
    // Only a form without a parent is added. Once inside the area it has one, so a further Disp
    // just shows and raises it.
    if (MainWindow *main = FindMainWindow(); main && !parentWidget())
        main->mdiArea()->addSubWindow(this);
    FormFrame(this)->show();
    show();
    FormFrame(this)->raise();
}

void SI_WizVovov::InitHubButtons() {
    QPushButton *tokyo = SSCommand1.at(0);
    // Disabled first and enabled only on proof: unreadable title data, a municipality outside the
    // 23 wards or an error all leave it off.
    tokyo->setEnabled(false);
    // A local copy, so looking at the work file here does not change the shared title values.
    TitleInfo title;
    if (ReadTitleInfo(LotWorkFolder(), title) && IsTokyo23Wards(title.prefectureNo, title.gdShikuNo))
        tokyo->setEnabled(true);
}

void SI_WizVovov::SSCommand1_Click(int index) {
    switch (index) {
    case 0:
        // The button state dates from the last InitHubButtons, so the title page's file is looked
        // for again at the click.
        if (FileExists(LotFilePath(QStringLiteral("SI_01.mdb"))))
            openByName(QStringLiteral("SI_OPT_13_INPUT_HYOKA"), {});
        else
            MsgBox(QStringLiteral("[評価書作成]-[表題入力]を登録してください。"), vbOKOnly);
        break;
    case 1:
        openByName(QStringLiteral("SI_SET_1"), {0, 0}, true);
        // Cancelled or not, every later screen sees the settings as stored.
        LoadSettings();
        break;
    case 37:
        // This screen is given the hub's form name, while the export and import screens below are
        // given the hub object itself.
        openByName(QStringLiteral("KAN_HIJUN_FD"), {kFormName});
        break;
    case 49:
        openByName(QStringLiteral("SI_WizVovovExport"), {QVariant::fromValue<QObject *>(this)});
        break;
    case 50:
        openByName(QStringLiteral("SI_WizVovovInport"), {QVariant::fromValue<QObject *>(this)});
        break;
    default:
        break;
    }
}

void SI_WizVovov::HubToolbarCommand(const QString &id) {
    if (id == QStringLiteral("ID_戻る"))
        close();
}

void SI_WizVovov::closeEvent(QCloseEvent *event) {
    // A close event can arrive more than once; the menu is refreshed only the first time, but
    // UnloadClosingForm sees every event.
    if (!m_unloaded) {
        m_unloaded = true;
        // The main menu shows the settings, marks and title data as they are now (a menu already shown only
        // repaints its title when shown again).
        if (QWidget *menu = FindLoadedForm(QStringLiteral("SI_MENU1")))
            ignoringErrors([menu] {
                // Called by name, so a renamed ReDispInfo would not be noticed by the compiler.
                // The direct connection makes it finish before ShowMainMenu runs.
                QMetaObject::invokeMethod(menu, "ReDispInfo", Qt::DirectConnection);
                ShowMainMenu();
            });
    }
    UnloadClosingForm(this, event);
}

} // namespace doza
