/*
 * Runs one modal dialog with three uses: backing up a set, restoring a set, and migrating data
 * from the previous edition. Prepare picks the panel from the mode text and resolves the set into
 * m_set, m_row and m_baseName. The numbered buttons all go through Command1_Click, which starts
 * the copying, restoring or migrating. That work is done by BackupWorkSet, RestoreWorkSet and
 * RunMigration, which report back to the status line and meter through callbacks. Closing goes
 * through done(), which cleans the folder noted in m_lastFolder, so a run has to set that member
 * before it starts.
 */
#include "backup/sets/ui/KAN_BAKREST.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include "backup/sets/Migration.h"
#include "backup/sets/WorkSetRestore.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "shell/WorkFileCatalogue.h"
#include "storage/MasterRefresh.h"
#include "storage/TemplateTableRefresh.h"
#include "storage/WorkFolderCleanup.h"
#include "storage/WorkFolderUpgrade.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

// One name serves as the key of the form factory, the object name of the dialog and the first
// argument of ReadIni, so changing it affects all three.
const QString kFormName = QStringLiteral("KAN_BAKREST");
const QString kCrLf = QStringLiteral("\r\n");

// A null name leaves the object name unset; rowLine uses that and gives its labels numbered names
// itself.
QLabel *label(QWidget *parent, const char *name, const QString &text = QString()) {
    auto *l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QString::fromUtf8(name));
    return l;
}

QPushButton *button(QWidget *parent, int index, const char *caption) {
    auto *b = new QPushButton(U(caption), parent);
    b->setObjectName(QStringLiteral("Command1_%1").arg(index));
    // In a QDialog a push button is auto-default unless told otherwise, and Enter in a folder box
    // would then click one. With this off, Enter cannot start a backup or a restore by accident.
    b->setAutoDefault(false);
    return b;
}

// The work-file list's grid, when the list is loaded.
GridModel *listGrid() {
    // Looks the list up by object name among the loaded forms, so this dialog needs no pointer to
    // it. Callers must accept null, which is the result when the list is not open.
    for (QWidget *w : LoadedForms())
        if (w && w->objectName() == u"SI_FILE")
            if (auto *spread = w->findChild<SpreadWidget *>(QStringLiteral("vaSpread1")))
                return spread->grid();
    return nullptr;
}

} // namespace

void RegisterKAN_BAKREST() {
    // Every request creates a new dialog. That matters because the flags m_activated and
    // m_unloaded, and the widgets hidden for a mode, are never put back, so one object serves one
    // run.
    RegisterFormFactory(kFormName, [] { return new KAN_BAKREST; });
}

// Builds all three panels at once and leaves them hidden until Prepare shows one. The widgets sit
// in arrays indexed by the number in their object names, and other methods rely on those numbers:
// panel 0 is backup, 1 restore, 2 migration.
KAN_BAKREST::KAN_BAKREST(QWidget *parent) : QDialog(parent) {
    setObjectName(kFormName);
    setWindowTitle(U("ﾊﾞｯｸｱｯﾌﾟと復元"));
    auto *root = new QVBoxLayout(this);
    Label3 = label(this, "Label3");
    QFont big = Label3->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    Label3->setFont(big);
    root->addWidget(Label3);

    // Builds the folder line of the backup (0) or restore (1) panel. The index is captured by
    // value in the click handler because the handler lives on after this lambda has returned.
    const auto folderRow = [this](QWidget *panel, QVBoxLayout *box, int index, const char *after) {
        auto *row = new QHBoxLayout;
        QLineEdit *edit = ImTxtDrive[size_t(index)] = new QLineEdit(panel);
        edit->setObjectName(QStringLiteral("ImTxtDrive_%1").arg(index));
        // Room for the folder of a medium several levels down; a longer one read back or chosen widens the
        // box, a longer one typed scrolls in it.
        edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 48);
        row->addWidget(edit, 1);
        cmdExp[size_t(index)] = new QPushButton(QStringLiteral("..."), panel);
        cmdExp[size_t(index)]->setObjectName(QStringLiteral("cmdExp_%1").arg(index));
        cmdExp[size_t(index)]->setToolTip(U("フォルダ／ドライブの内容を表示します"));
        cmdExp[size_t(index)]->setAutoDefault(false);
        row->addWidget(cmdExp[size_t(index)]);
        row->addWidget(new QLabel(U(after), panel));
        box->addLayout(row);
        box->addWidget(new QLabel(U("変更する場合は『参照』で変更してください。"), panel));
        connect(cmdExp[size_t(index)], &QPushButton::clicked, this, [this, index] { openExplorer(index); });
    };
    // Row label and text label have separate numbers: the panels use the pairs 0/0, 1/2 and 2/4.
    // The text index is therefore twice the row index, which zpfGetName uses to hide both.
    const auto rowLine = [this](QWidget *panel, QVBoxLayout *box, int rowIndex, int textIndex, const char *text) {
        auto *line = new QHBoxLayout;
        lblRow[size_t(rowIndex)] = label(panel, nullptr);
        lblRow[size_t(rowIndex)]->setObjectName(QStringLiteral("lblRow_%1").arg(rowIndex));
        Label2[size_t(textIndex)] = label(panel, nullptr, U(text));
        Label2[size_t(textIndex)]->setObjectName(QStringLiteral("Label2_%1").arg(textIndex));
        line->addWidget(lblRow[size_t(rowIndex)]);
        line->addWidget(Label2[size_t(textIndex)]);
        line->addStretch(1);
        box->addLayout(line);
    };
    // The numbers given here are the case labels of Command1_Click, so a button added to a list
    // also needs a case there.
    const auto buttons = [this](QWidget *panel, QVBoxLayout *box, std::initializer_list<std::pair<int, const char *>> list) {
        auto *line = new QHBoxLayout;
        line->addStretch(1);
        for (const auto &[index, caption] : list) {
            Command1[size_t(index)] = button(panel, index, caption);
            line->addWidget(Command1[size_t(index)]);
            // The index is copied into i because a structured binding cannot be captured directly
            // before C++20.
            connect(Command1[size_t(index)], &QPushButton::clicked, this, [this, i = index] { Command1_Click(i); });
        }
        box->addLayout(line);
    };

    for (int i = 0; i < 3; ++i) {
        SSPanel3[size_t(i)] = new QFrame(this);
        SSPanel3[size_t(i)]->setObjectName(QStringLiteral("SSPanel3_%1").arg(i));
        SSPanel3[size_t(i)]->setFrameShape(QFrame::StyledPanel);
        SSPanel3[size_t(i)]->hide();
        root->addWidget(SSPanel3[size_t(i)]);
    }
    // Backup.
    {
        QWidget *p = SSPanel3[0];
        auto *box = new QVBoxLayout(p);
        SSPanel4_0 = label(p, "SSPanel4_0");
        box->addWidget(SSPanel4_0);
        rowLine(p, box, 0, 0, "行目のデータをバックアップします。");
        folderRow(p, box, 0, "に複写します。");
        Check1[0] = new QCheckBox(U("ファイルの拡張子が画像ファイル(BMP/TIF/JPG/JPEG)の場合はバックアップしない。"), p);
        Check1[0]->setObjectName(QStringLiteral("Check1_0"));
        box->addWidget(Check1[0]);
        lblMsg1 = label(p, "lblMsg1", U("容量の大きいHDやUSBへのバックアップをお勧めします！"));
        lblMsg1->hide();
        box->addWidget(lblMsg1);
        buttons(p, box, {{0, "バックアップ開始"}, {1, "キャンセル"}, {4, "参照"}});
    }
    // Restore.
    {
        QWidget *p = SSPanel3[1];
        auto *box = new QVBoxLayout(p);
        SSPanel5_0 = label(p, "SSPanel5_0");
        box->addWidget(SSPanel5_0);
        rowLine(p, box, 1, 2, "行目にデータを復元します。");
        folderRow(p, box, 1, "にあるﾌｧｲﾙを当ｼｽﾃﾑに復元します。");
        H21VovovPanel = new QFrame(p);
        H21VovovPanel->setObjectName(QStringLiteral("H21VovovPanel"));
        auto *oldBox = new QVBoxLayout(H21VovovPanel);
        CheckOldVovov = new QCheckBox(U("旧ｼｽﾃﾑ(\\QvVovov_2024)で作成したデータを復元する。"), H21VovovPanel);
        CheckOldVovov->setObjectName(QStringLiteral("CheckOldVovov"));
        oldBox->addWidget(CheckOldVovov);
        box->addWidget(H21VovovPanel);
        box->addWidget(new QLabel(U("慎重に行ってください・・・・・"), p));
        buttons(p, box, {{2, "復元開始"}, {3, "キャンセル"}, {5, "参照"}});
        // The clicked signal fires only for a user's action, not for setChecked, so code that sets
        // this box must call showBaseName itself.
        connect(CheckOldVovov, &QCheckBox::clicked, this, [this] { showBaseName(); });
    }
    // Migration from the previous edition.
    {
        QWidget *p = SSPanel3[2];
        auto *box = new QVBoxLayout(p);
        box->addWidget(new QLabel(U("旧固定資産評価支援ｼｽﾃﾑのﾊﾟｽ指定 (\\Vestrel\\QvVovov_2024)"), p));
        ImTxtPath = new QLineEdit(p);
        ImTxtPath->setObjectName(QStringLiteral("ImTxtPath"));
        box->addWidget(ImTxtPath);
        auto *data = new QGroupBox(U("評価書データ"), p);
        auto *dataBox = new QVBoxLayout(data);
        Combo1[1] = new QComboBox(data);
        Combo1[1]->setObjectName(QStringLiteral("Combo1_1"));
        dataBox->addWidget(Combo1[1]);
        KanDataCheck[0] = new QCheckBox(U("評価書データを移行する"), data);
        KanDataCheck[0]->setObjectName(QStringLiteral("KanDataCheck_0"));
        // Only the work data is ticked from the start; the masters below stay unticked, as their
        // caption asks for them to be moved just the first time.
        KanDataCheck[0]->setChecked(true);
        dataBox->addWidget(KanDataCheck[0]);
        box->addWidget(data);
        rowLine(p, box, 2, 4, "行目にデータを移行します。");
        auto *masters = new QGroupBox(U("マスタ関連(移行をしたい場合は最初だけ)"), p);
        auto *masterBox = new QVBoxLayout(masters);
        const char *captions[] = {"事例マスタ固評マスタ", "事例文章固評文章", "固評コード", "テンプレート"};
        for (int i = 0; i < 4; ++i) {
            KanMstCheck[size_t(i)] = new QCheckBox(U(captions[i]), masters);
            KanMstCheck[size_t(i)]->setObjectName(QStringLiteral("KanMstCheck_%1").arg(i));
            masterBox->addWidget(KanMstCheck[size_t(i)]);
        }
        box->addWidget(masters);
        box->addWidget(new QLabel(U("慎重に行ってください・・・・・"), p));
        buttons(p, box, {{6, "移行開始"}, {7, "キャンセル"}, {8, "参照"}});
        // Each edit of the path refills the list of old work files. The mode test keeps a change
        // of this box from reading the old system's folder while the dialog is used for backup or
        // restore.
        connect(ImTxtPath, &QLineEdit::textChanged, this, [this] {
            if (m_mode == u"移行ツール")
                FillOldFileList();
        });
    }

    SSFrame2 = new QGroupBox(this);
    SSFrame2->setObjectName(QStringLiteral("SSFrame2"));
    auto *nameLine = new QHBoxLayout(SSFrame2);
    lblFileName = label(SSFrame2, "lblFileName", U("ﾌｧｲﾙ名"));
    LabelBackName = label(SSFrame2, "LabelBackName");
    nameLine->addWidget(lblFileName);
    nameLine->addWidget(LabelBackName, 1);
    root->addWidget(SSFrame2);
    lblMsg = label(this, "lblMsg");
    lblMsg->setFrameShape(QFrame::Panel);
    lblMsg->setFrameShadow(QFrame::Sunken);
    root->addWidget(lblMsg);
    CSMeter1 = new QProgressBar(this);
    CSMeter1->setObjectName(QStringLiteral("CSMeter1"));
    // A range of 0 to 0 would make QProgressBar show its moving busy display, so the idle meter
    // has a maximum of 1.
    CSMeter1->setRange(0, 1);
    CSMeter1->setValue(0);
    root->addWidget(CSMeter1);
    DisableSpinButtons(this);
}

KAN_BAKREST::~KAN_BAKREST() = default;

// Blocks until the dialog closes. The order matters: Prepare settles which panel is visible and
// the size that the centring works with.
void KAN_BAKREST::Disp(const QString &mode, const QString &fName, int bRestDelete) {
    Prepare(mode, fName, bRestDelete != 0);
    CenterFormOnScreen(this);
    exec();
}

// Sets the dialog up without showing it. The folder boxes are not filled here but at the first
// show event.
void KAN_BAKREST::Prepare(const QString &mode, const QString &fName, bool bRestDelete) {
    // A restore that a crash cut short is finished or rolled back before anything else is looked at.
    RecoverInterruptedRestore();
    m_deleteFirst = bRestDelete;
    m_mode = mode;
    // Any text other than the two compared here selects the restore panel, so the spacing inside
    // the restore mode's text makes no difference.
    const int panel = mode == u"移行ツール" ? 2 : mode == u"バックアップ" ? 0 : 1;
    // m_mode is already set, so a changed path fills the list through textChanged. QLineEdit sends
    // no signal when the text stays the same, for example empty set to empty, which is why
    // FillOldFileList is also called below.
    if (panel == 2)
        ImTxtPath->setText(ReadOldSystemFolder());
    for (int i = 0; i < 3; ++i)
        SSPanel3[size_t(i)]->setVisible(i == panel);
    const char *titles[] = {"バックアップ", "復  元", "移行ツール"};
    const char *captions[] = {"バックアップ", "復元", "移行ツール"};
    Label3->setText(U(titles[panel]));
    setWindowTitle(U(captions[panel]));
    if (panel == 2) {
        LabelBackName->hide();
        lblFileName->hide();
        SSFrame2->hide();
        CSMeter1->hide();
        FillOldFileList();
    }
    // Must come before the row labels are written, because it determines m_row.
    zpfGetName(fName);
    for (QLabel *l : lblRow)
        l->setText(QString::number(m_row));
    lblMsg->clear();
    // Only the value 1, with or without blanks around it, ticks the box; anything else unticks it.
    Check1[0]->setChecked(ReadIni(kFormName, QStringLiteral("Check1(0)")).trimmed() == u"1");
    adjustSize();
}

// Resolves the set and its row. "SI_WizFile" takes the current file number directly, even when the
// list is open with another row active; other names take the active row of the list.
void KAN_BAKREST::zpfGetName(const QString &fName) {
    m_row = fName == u"SI_WizFile" ? int(workFile().glFileNo) : listActiveRow();
    const std::optional<WorkSet> set = FindWorkSet(fName, m_row);
    // An unknown name leaves an empty set. Its empty id gives an empty base name, and
    // Command1_Click then ignores the backup and restore buttons.
    m_set = set.value_or(WorkSet{});
    if (m_set.rowSet)
        workFile().gvBatchMode = 1;
    else {
        // A set without a row has no row number to show, so the row lines of the backup and
        // restore panels go (labels 0 and 2) and the set's name is shown instead.
        for (int i : {0, 1}) {
            lblRow[size_t(i)]->hide();
            Label2[size_t(i * 2)]->hide();
        }
        SSPanel4_0->setText(m_set.shownName);
        SSPanel5_0->setText(m_set.shownName);
    }
    lblMsg1->setVisible(m_set.id == u"ALL");
    showBaseName();
}

// The base name depends on the tick box for the old system, so it is worked out again at every
// click there. RESTOR_START uses the result to find the files.
void KAN_BAKREST::showBaseName() {
    m_baseName = m_set.id.isEmpty() ? QString() : WorkSetBaseName(m_set.suffix, CheckOldVovov->isChecked());
    LabelBackName->setText(m_baseName);
}

int KAN_BAKREST::listActiveRow() const {
    // Without an open list the current work-file number stands in for the active row.
    if (GridModel *grid = listGrid())
        return grid->ActiveRow();
    return int(workFile().glFileNo);
}

void KAN_BAKREST::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // A window can be shown more than once, for example after being minimised. Only the first time
    // loads the stored folder, so that a folder typed since then is kept.
    if (m_activated)
        return;
    m_activated = true;
    const QString drive = DriveTxt_Read();
    for (QLineEdit *box : ImTxtDrive) {
        box->setText(drive);
        fitFolderBox(box);
    }
}

// Every way of closing a visible dialog ends here, since QDialog's close() calls reject(), which
// calls done(). The flag keeps the clean-up to one pass.
void KAN_BAKREST::done(int result) {
    if (!m_unloaded) {
        m_unloaded = true;
        // With no backup or restore started, m_lastFolder is still empty and the current work
        // folder is cleaned instead.
        CleanWorkFolder(m_lastFolder.isEmpty() ? WorkFolderPath() : m_lastFolder, true);
        WriteOldSystemFolder(ImTxtPath->text());
        if (m_set.id == u"SI_FILE")
            workFile().gvBatchMode = 0;
    }
    QDialog::done(result);
}

// The callbacks hold a pointer to this dialog, so the returned object must not be used after the
// dialog is destroyed.
WorkSetProgress KAN_BAKREST::progress() {
    WorkSetProgress p;
    // The event loop is run so that the text is painted during a long copy. User input is held
    // back meanwhile; otherwise a click could start a second run or close the dialog in the middle
    // of the first.
    p.status = [this](const QString &text) {
        lblMsg->setText(text);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    p.meter = [this](int value, int maximum) {
        // A negative maximum means "keep the present range". A maximum of 0 becomes 1, which
        // avoids the busy display.
        if (maximum >= 0)
            CSMeter1->setRange(0, std::max(1, maximum));
        // QProgressBar ignores a value outside its range, so a value that is too high is cut: 7
        // with a maximum of 5 fills the bar instead of leaving it where it was.
        CSMeter1->setValue(std::min(value, CSMeter1->maximum()));
    };
    // Qt stacks override cursors. Switching on adds one, while switching off removes them all, so
    // two calls with true are undone by a single false.
    p.wait = [](bool on) {
        if (on)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            while (QApplication::overrideCursor())
                QApplication::restoreOverrideCursor();
    };
    return p;
}

void KAN_BAKREST::Command1_Click(int index) {
    switch (index) {
    case 0:
        if (m_set.id == u"ALL")
            COPY_START_ALL();
        else if (!m_set.id.isEmpty())
            COPY_START();
        break;
    case 2:
        if (!m_set.id.isEmpty())
            RestoreButton();
        break;
    case 1:
    case 3:
    case 7:
        close();
        break;
    case 4:
    case 5:
        // The null target is allowed because browse does not use it when both folder boxes are to
        // be set.
        browse(nullptr, true);
        break;
    case 6:
        IKOU_START();
        break;
    case 8:
        browse(ImTxtPath, false);
        break;
    default:
        break;
    }
}

void KAN_BAKREST::browse(QLineEdit *into, bool both) {
    QLineEdit *from = both ? ImTxtDrive[0] : into;
    const QString chosen = BrowseFromTyped(this, from->text());
    // An empty answer leaves the boxes as they are.
    if (chosen.isEmpty())
        return;
    if (both) {
        for (QLineEdit *box : ImTxtDrive) {
            box->setText(chosen);
            fitFolderBox(box);
        }
    } else {
        into->setText(chosen);
    }
}

// Only ever widens the box. Example: with a box minimum of 400, a dialog hint of 700 and a screen
// 1280 wide, 300 lies beside the box and 1280 - 32 - 300 = 948 remains. A text that wants 1200
// gets 948 and scrolls; one that wants 600 gets 600.
void KAN_BAKREST::fitFolderBox(QLineEdit *box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    const int text = box->fontMetrics().horizontalAdvance(box->text());
    const int wanted = box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(text + 8, 0), box).width();
    if (wanted <= box->minimumWidth())
        return;
    // What the dialog holds beside the box and the window frame take the rest of the screen's width.
    const QScreen *screen = this->screen();
    // Has to be measured before the minimum width changes, because the size hint includes the
    // box's old minimum.
    const int besides = sizeHint().width() - box->minimumWidth();
    const int room = screen ? screen->availableGeometry().width() - 32 - besides : wanted;
    const int width = std::min(wanted, room);
    if (width <= box->minimumWidth())
        return;
    box->setMinimumWidth(width);
    if (!isVisible())
        return;
    // The panel and the dialog take the new width now, not at the next pass of the event loop.
    for (QWidget *w = box->parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (w->layout())
            w->layout()->activate();
    // The layouts were activated from the panel outwards, so the hint now contains the new width.
    // expandedTo keeps a dialog the user has made larger from shrinking.
    resize(size().expandedTo(sizeHint()));
    // The wider dialog stays on the screen.
    if (screen && !screen->availableGeometry().contains(frameGeometry()))
        CenterFormOnScreen(this);
}

void KAN_BAKREST::openExplorer(int index) {
    // The button does nothing when no such form is registered.
    if (HasFormFactory(QStringLiteral("KAN_EXP")))
        DispFormByName(QStringLiteral("KAN_EXP"), {ImTxtDrive[size_t(index)]->text()});
}

void KAN_BAKREST::COPY_START() {
    // Set before the copy starts, so that closing cleans this folder even if the backup does not
    // finish.
    m_lastFolder = m_set.folder;
    WorkSetBackupJob job{m_set.folder, m_baseName, ImTxtDrive[0]->text(), Check1[0]->isChecked(), false};
    QString output;
    const WorkSetBackupResult r = BackupWorkSet(job, progress(), &output);
    // On any other result the dialog stays open, and the user can change the folder and try again.
    if (r == WorkSetBackupResult::Done) {
        MsgBox(U("バックアップしました。") + kCrLf + kCrLf + output, vbInformation);
        close();
    }
}

// Backs up each master set in turn under its current base name. The empty folder is refused once
// up front, before any set is started.
void KAN_BAKREST::COPY_START_ALL() {
    if (ImTxtDrive[0]->text().isEmpty()) {
        MsgBox(U("『参照』ﾎﾞﾀﾝを押してﾊﾞｯｸｱｯﾌﾟ先を指定してください。"));
        return;
    }
    bool failed = false;
    for (const QString &id : AllMasterSetIds()) {
        const WorkSet set = FindWorkSet(id, 0).value_or(WorkSet{});
        m_lastFolder = set.folder;
        WorkSetBackupJob job{set.folder, WorkSetBaseName(set.suffix, false), ImTxtDrive[0]->text(),
                             Check1[0]->isChecked(), true};
        // The call stands to the left of ||, so it runs for every set. The other way round,
        // short-circuiting would skip all the sets after the first failure.
        failed = BackupWorkSet(job, progress()) == WorkSetBackupResult::Failed || failed;
    }
    // A set that failed has said so; the run is not then reported as done.
    if (failed) {
        lblMsg->clear();
        return;
    }
    MsgBox(U("バックアップしました。"), vbInformation);
    lblMsg->clear();
    close();
}

// The restore may close the dialog, yet the steps after it still read m_set, m_baseName and the
// tick box. Closing only ends the modal loop; the object must exist until this method returns.
void KAN_BAKREST::RestoreButton() {
    if (m_set.id == u"ALL") {
        RESTOR_START_ALL();
    } else {
        RESTOR_START();
        ResetOpt13InputMsg();
    }
    if (m_set.id == u"ALL" && CheckOldVovov->isChecked()) {
        UpgradeMst004Fields();
        UpgradeSicd4Fields();
    }
    FixCoverageWordInFolder(JireiDB_Folder(), 0);
    // The name compared is the one the restore last used. RESTOR_START_SINGLE overwrites
    // m_baseName, so after "ALL" it belongs to the last set of the run.
    if (m_baseName == u"Qv_Vovov_2024_CODESI_Bk" || m_baseName == u"Qv_Vovov_2024_CODE_Bk")
        ReinstallCodeMasterTemplates();
    RefreshMstFromKihon(nullptr);
    RefreshSimtFromKihon(nullptr);
    Upgrade_BunTable();
    Upgrade_BunMainTable();
}

// The folder is stored only after both checks pass, so a mistyped one does not replace the stored
// one.
QString KAN_BAKREST::checkedSource() {
    const QString source = ImTxtDrive[1]->text();
    if (source.isEmpty()) {
        MsgBox(U("『参照』ﾎﾞﾀﾝを押して復元元を指定してください。"));
        return QString();
    }
    if (!FolderExists(source)) {
        MsgBox(U("指定先にはファイルが存在しません。『参照』ﾎﾞﾀﾝを押して復元元を指定してください。"));
        return QString();
    }
    DriveTxt_Write(source);
    return source;
}

void KAN_BAKREST::RESTOR_START() {
    const QString source = checkedSource();
    if (source.isEmpty())
        return;
    m_lastFolder = m_set.folder;
    // The final false marks a set restored by itself, so a missing list file is reported to the
    // user rather than skipped.
    WorkSetRestoreJob job{m_set.folder, m_baseName, source, m_deleteFirst, CheckOldVovov->isChecked(), false};
    QString output;
    const WorkSetRestoreResult r = RestoreWorkSet(job, progress(), &output);
    // Nothing in the set folder has changed on this path, so the catalogue is left alone and the
    // dialog stays open for another try.
    if (r != WorkSetRestoreResult::Restored)
        return;
    // Only a work folder has a catalogue row. It is registered after the restore because File_Put
    // reads the title page that has just been put in place.
    if (m_set.rowSet)
        registerRow(m_row);
    DB_ApplyPolicyFolder(m_set.folder);
    lblMsg->clear();
    CSMeter1->setValue(CSMeter1->maximum());
    MsgBox(U("復元終了しました！") + QStringLiteral("\r\r") + output, vbInformation);
    close();
}

void KAN_BAKREST::RESTOR_START_ALL() {
    const QString source = checkedSource();
    if (source.isEmpty())
        return;
    bool any = false;
    // As in COPY_START_ALL, the call comes first so that every set is tried. If the first has no
    // files and the second is restored, the result is still true.
    for (const QString &id : AllMasterSetIds())
        any = RESTOR_START_SINGLE(id) || any;
    CSMeter1->setValue(CSMeter1->maximum());
    if (any) {
        MsgBox(U("復元しました！"), vbInformation);
        close();
    } else {
        MsgBox(U("バックアップファイルが存在しませんでした！"), vbInformation);
    }
}

// Restores one member of "ALL" and tells whether files were put in place. False covers a set with
// no backup as well as a cancelled or failed one. m_set is left untouched, since RestoreButton
// tests its id afterwards.
bool KAN_BAKREST::RESTOR_START_SINGLE(const QString &id) {
    const WorkSet set = FindWorkSet(id, 0).value_or(WorkSet{});
    m_lastFolder = set.folder;
    m_baseName = WorkSetBaseName(set.suffix, CheckOldVovov->isChecked());
    WorkSetRestoreJob job{set.folder, m_baseName, ImTxtDrive[1]->text(), m_deleteFirst, CheckOldVovov->isChecked(),
                          true};
    const WorkSetProgress p = progress();
    p.setWait(true);
    const WorkSetRestoreResult r = RestoreWorkSet(job, p);
    p.setMeter(0);
    // Clears the whole cursor stack, including anything the restore itself may have added, before
    // the next set or a message box.
    p.setWait(false);
    return r == WorkSetRestoreResult::Restored;
}

// The catalogue is written first and then read back, so the grid shows what was stored. With no
// list open, only the catalogue is updated.
void KAN_BAKREST::registerRow(int row) {
    File_Put(row);
    GridModel *grid = listGrid();
    if (!grid || row < 1)
        return;
    const CatalogueRows rows = LoadCatalogue();
    // The row number is used directly as the index: with 11 entries, rows 1 to 10 are accepted and
    // 11 is refused.
    if (row >= int(rows.size()))
        return;
    for (int col = 1; col <= 5; ++col)
        grid->SetText(col, row, rows[size_t(row)].columnText(col));
}

void KAN_BAKREST::FillOldFileList() {
    Combo1[1]->clear();
    // Each entry carries its old row number as item data, so the choice does not depend on its
    // position in the box.
    for (const OldWorkFileEntry &e : ListOldWorkFiles(ImTxtPath->text()))
        Combo1[1]->addItem(e.text, e.rowNo);
    Combo1[1]->setCurrentIndex(0);
}

// Gathers the choices and hands them to RunMigration. The dialog is not closed afterwards, so
// another old file can be chosen.
void KAN_BAKREST::IKOU_START() {
    MigrationChoices choices;
    choices.workFile = KanDataCheck[0]->isChecked();
    // With an empty list there is no current data, and toInt gives 0.
    choices.oldRow = Combo1[1]->currentData().toInt();
    choices.masters = KanMstCheck[0]->isChecked();
    choices.sentences = KanMstCheck[1]->isChecked();
    choices.codes = KanMstCheck[2]->isChecked();
    choices.templates = KanMstCheck[3]->isChecked();
    MigrationHost host;
    host.targetRow = m_row;
    host.status = [this](const QString &text) {
        lblMsg->setText(text);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    // zpfConvert: the backup panel is always hidden here and the set is the work file's.
    host.registerRow = [this](int row) {
        // The catalogue and the list are touched only if the dialog was opened for a set that has
        // a row.
        if (m_set.rowSet)
            registerRow(row);
    };
    host.reinstallCodeMasterTemplates = [] { ReinstallCodeMasterTemplates(); };
    RunMigration(ImTxtPath->text(), choices, host);
}

} // namespace doza
