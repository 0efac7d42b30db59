/*
 * Runs the import screen from choosing the source folder to clearing up afterwards. Disp fixes the
 * staging path that the copy, the listing, the lot steps and the whole-set steps all share, so it
 * has to come before them. DISP_DATA fills the lot grid and the case grids from staging; ImportLot
 * then takes one lot per call against those grids, and AfterRun hands the same case grids to the
 * whole-set steps. Unloading saves the typed folder and deletes staging.
 */
#include "handover/apoffice/ui/SI_OPT_5001.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>

#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "handover/apoffice/ApoImportRun.h"
#include "handover/othersystems/ImportLotGrid.h"
#include "lots/LotKey.h"
#include "lots/RegisterStore.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "shell/ScreenSwitcher.h"

namespace doza {

const QString SI_OPT_5001::kFormName = QStringLiteral("SI_OPT_5001");

namespace {

ImportFrameOptions apoOptions() {
    ImportFrameOptions o;
    o.formName = SI_OPT_5001::kFormName;
    o.title = U("APOfficeデータ取込");
    o.notes = {U("(注意) 設定事項の⑦価格の端数処理を行ってから取込開始を行ってください。")};
    o.activateVisitedRow = true;
    o.checkBeforeRows = true;
    return o;
}

} // namespace

SI_OPT_5001::SI_OPT_5001(QWidget *parent) : ImportFrame(apoOptions(), parent) {
    auto *row = new QHBoxLayout;
    Label1 = new QLabel(U("読込元"), SSPanel2);
    Label1->setObjectName(QStringLiteral("Label1"));
    FD_Path = new QLineEdit(SSPanel2);
    FD_Path->setObjectName(QStringLiteral("FD_Path"));
    row->addWidget(Label1);
    row->addWidget(FD_Path, 1);
    notePanel()->addLayout(row);

    // The case grids are searched by the import and never shown.
    SSPanel3 = new QWidget(this);
    SSPanel3->setObjectName(QStringLiteral("SSPanel3"));
    SSPanel3->hide();
    for (int i = 0; i < kApoCaseGridCount; ++i) {
        // Each widget is bound to its grid inside m_cases, the same object that LIST_DATA fills
        // and the import steps receive by pointer.
        vaSpread2[i] = new SpreadWidget(SSPanel3, &m_cases.Grid(ApoCaseGrid(i)));
        vaSpread2[i]->setObjectName(QStringLiteral("vaSpread2_%1").arg(i));
    }
    CSMeter1->setFormat(QStringLiteral("%p%"));
    CSMeter1->setTextVisible(true);
}

void SI_OPT_5001::Disp() {
    m_staging = ApoStagingFolder(LotWorkFolder());
    FD_Path->setText(ReadIni(U("FD"), U("Path"), QString()));
    ImportFrame::Disp();
}

void SI_OPT_5001::status(const QString &text) {
    Text1->setText(text);
    Text1->repaint();
}

void SI_OPT_5001::ChooseSource() {
    // An empty result from the chooser leaves the typed path as it was.
    const QString chosen = BrowseFromTyped(this, FD_Path->text().trimmed());
    if (!chosen.isEmpty())
        FD_Path->setText(chosen);
}

// The answer stays false even when the user picks a folder in the chooser just opened, so the
// action has to be started again with the path filled in.
bool SI_OPT_5001::discFolderGiven() {
    if (!FD_Path->text().trimmed().isEmpty())
        return true;
    MsgBox(U("3.5インチＦＤを指定してください。"), vbExclamation);
    ChooseSource();
    return false;
}

void SI_OPT_5001::DISP_DATA() {
    // The listing runs even when the copy returned early for want of a folder; it then shows
    // whatever staging already holds.
    DATA_COPY();
    LIST_DATA();
}

void SI_OPT_5001::DATA_COPY() {
    lots().SetMaxRows(0);
    if (!discFolderGiven())
        return;
    ApoCopyHooks hooks;
    hooks.status = [this](const QString &text) { status(text); };
    // No disc drive here: each further disc is a folder the user names after the prompt.
    hooks.nextDisc = [this](int n, const QString &previous) -> QString {
        // Any answer but OK gives ApoCopyDiscs an empty folder name for that disc.
        if (MsgBox(QString::number(n) + U("枚目のFDを挿入してください。"), vbOKCancel) != vbOK)
            return QString();
        return BrowseForFolder(this, U("該当のﾌｫﾙﾀﾞを選択して下さい。"), previous, true, false);
    };
    ApoCopyDiscs(FD_Path->text().trimmed(), m_staging, hooks);
}

void SI_OPT_5001::LIST_DATA() {
    ApoListLots(m_staging, lots(), m_cases, [this](const QString &text) { status(text); });
}

bool SI_OPT_5001::CheckBeforeRun() {
    // Clears the number left by an earlier run, so AfterRun passes 0 if no lot was taken this
    // time.
    m_lastShikuNo = 0;
    return discFolderGiven();
}

void SI_OPT_5001::ImportLot(int, const LotKey &key) {
    ApoLotStepContext ctx;
    ctx.staging = m_staging;
    ctx.workFolder = LotWorkFolder();
    ctx.lotGrid = &lots();
    ctx.caseGrids = &m_cases;
    ctx.lot = ApoLotArgs{key.shikuNo, key.lotNo, key.lotNo1, key.lotNo2};
    ctx.status = [this](const QString &text) { status(text); };
    // Set before the import, so a lot that fails counts too. With lots of municipalities 101, 101
    // and 203 in that order, AfterRun passes 203.
    m_lastShikuNo = key.shikuNo;
    const ApoLotOutcome outcome = ApoImportLot(ctx);
    // A lot that was rolled back keeps its tick, so that the user sees which ones to take again; the step has
    // told why.
    if (!outcome.ok)
        leaveOut(QString());
    else if (!(outcome.screenKey == LotKey{}))
        registerEntry().registerKey = outcome.screenKey;
}

void SI_OPT_5001::AfterRun(int) {
    ApoSetStepContext ctx;
    ctx.staging = m_staging;
    ctx.workFolder = LotWorkFolder();
    ctx.caseGrids = &m_cases;
    ctx.shikuNo = m_lastShikuNo;
    ctx.status = [this](const QString &text) { status(text); };
    ApoImportWholeSet(ctx);
    lots().SetActiveCell(1, 1);
    status(U("終了しました。"));
    CSMeter1->setValue(0);
}

void SI_OPT_5001::Unloading() {
    WriteIni(U("FD"), U("Path"), QString(), FD_Path->text());
    // m_staging is empty until Disp has run; the test keeps an empty path from reaching the
    // delete.
    if (!m_staging.isEmpty() && FolderExists(m_staging))
        ShellDelete(m_staging, kShellDeleteFlags);
    // The import left the lot screens on the lots it wrote; they open on their first lot again.
    for (const char *screen : {"SI_03", "SI_04", "SI_05", "SI_06", "SI_07", "SI_08", "SI_09", "SI_10"})
        ResetScreenLotKey(QString::fromLatin1(screen));
}

void RegisterSI_OPT_5001() {
    RegisterFormFactory(SI_OPT_5001::kFormName, [] { return new SI_OPT_5001; });
}

} // namespace doza
