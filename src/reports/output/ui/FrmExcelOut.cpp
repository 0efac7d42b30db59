/*
 * Lists the report data of the parent sites in a grid and exports that grid as a CSV file or a
 * workbook. Disp must run first: it fixes the work folder and mode, reads the codes from the site
 * database and creates a scratch database there. A display button then recomputes the sites, loads
 * rows through the scratch database and fills the grid, and the export button writes what the grid
 * holds. Closing stores the check box, deletes the scratch database and shows the owner again.
 */
#include "reports/output/ui/FrmExcelOut.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/ShellOps.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "chain/LotRecalc.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/output/ReportDataFile.h"
#include "reports/output/TaxBureauListing.h"
#include "storage/RegisterDb.h"

namespace doza {

namespace {

// One asker serves every instance of the screen. The function-local static is built at the first
// call, so it can be installed before a screen exists, and it is empty until then.
DataOutputAsker &asker() {
    static DataOutputAsker a;
    return a;
}

const QColor kActiveBack(239, 181, 22);
const QColor kActiveText(48, 2, 3);
const QColor kNormalBack(224, 224, 224);

// Ties the wait cursor to a scope, so that early returns and exceptions restore it too. Qt stacks
// override cursors, so each set needs its own restore.
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

QString iniPath(const ReportDataFolder &f) {
    return f.folder + QStringLiteral("Vovov.ini");
}
QString tempPath(const ReportDataFolder &f) {
    return f.folder + QStringLiteral("TempEXCEL.mdb");
}

} // namespace

DataOutputAsker FrmExcelOut::SetOutputAsker(DataOutputAsker a) {
    // The old asker is moved out before the new one is assigned, so the caller can put it back
    // later.
    DataOutputAsker previous = std::move(asker());
    asker() = std::move(a);
    return previous;
}

FrmExcelOut::FrmExcelOut(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmExcelOut"));
    setWindowTitle(QStringLiteral("CSV出力"));
    auto *layout = new QVBoxLayout(this);

    SSActiveToolBars1 = new QToolBar(this);
    SSActiveToolBars1->setObjectName(QStringLiteral("SSActiveToolBars1"));
    QAction *back = SSActiveToolBars1->addAction(QStringLiteral("戻る"));
    back->setObjectName(QStringLiteral("ID_戻る"));
    connect(back, &QAction::triggered, this, &QWidget::close);
    layout->addWidget(SSActiveToolBars1);

    auto *buttons = new QHBoxLayout;
    const char *captions[] = {"主税局仕様　評価書表示", "CSVへ出力", "鑑定評価書表示"};
    for (int i = 0; i < 3; ++i) {
        SSCommand1[size_t(i)] = new QPushButton(QString::fromUtf8(captions[i]), this);
        SSCommand1[size_t(i)]->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        SSCommand1[size_t(i)]->setAutoFillBackground(true);
        // The index is captured by value; by reference, the handlers would outlive the loop
        // variable they read.
        connect(SSCommand1[size_t(i)], &QPushButton::clicked, this, [this, i] { clickButton(i); });
    }
    // Button 2 stands where button 0 is; the mode shows one of them.
    buttons->addWidget(SSCommand1[0]);
    buttons->addWidget(SSCommand1[2]);
    buttons->addWidget(SSCommand1[1]);
    Check1_0 = new QCheckBox(QStringLiteral("所在を市区町村名＋所在地番で表示する"), this);
    Check1_0->setObjectName(QStringLiteral("Check1_0"));
    buttons->addWidget(Check1_0);
    buttons->addStretch();
    layout->addLayout(buttons);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(Label1);

    vaSpread1 = new GridModel(this);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->SetMaxCols(0);
    vaSpread1->SetMaxRows(0);
    spreadView = new SpreadWidget(this, vaSpread1);
    layout->addWidget(spreadView, 1);
    // No button has the index -1, so both painted buttons start in the normal colours.
    paintButtons(-1);
}

FrmExcelOut::~FrmExcelOut() {
    unload();
}

void FrmExcelOut::Disp(QObject *owner, const QString &folder, int mode) {
    m_owner = owner;
    // The paths are built by plain concatenation, here and in iniPath and tempPath, so the folder
    // must end in a backslash.
    m_folder.folder = AddBackslash(folder);
    m_mode = mode;
    if (!FileExists(m_folder.folder + QStringLiteral("SI_01.mdb"))) {
        MsgBox(QStringLiteral("まだデータが足りません"));
        // With the flag set, the close event and the destructor skip unload, which would otherwise
        // write the INI file and delete a scratch database for a screen that never opened.
        m_unloaded = true; // nothing was prepared
        close();
        deleteLater();
        return;
    }
    // A database error here does not stop the screen from opening; the prefecture code and
    // register name then keep the values they had. An empty main table has the same effect.
    try {
        WithOpenDatabase(m_folder.folder + QStringLiteral("SI_01.mdb"), [this](Database &db) {
            Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
            if (rs.IsEOF())
                return;
            m_folder.prefectureCode = int(Nz_Num(rs.Value(QStringLiteral("県コード№"))));
            // The register carries the municipality code in its file name, three digits wide.
            m_folder.registerName = RegisterDbFileName(long(Nz_Num(rs.Value(QStringLiteral("市区町村コード№")))));
        });
    } catch (const DbError &) {
    }
    // A scratch database left from an earlier run is deleted first, because creating one needs a
    // free file name. Errors are swallowed, and the display methods therefore test m_temp.IsOpen()
    // before they query.
    try {
        ShellDelete(tempPath(m_folder), kShellDeleteFlags);
        Database::CreateDatabase(tempPath(m_folder), DbLocale::Japanese).Close();
        DB_Open(m_temp, tempPath(m_folder));
    } catch (const DbError &) {
    }
    // Mode 1 shows button 2 and hides button 0; other modes do the reverse. Button 1 stays in both
    // and only its caption changes.
    const bool csv = m_mode == 1;
    SSCommand1[0]->setVisible(!csv);
    SSCommand1[2]->setVisible(csv);
    SSCommand1[1]->setText(csv ? QStringLiteral("CSVへ出力") : QStringLiteral("エクセルへ出力"));
    // An empty answer means that nothing is remembered, and the box keeps its state. Otherwise "0"
    // clears it and a nonzero number ticks it.
    const QString remembered = ReadIni(QStringLiteral("FrmExcelOut"), QStringLiteral("Check1(0)"), iniPath(m_folder));
    if (!remembered.isEmpty())
        Check1_0->setChecked(Nz_Num(remembered) != 0);
    // Inside the main window, as the other screens stand, so that no dialog closing over it hides it.
    if (MainWindow *main = FindMainWindow(); main && !parentWidget())
        main->mdiArea()->addSubWindow(this);
    FormFrame(this)->showMaximized();
    show();
}

// Repaints both buttons at each call, so the previous highlight goes away without being
// remembered. An index other than 0 or 1 leaves both normal.
void FrmExcelOut::paintButtons(int clicked) {
    for (int i : {0, 1}) {
        QPalette p = SSCommand1[size_t(i)]->palette();
        p.setColor(QPalette::Button, i == clicked ? kActiveBack : kNormalBack);
        p.setColor(QPalette::ButtonText, i == clicked ? kActiveText : QColor(Qt::black));
        SSCommand1[size_t(i)]->setPalette(p);
    }
}

void FrmExcelOut::clickButton(int index) {
    paintButtons(index);
    switch (index) {
    case 0:
        ShowBureauSpecData();
        break;
    case 2:
        ShowAppraisalReportData();
        break;
    case 1: {
        // The display methods fill the label only after their required files were found, so an
        // empty label means that no listing has been made yet.
        if (Label1->text().isEmpty()) {
            MsgBox(QStringLiteral("内容が表示されていません。"), vbExclamation);
            return;
        }
        // Without an installed asker the default answer has result 2, so nothing is written. A
        // started answer must also carry both a number and a folder.
        const DataOutputAnswer a = asker() ? asker()(this, m_mode) : DataOutputAnswer{};
        if (a.result == 1 && !a.appraiserNo.isEmpty() && !a.folder.isEmpty())
            WriteGridFile(a.appraiserNo, a.folder);
        break;
    }
    default:
        break;
    }
}

void FrmExcelOut::ShowAppraisalReportData() {
    if (!FirstMissingFile(AppraisalRequiredFiles(m_folder), m_folder.folder).isEmpty()) {
        MsgBox(QStringLiteral("必要なデータが入力されていません"), vbOKOnly, QStringLiteral("データ不足"));
        return;
    }
    BusyCursor busy;
    Label1->setText(QStringLiteral("H30様式 評価書"));
    if (!m_temp.IsOpen()) {
        vaSpread1->SetMaxRows(0);
        return;
    }
    // Each site is recomputed first, so that the listing shows the figures its report prints.
    for (const LotKey &key : ParentSiteKeys(m_temp, m_folder)) {
        // The catch sits inside the loop, so a site that fails to recompute does not keep the
        // others from being recomputed and listed.
        try {
            LotRecalcAll(nullptr, key, 0);
        } catch (const DbError &) {
        }
    }
    std::vector<SiteValues> rows;
    SiteValues common;
    AppraisalDataContext ctx;
    LoadAppraisalRows(m_temp, m_folder, rows, common, ctx);
    FillAppraisalGrid(*vaSpread1, rows, common, ctx, Check1_0->isChecked());
}

void FrmExcelOut::ShowBureauSpecData() {
    if (!FirstMissingFile(TaxBureauRequiredFiles(m_folder), m_folder.folder).isEmpty()) {
        MsgBox(QStringLiteral("必要なデータが入力されていません"), vbOKOnly, QStringLiteral("データ不足"));
        return;
    }
    BusyCursor busy;
    Label1->setText(QStringLiteral("評価書"));
    // The old rows go before the database test, so that a listing from an earlier click does not
    // stand under the new heading.
    vaSpread1->SetMaxRows(0);
    if (!m_temp.IsOpen())
        return;
    // Each site is recomputed before the one query, so that the listing shows the figures its report prints.
    for (const LotKey &key : ParentSiteKeys(m_temp, m_folder)) {
        try {
            LotRecalcAll(nullptr, key, 0);
        } catch (const DbError &) {
        }
    }
    std::vector<TaxBureauSite> sites;
    TaxBureauLookups lookups;
    LoadTaxBureauRows(m_temp, m_folder, sites, lookups);
    FillTaxBureauGrid(*vaSpread1, sites, lookups, Check1_0->isChecked());
}

// The screen's mode settles the file name, the table layout and the writer together. Mode 1 gives
// CSV, anything else a workbook. Declining to overwrite ends the method before the grid is read.
void FrmExcelOut::WriteGridFile(const QString &appraiserNo, const QString &folder) {
    const DataFileMode mode = m_mode == 1 ? DataFileMode::Csv : DataFileMode::Workbook;
    const QString file = DataFileName(folder, appraiserNo, mode);
    if (FileExists(file) && MsgBox(QStringLiteral("指定したファイルはすでに存在します。上書きしてよろしいですか？"),
                                   vbOKCancel | vbQuestion, QStringLiteral("上書き確認")) == vbCancel)
        return;
    QString error;
    bool ok = false;
    {
        // The block ends the wait cursor before the message boxes below appear.
        BusyCursor busy;
        const auto table = DataFileTable(*vaSpread1, mode, appraiserNo);
        ok = mode == DataFileMode::Csv ? WriteDataCsv(file, table, &error) : WriteDataWorkbook(file, table, &error);
    }
    if (!ok) {
        MsgBox(QStringLiteral("Error ") + error);
        MsgBox(QStringLiteral("ファイル出力に失敗しました。"), vbCritical);
        return;
    }
    const QString first = mode == DataFileMode::Csv ? QStringLiteral("CSVファイルを出力しました")
                                                    : QStringLiteral("エクセルファイルを出力しました");
    if (MsgBox(first + "\r\n" + "ファイル名は " + file + " です。" + "\r\n\r\n" + "フォルダを開きますか？",
               vbOKCancel | vbInformation) == vbOK)
        ExploreFolder(this, AddBackslash(folder));
}

// Reached from the close event and again from the destructor, which also covers a screen deleted
// without being closed. The flag lets the work run once.
void FrmExcelOut::unload() {
    if (m_unloaded)
        return;
    m_unloaded = true;
    // An empty folder means that Disp was never called, so there is no INI file to write and no
    // scratch database to remove.
    if (m_folder.folder.isEmpty())
        return;
    WriteIni(QStringLiteral("FrmExcelOut"), QStringLiteral("Check1(0)"), iniPath(m_folder),
             Check1_0->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    // The database is closed before its file is deleted, since Windows refuses to delete a file
    // that is held open.
    DB_Close(m_temp);
    ShellDelete(tempPath(m_folder), kShellDeleteFlags);
    // The guarded pointer turns null when the owner is destroyed, and the cast also gives null for
    // an owner that is not a widget; in both cases nothing is shown.
    if (auto *w = qobject_cast<QWidget *>(m_owner.data()))
        w->show();
}

void FrmExcelOut::closeEvent(QCloseEvent *event) {
    unload();
    UnloadClosingForm(this, event);
}

void RegisterFrmExcelOut() {
    // The screen is made without a parent, which is the case in which Disp puts it into the main
    // window.
    RegisterFormFactory(QStringLiteral("FrmExcelOut"), [] { return new FrmExcelOut; });
}

} // namespace doza
