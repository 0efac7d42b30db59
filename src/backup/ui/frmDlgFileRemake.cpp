#include "backup/ui/frmDlgFileRemake.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "common/Version.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "controls/ListHelpers.h"
#include "controls/WindowPos.h"
#include "grid/ColumnLayout.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/fs/FileAttr.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "shell/WorkFileCatalogue.h"
#include "storage/DbMaintenance.h"
#include "storage/FolderSettings.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("frmDlgFileRemake");
const QString kCrLf = QStringLiteral("\r\n");

struct Kind {
    const char16_t *caption;
    const char16_t *label;
    const char16_t *stampKey;
    const char16_t *kihonSubfolder; // empty: no template copy
};

const Kind kKindTable[frmDlgFileRemake::kKinds] = {
    {u"データフォルダ", u"", u"Data", u""},    {u"固評マスタ", u"\\MST_SI", u"MST_SI", u"MST_SI"},
    {u"マスタ", u"\\MST", u"Mst", u"MST"},     {u"固評文章マスタ", u"\\BUN_SI", u"BUN_SI", u"BUN_SI"},
    {u"文章マスタ", u"\\BUN", u"BUN", u"BUN"}, {u"固評コード", u"\\CODE_SI", u"Code_SI", u"CODE_SI"},
    {u"コード", u"\\CODE", u"Code", u"CODE"},  {u"システム基本データ", u"\\KIHON", u"Kihon", u""},
};

QString Caption(int kind) {
    return QString::fromUtf16(kKindTable[kind].caption);
}

// The configured folder of the master kinds 1 to 6.
QString ConfiguredFolder(int kind) {
    const FolderContext &f = folders();
    switch (kind) {
    case 1:
        return f.gszLotMasterPath;
    case 2:
        return f.gszCaseMasterPath;
    case 3:
        return f.gszLotSentencePath;
    case 4:
        return f.gszCaseSentencePath;
    case 5:
        return f.gszLotCodePath;
    case 6:
        return f.gszUnifiedCodePath;
    default:
        return QString();
    }
}

QString KihonRoot() {
    EnsureKihonTree();
    return AddBackslash(AddBackslash(AppPath()) + QStringLiteral("Kihon"));
}

// The subfolders (symbolic links left out, so that a loop in the tree cannot run forever) and the "*.MDB"
// files of a folder, both by name, taken before any of them is worked on.
struct FolderEntries {
    QStringList subfolders;
    QStringList mdbFiles;
};

FolderEntries ListFolder(const QString &folder) {
    FolderEntries e;
    const QDir dir(ResolvePath(folder));
    e.subfolders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
        if (name.toUpper().endsWith(QStringLiteral(".MDB")))
            e.mdbFiles << name;
    return e;
}

// Renames the file of the folder to its name in upper case; false when it keeps its name.
bool TakeUpperCaseName(const QString &folder, const QString &name) {
    const QString upper = name.toUpper();
    const QString dir = ResolvePath(folder) + QLatin1Char('/');
    return upper != name && !QFileInfo::exists(dir + upper) && QFile::rename(dir + name, dir + upper);
}

bool HoldsUserTable(Database &db) {
    for (const TableDef &t : db.TableDefs())
        if ((t.attributes & dbSystemObject) == 0)
            return true;
    return false;
}

} // namespace

void RegisterfrmDlgFileRemake() {
    RegisterFormFactory(kFormName, [] { return new frmDlgFileRemake; });
}

frmDlgFileRemake::frmDlgFileRemake(QWidget *parent) : QDialog(parent) {
    setObjectName(kFormName);
    setWindowTitle(U("データベースの再作成"));
    m_spread.StartObject(&vaSpread3);
    auto *root = new QVBoxLayout(this);
    auto *warning = new QLabel(U("※この機能は、サポートにて指示があった場合に実行してください。"), this);
    warning->setStyleSheet(QStringLiteral("color: red;"));
    root->addWidget(warning);
    root->addWidget(new QLabel(U("フォルダ内のデータベースファイル（*.MDB)を再作成します。"), this));

    auto *rootLine = new QHBoxLayout;
    rootLine->addWidget(new QLabel(U("ルートパス："), this));
    lblRoot = new QLabel(this);
    lblRoot->setObjectName(QStringLiteral("lblRoot"));
    rootLine->addWidget(lblRoot, 1);
    root->addLayout(rootLine);

    auto *kinds = new QGridLayout;
    for (int i = 0; i < kKinds; ++i) {
        Check1[size_t(i)] = new QCheckBox(Caption(i), this);
        Check1[size_t(i)]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        kinds->addWidget(Check1[size_t(i)], i, 0);
        if (i == 0) {
            Combo1_1 = new QComboBox(this);
            Combo1_1->setObjectName(QStringLiteral("Combo1_1"));
            kinds->addWidget(Combo1_1, i, 1);
        } else {
            kinds->addWidget(new QLabel(QString::fromUtf16(kKindTable[i].label), this), i, 1);
        }
    }
    auto *kindTicks = new QHBoxLayout;
    kindTicks->addStretch(1);
    for (int on : {1, 0}) {
        cmdCheck[size_t(on)] = new QPushButton(on ? U("全ON") : U("全OFF"), this);
        cmdCheck[size_t(on)]->setObjectName(QStringLiteral("cmdCheck_%1").arg(on));
        cmdCheck[size_t(on)]->setAutoDefault(false);
        kindTicks->addWidget(cmdCheck[size_t(on)]);
    }
    kinds->addLayout(kindTicks, kKinds, 0, 1, 2);
    root->addLayout(kinds);

    auto *place = new QHBoxLayout;
    place->addWidget(new QLabel(U("場所："), this));
    imTxt1 = new QLineEdit(this);
    imTxt1->setObjectName(QStringLiteral("imTxt_1"));
    place->addWidget(imTxt1, 1);
    Cmd[2] = new QPushButton(U("参照"), this);
    place->addWidget(Cmd[2]);
    root->addLayout(place);

    auto *listTools = new QHBoxLayout;
    CSCmdBtn1_6 = new QPushButton(U("データベースチェック"), this);
    CSCmdBtn1_6->setObjectName(QStringLiteral("CSCmdBtn1_6"));
    listTools->addWidget(CSCmdBtn1_6);
    CSCmdBtn1_0 = new QPushButton(U("基本から取込"), this);
    CSCmdBtn1_0->setObjectName(QStringLiteral("CSCmdBtn1_0"));
    listTools->addWidget(CSCmdBtn1_0);
    listTools->addStretch(1);
    for (int i = 0; i < 2; ++i) {
        cmdCheck2[size_t(i)] = new QPushButton(i == 0 ? U("全ON") : U("全OFF"), this);
        cmdCheck2[size_t(i)]->setObjectName(QStringLiteral("cmdCheck2_%1").arg(i));
        cmdCheck2[size_t(i)]->setAutoDefault(false);
        listTools->addWidget(cmdCheck2[size_t(i)]);
    }
    root->addLayout(listTools);

    vaSpread3.SetMaxCols(4);
    vaSpread3.SetMaxRows(0);
    const char16_t *headers[] = {u"印", u"内容", u"ファイル名", u"CheckIndex"};
    for (int c = 1; c <= 4; ++c)
        m_spread.CellText(c, 0, QString::fromUtf16(headers[c - 1]));
    m_spread.ColWidth(kColText, 30);
    m_spread.ColWidth(kColPath, 50);
    m_spread.ColWidth(kColKind, 11);
    m_view = new SpreadWidget(this, &vaSpread3);
    m_view->setObjectName(QStringLiteral("vaSpread3"));
    m_view->setMinimumHeight(160);
    root->addWidget(m_view, 1);

    LblMsg = new QLabel(this);
    LblMsg->setObjectName(QStringLiteral("LblMsg"));
    root->addWidget(LblMsg);
    CSMeter1 = new QProgressBar(this);
    CSMeter1->setObjectName(QStringLiteral("CSMeter1"));
    CSMeter1->setRange(0, 1);
    CSMeter1->setValue(0);
    root->addWidget(CSMeter1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    Cmd[0] = new QPushButton(U("MDB再作成 "), this);
    Cmd[1] = new QPushButton(U("キャンセル"), this);
    for (int i = 0; i < 3; ++i) {
        Cmd[size_t(i)]->setObjectName(QStringLiteral("Cmd_%1").arg(i));
        Cmd[size_t(i)]->setAutoDefault(false);
    }
    buttons->addWidget(Cmd[0]);
    buttons->addWidget(Cmd[1]);
    root->addLayout(buttons);

    connect(Combo1_1, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            Check1[0]->setChecked(true);
    });
    connect(cmdCheck[1], &QPushButton::clicked, this, [this] {
        for (int i = 1; i <= 6; ++i)
            Check1[size_t(i)]->setChecked(true);
    });
    connect(cmdCheck[0], &QPushButton::clicked, this, [this] {
        for (int i = 1; i <= 7; ++i)
            Check1[size_t(i)]->setChecked(false);
    });
    connect(cmdCheck2[0], &QPushButton::clicked, this, [this] { Grid_CheckColumn(vaSpread3, 1, kColMark); });
    connect(cmdCheck2[1], &QPushButton::clicked, this, [this] { Grid_CheckColumn(vaSpread3, 2, kColMark); });
    connect(Cmd[0], &QPushButton::clicked, this, &frmDlgFileRemake::Rebuild);
    connect(Cmd[1], &QPushButton::clicked, this, &frmDlgFileRemake::cancel);
    connect(Cmd[2], &QPushButton::clicked, this, &frmDlgFileRemake::browse);
    connect(CSCmdBtn1_6, &QPushButton::clicked, this, &frmDlgFileRemake::DatabaseCheck);
    connect(CSCmdBtn1_0, &QPushButton::clicked, this, &frmDlgFileRemake::FetchFromKihon);

    RestoreFormPosition(this);
    lblRoot->setText(folders().gszRootPath);
    clearErrList();
}

frmDlgFileRemake::~frmDlgFileRemake() {
    m_spread.EndObject();
}

void frmDlgFileRemake::Prepare() {
    FillWorkFileCombo();
    Check1[0]->setChecked(false);
}

int frmDlgFileRemake::Disp() {
    Prepare();
    setModal(true);
    ExecHeld(*this);
    return m_result;
}

void frmDlgFileRemake::FillWorkFileCombo() {
    Combo1_1->clear();
    Combo1_1->addItem(U("（ファイルを選択してください）"), 0);
    Combo1_1->setCurrentIndex(0);
    const QString path = AddBackslash(folders().gszDataPath) + QStringLiteral("SI_FILE.MDB");
    if (!FileExists(path)) {
        MsgBox(U("ファイルが見つかりません。") + kCrLf + U("[") + path + U("]"), vbExclamation);
        return;
    }
    if (const auto choices = CatalogueChoices())
        for (const CatalogueChoice &c : *choices)
            Combo1_1->addItem(c.text, qint32(c.number));
    if (workFile().glFileNo != 0)
        Combo_SelectItemData(Combo1_1, QString::number(workFile().glFileNo));
}

void frmDlgFileRemake::ZpfErrListAdd(long errorNumber, const QString &message, const QString &filePath, int kind) {
    const int row = vaSpread3.MaxRows() + 1;
    vaSpread3.SetMaxRows(row);
    m_spread.SetupCellTypeCheck(kColMark, row, true, QString());
    for (int c = kColText; c <= kColKind; ++c) {
        m_spread.SetupCellTypeEdit(c, row, 0, 0, 0, 1, false);
        m_spread.CellLock(c, row, true);
    }
    vaSpread3.SetText(kColMark, row, QStringLiteral("0"));
    vaSpread3.SetText(kColText, row,
                      errorNumber != 0 ? U("Err(") + QString::number(errorNumber) + U(") ") + message : message);
    vaSpread3.SetText(kColPath, row, filePath);
    vaSpread3.SetText(kColKind, row, QString::number(kind));
}

QString frmDlgFileRemake::KindFolder(int kind) const {
    if (kind == 0) {
        if (Combo1_1->currentIndex() < 0)
            return QString();
        return WorkFolderOfSlot(Combo1_1->currentData().toLongLong());
    }
    if (kind == 7)
        return KihonRoot();
    return ConfiguredFolder(kind);
}

QString frmDlgFileRemake::KihonSourcePath(int kind, const QString &target) {
    if (target.isEmpty() || !FileExists(target))
        return QString();
    if (kind < 1 || kind > 6)
        return QString();
    const QString configured = AddBackslash(ConfiguredFolder(kind));
    // A target outside the configured folder has no template counterpart.
    if (configured.isEmpty() || !target.contains(configured))
        return QString();
    const QString kihon = AddBackslash(KihonRoot() + QString::fromUtf16(kKindTable[kind].kihonSubfolder));
    return QString(target).replace(configured, kihon);
}

bool frmDlgFileRemake::anyKindTicked() const {
    for (const QCheckBox *box : Check1)
        if (box->isChecked())
            return true;
    return false;
}

QString frmDlgFileRemake::usableFolder(int kind) {
    const QString folder = KindFolder(kind);
    imTxt1->setText(folder);
    if (folder.trimmed().isEmpty()) {
        MsgBox(U("フォルダを指定してください。"), vbExclamation);
        return QString();
    }
    if (!FolderExists(folder)) {
        MsgBox(folder + U("が有効ではないか存在しません！"), vbExclamation);
        return QString();
    }
    return folder;
}

void frmDlgFileRemake::showProgress(const QString &text) {
    LblMsg->setText(text);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmDlgFileRemake::stepMeter() {
    CSMeter1->setValue(std::min(CSMeter1->value() + 1, CSMeter1->maximum()));
}

void frmDlgFileRemake::clearErrList() {
    vaSpread3.SetMaxRows(0);
}

void frmDlgFileRemake::DatabaseCheck() {
    if (MsgBox(U("データベースのチェックを行います。") + kCrLf + U("よろしいですか？"),
               vbOKCancel | vbQuestion | vbDefaultButton2) != vbOK)
        return;
    if (!anyKindTicked()) {
        MsgBox(U("対象の種類にチェックをつけてください！"), vbExclamation);
        return;
    }
    clearErrList();
    vaSpread3.SetReDraw(false);
    long total = 0;
    for (int kind = 0; kind < kKinds; ++kind)
        if (Check1[size_t(kind)]->isChecked())
            total += checkKind(kind);
    if (total < 1)
        MsgBox(U("チェックするファイルはありません！"), vbInformation);
    else
        MsgBox(QString::number(total) + U("個のファイルをチェックしました！"), vbInformation);
    vaSpread3.SetReDraw(true);
}

long frmDlgFileRemake::checkKind(int kind) {
    const QString folder = usableFolder(kind);
    if (folder.isEmpty())
        return 0;
    const long files = CountFiles(folder, true, QStringLiteral("*.MDB"));
    if (files == 0)
        return 0;
    CSMeter1->setRange(0, int(files));
    CSMeter1->setValue(0);
    CSMeter1->show();
    showProgress(Caption(kind) + U("[") + folder + U("]をチェックしています..."));
    const long count = checkFolder(kind, folder);
    LblMsg->clear();
    return count;
}

long frmDlgFileRemake::checkFolder(int kind, const QString &folder) {
    long count = 0;
    const FolderEntries entries = ListFolder(folder);
    for (const QString &sub : entries.subfolders)
        count += checkFolder(kind, AddBackslash(folder) + sub);
    for (const QString &name : entries.mdbFiles) {
        stepMeter();
        showProgress(Caption(kind) + U("[") + name.toUpper() + U("]をチェックしています..."));
        const QString path = AddBackslash(folder) + name;
        Database db;
        bool opened = false;
        bool tables = false;
        try {
            opened = DB_Open(db, path);
            tables = opened && HoldsUserTable(db);
        } catch (const DbError &) {
            opened = false; // damaged beyond the opener's retries
        }
        if (!opened)
            ZpfErrListAdd(-1, U("オープンエラー"), path, kind);
        else if (!tables)
            ZpfErrListAdd(-1, U("テーブル作成エラー"), path, kind);
        DB_Close(db);
        ++count;
    }
    return count;
}

void frmDlgFileRemake::Rebuild() {
    if (!anyKindTicked()) {
        MsgBox(U("対象の種類にチェックをつけてください！"), vbExclamation);
        return;
    }
    if (MsgBox(U("印のついたフォルダ内のデータベース(*.mdb)を再作成します。") + kCrLf + U("よろしいですか？"),
               vbOKCancel | vbQuestion | vbDefaultButton2) != vbOK)
        return;
    clearErrList();
    long total = 0;
    for (int kind = 0; kind < kKinds; ++kind)
        if (Check1[size_t(kind)]->isChecked())
            total += rebuildKind(kind);
    if (total < 1)
        MsgBox(U("再作成するファイルはありません！"), vbInformation);
    else
        MsgBox(QString::number(total) + U("個のファイルを再作成しました！"), vbInformation);
    LblMsg->clear();
    m_result = kRebuilt;
}

long frmDlgFileRemake::rebuildKind(int kind) {
    const QString folder = usableFolder(kind);
    if (folder.isEmpty())
        return 0;
    CSMeter1->setRange(0, int(CountFiles(folder, true, QStringLiteral("*.MDB")) + 3));
    CSMeter1->setValue(0);
    CSMeter1->show();
    showProgress(Caption(kind) + U("[") + folder + U("]を再作成しています..."));
    return rebuildFolder(kind, folder, kind == 0);
}

long frmDlgFileRemake::rebuildFolder(int kind, const QString &folder, bool workFolder) {
    long count = 0;
    const FolderEntries entries = ListFolder(folder);
    for (const QString &sub : entries.subfolders)
        count += rebuildFolder(kind, AddBackslash(folder) + sub, workFolder);
    // The stamp says the folder was rebuilt: a folder with a file that failed goes without it.
    bool whole = true;
    for (const QString &name : entries.mdbFiles) {
        stepMeter();
        const QString upper = name.toUpper();
        showProgress(Caption(kind) + U("[") + upper + U("]を再作成しています..."));
        // The file itself is rebuilt, then takes the upper-case name unless another file of the folder has it.
        const long rebuilt = Db_RebuildStructure(folder, name, workFolder ? -1 : 0);
        if (rebuilt != 0) {
            ZpfErrListAdd(rebuilt, U("データベース再作成エラー"), AddBackslash(folder) + name, kind);
            whole = false;
            continue;
        }
        const QString path = AddBackslash(folder) + (TakeUpperCaseName(folder, name) ? upper : name);
        const long repaired = DB_RepairFile(path);
        if (repaired != 0) {
            ZpfErrListAdd(repaired, U("データベース修復と最適化エラー"), path, kind);
            whole = false;
            continue;
        }
        ++count;
    }
    if (!whole)
        return count;
    const ProgramVersionInfo v = ProgramVersion();
    WriteIni(QStringLiteral("ReMake"), QString::fromUtf16(kKindTable[kind].stampKey),
             AddBackslash(folder) + QStringLiteral("QvSystem.ini"), VersionKeyText(v.major, v.minor, v.revision));
    return count;
}

void frmDlgFileRemake::FetchFromKihon() {
    if (MsgBox(U("印をつけたファイルを基本から再取得します。") + kCrLf + U("よろしいですか？"),
               vbOKCancel | vbQuestion | vbDefaultButton2) != vbOK)
        return;
    long count = 0;
    for (int row = 1; row <= vaSpread3.MaxRows(); ++row) {
        if (!IsListRowTicked(vaSpread3, row, kColMark))
            continue;
        const int kind = int(Val(vaSpread3.GetText(kColKind, row)));
        const QString target = vaSpread3.GetText(kColPath, row);
        const QString source = KihonSourcePath(kind, target);
        if (source.isEmpty() || target.isEmpty())
            continue;
        if (ShellCopy(source, target, kShellCopyFlags) != kShellOk)
            continue;
        SetAttr(ResolvePath(target), vbNormal);
        vaSpread3.SetText(kColMark, row, QStringLiteral("0"));
        ++count;
    }
    if (count > 0)
        MsgBox(QString::number(count) + U("個のファイルを取得しました！"), vbInformation);
    else
        MsgBox(U("対象の行に印をつけてください！") + kCrLf +
                   U("基本フォルダに無いデータ・システム基本データは対象外です。"),
               vbExclamation);
}

void frmDlgFileRemake::browse() {
    BrowseIntoBox(this, imTxt1);
}

void frmDlgFileRemake::cancel() {
    m_result = kClosed;
    done(QDialog::Rejected);
}

void frmDlgFileRemake::reject() {
    cancel();
}

void frmDlgFileRemake::closeEvent(QCloseEvent *event) {
    // The close box works as キャンセル; a close of the hidden dialog is its caller unloading it.
    if (isVisible()) {
        event->ignore();
        cancel();
        return;
    }
    QDialog::closeEvent(event);
}

void frmDlgFileRemake::done(int result) {
    if (!m_positionSaved) {
        m_positionSaved = true;
        SaveFormPosition(this);
    }
    QDialog::done(result);
}

} // namespace doza
