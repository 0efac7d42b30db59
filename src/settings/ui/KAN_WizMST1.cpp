#include "settings/ui/KAN_WizMST1.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/CaseCodeMasters.h"
#include "settings/DefaultInfo.h"
#include "settings/discimport/DiscArchives.h"
#include "settings/discimport/DiscCodeReaders.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("KAN_WizMST1");
const QString kCaption = QStringLiteral("ＣＤ取込ウィザード");
const QString kCrLf = QStringLiteral("\r\n");
constexpr int kSteps = 3;
constexpr double kDefaultPref = 40;

// The kind boxes in the order of the run: index, caption, master kind, whether the standard-site code master
// is written instead of the case master.
struct KindBox {
    int index;
    const char16_t *caption;
    int kind;
    bool lotCode;
};
constexpr KindBox kBoxes[] = {
    {0, u"市区町村コード", kDiscMunicipalities, false}, {1, u"評価員コード", kDiscAppraisers, false},
    {2, u"公示分科会コード", kDiscSections, false},     {5, u"固評市区町村コード", kDiscMunicipalities, true},
    {6, u"固評評価員コード", kDiscAppraisers, true},
};

const KindBox *boxOf(int index) {
    for (const KindBox &b : kBoxes)
        if (b.index == index)
            return &b;
    return nullptr;
}

const char16_t *const kGuide[] = {
    u"国土交通省から配布される点検支援システムのＣＤが必要です。",
    u"そのＣＤの中に、￥DATA というフォルダが存在します。",
    u"\\DATAフォルダの中には、全国のフォルダが作成されています。",
    u"\\DATA\\DataXX　（ＸＸは県コードです。）",
    u"該当する県のフォルダ（\\DATA\\DataXX）を一度ＦＤに複写してください。",
    u"",
    u"※H22形式以前は、",
    u"\\DATA\\DataXXに入っているデータは、【暗号化】されているので、",
    u"直接取り込みは行えません。（拡張子は、ｃｐ３になっています。）",
    u"【複合化】を行ってください。（複合化の方法は、国土交通省のマニュアルを参照）",
    u"複合化完了後、拡張子は、ｌｚｈになります。",
    u"なお、複合化したＦＤは保管することをお勧め致します。",
};

QString prefectureMaster() {
    return CaseMasterPath(2, 0);
}

// The name of a prefecture by its 行番号 in the case prefecture master; empty when missing or blank.
QString prefectureName(double row) {
    QString name;
    WithOpenDatabase(prefectureMaster(), [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("マスタ"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        rs.Seek(QStringLiteral("="), row);
        if (!rs.NoMatch())
            name = Trim(Nz_Str(rs.Value(QStringLiteral("内容"))));
        rs.Close();
    });
    return name;
}

} // namespace

void RegisterKAN_WizMST1() {
    RegisterFormFactory(kFormName, [] { return new KAN_WizMST1; });
}

KAN_WizMST1::KAN_WizMST1(QWidget *parent) : QDialog(parent) {
    setObjectName(kFormName);
    auto *root = new QVBoxLayout(this);
    auto *title = new QLabel(kCaption);
    title->setObjectName(QStringLiteral("lblTitle"));
    root->addWidget(title);

    const char16_t *headings[kSteps] = {u"STEP 1 対象データの種類を選択します。", u"STEP 2 読込元の場所を指定します。",
                                        u"STEP 3 準備完了！"};
    std::array<QVBoxLayout *, kSteps> pane{};
    for (int i = 0; i < kSteps; ++i) {
        PanWiz[i] = new QWidget;
        PanWiz[i]->setObjectName(QStringLiteral("PanWiz_%1").arg(i));
        pane[i] = new QVBoxLayout(PanWiz[i]);
        pane[i]->addWidget(new QLabel(QString::fromUtf16(headings[i])));
        root->addWidget(PanWiz[i], 1);
        PanWiz[i]->hide();
    }

    // Step 1: format and password, prefecture, kinds, instructions.
    auto *format = new QGroupBox(QStringLiteral("形式"));
    auto *formatGrid = new QGridLayout(format);
    Option1 = {new QRadioButton(QStringLiteral("H23形式(Zip)")), new QRadioButton(QStringLiteral("H22形式(cp3)"))};
    for (int i = 0; i < 2; ++i) {
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        formatGrid->addWidget(Option1[i], 0, i);
    }
    Option1[0]->setChecked(true);
    imTextPass = new QLineEdit;
    imTextPass->setObjectName(QStringLiteral("imTextPass"));
    imTextPass->setEchoMode(QLineEdit::Password);
    formatGrid->addWidget(new QLabel(QStringLiteral("パスワード")), 1, 0);
    formatGrid->addWidget(imTextPass, 1, 1);
    auto *passNote = new QLabel(QStringLiteral("※パスワードが不明な場合は、取り込めません。"
                                               "各ｺｰﾄﾞ画面にて手入力をしてください。"));
    passNote->setWordWrap(true);
    formatGrid->addWidget(passNote, 2, 0, 1, 2);
    pane[0]->addWidget(format);

    auto *pref = new QHBoxLayout;
    ImNumber1_0 = new QLineEdit;
    ImNumber1_0->setObjectName(QStringLiteral("ImNumber1_0"));
    ImNumber1_0->setMaximumWidth(TwipsToPixels(900));
    ImText1_0 = new QLineEdit;
    ImText1_0->setObjectName(QStringLiteral("ImText1_0"));
    pref->addWidget(new QLabel(QStringLiteral("県コード")));
    pref->addWidget(ImNumber1_0);
    pref->addWidget(ImText1_0, 1);
    pane[0]->addLayout(pref);

    auto *kinds = new QGroupBox(QStringLiteral("種類"));
    auto *kindGrid = new QGridLayout(kinds);
    int cell = 0;
    for (const KindBox &b : kBoxes) {
        Check1[b.index] = new QCheckBox(QString::fromUtf16(b.caption));
        Check1[b.index]->setObjectName(QStringLiteral("Check1_%1").arg(b.index));
        Check1[b.index]->installEventFilter(this);
        kindGrid->addWidget(Check1[b.index], cell / 3, cell % 3);
        ++cell;
    }
    pane[0]->addWidget(kinds);
    lblGuide = new QLabel;
    lblGuide->setObjectName(QStringLiteral("lblGuide"));
    lblGuide->setWordWrap(true);
    pane[0]->addWidget(lblGuide, 1);

    // The prefecture pick list floats over the step.
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->hide();
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });

    // Step 2: the source folder.
    auto *source = new QGroupBox(QStringLiteral("ﾃﾞｰﾀ取得元"));
    auto *sourceGrid = new QGridLayout(source);
    ImTxtPath = new QLineEdit;
    ImTxtPath->setObjectName(QStringLiteral("ImTxtPath"));
    CsCmdRefer = new QPushButton(QStringLiteral("参照(&R)"));
    CsCmdRefer->setObjectName(QStringLiteral("CsCmdRefer"));
    CsCmdRefer->setAutoDefault(false);
    sourceGrid->addWidget(ImTxtPath, 0, 0);
    sourceGrid->addWidget(CsCmdRefer, 0, 1);
    sourceGrid->addWidget(new QLabel(QStringLiteral("※複合化済みの、【\\DATA\\DataXX】のﾌｫﾙﾀﾞを指定してください。")), 1,
                          0, 1, 2);
    pane[1]->addWidget(source);
    Label1_0 = new QLabel(QStringLiteral("読込ファイル名："));
    Label1_0->setObjectName(QStringLiteral("Label1_0"));
    pane[1]->addWidget(Label1_0);
    pane[1]->addStretch();

    // Step 3: start and stop.
    auto *ready = new QLabel(QStringLiteral("情報の収集が完了しました。『開始』ﾎﾞﾀﾝを押すと処理を開始します。"));
    ready->setWordWrap(true);
    pane[2]->addWidget(ready);
    CmdOK = new QPushButton(QStringLiteral("開始(&G)"));
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    cmdBreak = new QPushButton(QStringLiteral("中止(&X)"));
    cmdBreak->setObjectName(QStringLiteral("cmdBreak"));
    cmdBreak->hide();
    for (QPushButton *b : {CmdOK, cmdBreak}) {
        b->setAutoDefault(false);
        pane[2]->addWidget(b, 0, Qt::AlignHCenter);
    }
    pane[2]->addStretch();

    PanCtl = new QWidget;
    PanCtl->setObjectName(QStringLiteral("PanCtl"));
    auto *bar = new QHBoxLayout(PanCtl);
    ImText2_1 = new QLineEdit;
    ImText2_1->setObjectName(QStringLiteral("ImText2_1"));
    ImText2_1->setReadOnly(true);
    CmdCancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"));
    CmdBack = new QPushButton(QStringLiteral("< 戻る(&B)..."));
    CmdNext = new QPushButton(QStringLiteral("次へ(&N) >..."));
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    CmdBack->setObjectName(QStringLiteral("CmdBack"));
    CmdNext->setObjectName(QStringLiteral("CmdNext"));
    bar->addWidget(ImText2_1, 1);
    for (QPushButton *b : {CmdCancel, CmdBack, CmdNext}) {
        b->setAutoDefault(false);
        bar->addWidget(b);
    }
    root->addWidget(PanCtl);

    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
    connect(cmdBreak, &QPushButton::clicked, this, [this] { m_stop = true; });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { close(); });
    connect(CmdNext, &QPushButton::clicked, this, [this] {
        if (m_step < kSteps - 1)
            Wiz_Step(m_step + 1);
    });
    connect(CmdBack, &QPushButton::clicked, this, [this] {
        if (m_step > 0)
            Wiz_Step(m_step - 1);
    });
    connect(CsCmdRefer, &QPushButton::clicked, this, [this] { CsCmdRefer_Click(); });
    for (QWidget *w :
         {static_cast<QWidget *>(ImNumber1_0), static_cast<QWidget *>(ImText1_0), static_cast<QWidget *>(ImTxtPath)})
        w->installEventFilter(this);
}

void KAN_WizMST1::Wiz_Init() {
    resize(TwipsToPixels(9145), TwipsToPixels(8160));
    QString guide;
    for (const char16_t *line : kGuide)
        guide += QString::fromUtf16(line) + kCrLf;
    lblGuide->setText(guide);
}

void KAN_WizMST1::Open(double prefCode, int kind) {
    m_prefArg = prefCode;
    m_prefFilled = false;
    m_closed = false;
    Wiz_Init();
    const bool one = IsDiscKind(kind);
    for (const KindBox &b : kBoxes)
        Check1[b.index]->setChecked(one ? (!b.lotCode && b.kind == kind) : true);
    m_step = 0;
    for (QWidget *p : PanWiz)
        p->hide();
    Wiz_Step(0);
    ImTxtPath->setText(ReadIni(kFormName, QStringLiteral("Path")));
    CenterFormOnScreen(this);
}

void KAN_WizMST1::Disp(double prefCode, int kind) {
    Open(prefCode, kind);
    exec();
}

void KAN_WizMST1::fillPrefecture() {
    if (m_prefArg != 0) {
        ImNumber1_0->setText(CStr(m_prefArg));
        ImText1_0->setText(prefectureName(m_prefArg));
        return;
    }
    const DefaultInfoContext &info = defaultInfo();
    const bool set = info.gaSetteiPrefCode[0] != 0;
    ImNumber1_0->setText(CStr(set ? info.gaSetteiPrefCode[0] : kDefaultPref));
    ImText1_0->setText(set ? info.gszSetteiPrefName : QStringLiteral("福岡県"));
}

void KAN_WizMST1::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!m_prefFilled) {
        m_prefFilled = true;
        fillPrefecture();
    }
}

void KAN_WizMST1::Wiz_Step(int step) {
    if (step < 0 || step >= kSteps)
        return;
    List1->hide();
    setWindowTitle(kCaption + QStringLiteral("　 Step ") + QString::number(step + 1) + QStringLiteral("/") +
                   QString::number(kSteps));
    PanWiz[m_step]->hide();
    m_step = step;
    PanWiz[step]->show();
    CmdBack->setEnabled(step != 0);
    CmdNext->setEnabled(step != kSteps - 1);
}

double KAN_WizMST1::PrefCode() const {
    return Val(ImNumber1_0->text());
}

bool KAN_WizMST1::Wiz_Check(int step) {
    if (step == 0) {
        if (PrefCode() == 0) {
            MsgBox(QStringLiteral("県コードが選択されていません。"), vbExclamation);
            return false;
        }
        bool any = false;
        for (const KindBox &b : kBoxes)
            any = any || Check1[b.index]->isChecked();
        if (!any) {
            MsgBox(QStringLiteral("種類が選択されていません。"), vbExclamation);
            return false;
        }
    } else if (step == 1) {
        if (ImTxtPath->text().isEmpty() || FileExists(ImTxtPath->text())) {
            MsgBox(QStringLiteral("読み込み元のファイルが指定されていません。"), vbExclamation);
            return false;
        }
    }
    return true;
}

void KAN_WizMST1::CmdOK_Click() {
    for (int step = 0; step < kSteps; ++step) {
        if (!Wiz_Check(step)) {
            Wiz_Step(step);
            return;
        }
    }
    m_stop = false;
    m_stopped = false;
    CmdOK->hide();
    cmdBreak->show();
    PanCtl->setEnabled(false);
    cnv_main();
    CmdOK->show();
    cmdBreak->hide();
    PanCtl->setEnabled(true);
    MsgBox(m_stopped ? QStringLiteral("処理を中止しました。") : QStringLiteral("完了しました。"), vbInformation);
}

bool KAN_WizMST1::Wiz_BreakCheck() {
    QApplication::processEvents();
    if (!m_stop)
        return false;
    if (MsgBox(QStringLiteral("処理を中止します。よろしいですか？"), vbYesNo | vbQuestion) == vbYes) {
        m_stopped = true;
        return true;
    }
    m_stop = false;
    return false;
}

void KAN_WizMST1::cnv_main() {
    if (ImTxtPath->text().isEmpty()) {
        MsgBox(QStringLiteral("『参照』ﾎﾞﾀﾝを押下してﾃﾞｰﾀが入っている場所を指定してください。"));
        return;
    }
    if (MsgBox(QStringLiteral("読込を開始します。よろしいですか？"), vbOKCancel | vbQuestion) != vbOK)
        return;
    ImText2_1->setText(QStringLiteral("読込を開始します。"));
    for (const KindBox &b : kBoxes) {
        if (!Check1[b.index]->isChecked())
            continue;
        if (Wiz_BreakCheck())
            return;
        runKind(b.index);
    }
    ImText2_1->setText(QStringLiteral("終了しました！"));
}

bool KAN_WizMST1::runKind(int index) {
    const KindBox *b = boxOf(index);
    DiscImportRequest request;
    request.kind = b->kind;
    request.folder = ImTxtPath->text();
    request.zip = Option1[0]->isChecked();
    request.password = imTextPass->text();
    request.prefCode = PrefCode();
    request.prefName = ImText1_0->text();
    request.bulk = true;
    request.wizard = true;
    Label1_0->setText(QStringLiteral("読込ファイル名：[") + DiscArchiveName(b->kind, request.zip) +
                      QStringLiteral("]"));
    CodeGridRows rows;
    if (RunDiscImport(request, rows) != DiscImportOutcome::Filled)
        return false;
    try {
        saveKind(index, rows);
    } catch (const DbError &e) {
        MsgBox(e.description);
        return false;
    }
    return true;
}

void KAN_WizMST1::saveKind(int index, const CodeGridRows &read) {
    const KindBox *b = boxOf(index);
    // The wizard's grid of the master, filled from row 1; a disc file longer than the grid makes it longer.
    CaseMasterGrid grid = kan_mst1_sp_init(b->kind, int(PrefCode()));
    for (int r = 0; r < read.size(); ++r) {
        if (r < grid.rows.size())
            grid.rows[r] = read[r];
        else
            grid.rows << read[r];
    }
    if (b->lotCode) {
        kan_mst1_put_SI(grid);
        return;
    }
    // The appraiser master takes the disc's list in place of all it held.
    grid.replaceAll = b->kind == kCaseAppraiserMaster;
    kan_mst1_put(grid);
}

void KAN_WizMST1::ImNumber1_GotFocus() {
    m_prefOnFocus = PrefCode();
    List1->clear();
    const QString path = prefectureMaster();
    if (!FileExists(path)) {
        MsgBox(QStringLiteral("対象のファイルが存在しません！"), vbExclamation);
        List1->hide();
        return;
    }
    WithOpenDatabase(path, [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("マスタ"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const double row = Nz_Num(rs.Value(QStringLiteral("行番号")));
            if (row < 1)
                continue;
            const QString text = Nz_Str(rs.Value(QStringLiteral("内容")));
            List1->addItem(Trim(text).isEmpty()
                               ? QString()
                               : VbFormat(row, QStringLiteral("##0")).rightJustified(3) + QStringLiteral("|") + text);
            List1->item(List1->count() - 1)->setData(Qt::UserRole, row);
        }
        rs.Close();
    });
    // Right edge at 8500 twips, 900 from the top, 5500 high; as wide as the name field and 800 more, 3200 at most.
    const int width = std::min(ImText1_0->width() + TwipsToPixels(800), TwipsToPixels(3200));
    List1->setGeometry(TwipsToPixels(8500) - width, TwipsToPixels(900), width, TwipsToPixels(5500));
    QPalette p = List1->palette();
    p.setColor(QPalette::Base, QColor(0x00, 0x80, 0x80));
    List1->setPalette(p);
    List1->show();
    List1->raise();
}

void KAN_WizMST1::List1_DblClick() {
    QListWidgetItem *item = List1->currentItem();
    if (!item)
        return;
    const double row = item->data(Qt::UserRole).toDouble();
    ImNumber1_0->setText(CStr(row));
    ImText1_0->setText(prefectureName(row));
    m_prefOnFocus = row;
    List1->hide();
}

void KAN_WizMST1::ImNumber1_Enter() {
    if (PrefCode() == m_prefOnFocus)
        return;
    m_prefOnFocus = PrefCode();
    ImText1_0->setText(prefectureName(PrefCode()));
}

void KAN_WizMST1::CsCmdRefer_Click() {
    QString title;
    const QString chosen = BrowseForFolderAt2(this, ImTxtPath->text(), title);
    if (!chosen.isEmpty())
        ImTxtPath->setText(chosen);
}

bool KAN_WizMST1::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == ImNumber1_0)
            ImNumber1_GotFocus();
        else
            List1->hide();
    } else if (event->type() == QEvent::KeyPress && watched == ImNumber1_0) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ImNumber1_Enter();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void KAN_WizMST1::closeEvent(QCloseEvent *event) {
    if (!m_closed) {
        m_closed = true;
        WriteIni(kFormName, QStringLiteral("Path"), QString(), ImTxtPath->text());
    }
    event->accept();
    done(QDialog::Rejected);
}

void KAN_WizMST1::reject() {
    // Escape during a run does not close the wizard under it.
    if (PanCtl->isEnabled())
        close();
}

} // namespace doza
