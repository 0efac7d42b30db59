#include "reports/lists/ui/SI_OPT_006_T.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/IniFiles.h"
#include "common/Paths.h"
#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "reports/lists/ListJob.h"
#include "reports/lists/ui/SI_OPT_006.h"
#include "reports/pricelists/AppraisedPriceList.h"
#include "settings/ui/frmListBox.h" // SI_OPT_006.h reads its pick list inline

namespace doza {

namespace {

const QString kFormName = QStringLiteral("SI_OPT_006_T");
const QString kTitle = QStringLiteral("価格情報テキストファイル作成");
// Shared with the price-list print dialog and the city lists.
const QString kUseSection = QStringLiteral("SI_prn_03");

constexpr ToolDef kTools[] = {{"ID_戻る", "戻る"}};

QString useKey(int row) {
    return QStringLiteral("vaSpread3_") + VbFormat(row, QStringLiteral("00"));
}

} // namespace

SI_OPT_006_T::SI_OPT_006_T(QWidget *parent) : QDialog(parent) {
    setObjectName(kFormName);
    setWindowTitle(kTitle);
    auto *root = new QVBoxLayout(this);
    SSActiveToolBars1 = new QToolBar(this);
    SSActiveToolBars1->setObjectName(QStringLiteral("SSActiveToolBars1"));
    AddTools(SSActiveToolBars1, this, kTools, [this](const QString &id) { DoToolbarCommand(id); });
    root->addWidget(SSActiveToolBars1);

    Label3 = new QLabel(kTitle, this);
    Label3->setObjectName(QStringLiteral("Label3"));
    QFont bold = Label3->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 4);
    Label3->setFont(bold);
    root->addWidget(Label3);

    Frame1 = new QGroupBox(QStringLiteral("対象ファイル"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *kinds = new QHBoxLayout(Frame1);
    for (int k = 1; k <= price_info::kKinds; ++k) {
        Check1[size_t(k)] = new QCheckBox(price_info::KindCaption(k), Frame1);
        Check1[size_t(k)]->setObjectName(QStringLiteral("Check1_%1").arg(k));
        kinds->addWidget(Check1[size_t(k)]);
    }
    Check1[1]->setChecked(true);
    root->addWidget(Frame1);

    auto *folder = new QHBoxLayout;
    auto label = [&](int index, const QString &caption) {
        Label1[index] = new QLabel(caption, this);
        Label1[index]->setObjectName(QStringLiteral("Label1_%1").arg(index));
        return Label1[index];
    };
    folder->addWidget(label(0, QStringLiteral("出力先は、")));
    FD_Path = new QLineEdit(this);
    FD_Path->setObjectName(QStringLiteral("FD_Path"));
    folder->addWidget(FD_Path, 1);
    folder->addWidget(label(1, QStringLiteral("です。")));
    auto button = [&](int index, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(index));
        b->setAutoDefault(false);
        CSCmdBtn1[index] = b;
        return b;
    };
    folder->addWidget(button(5, QStringLiteral("参照")));
    root->addLayout(folder);

    root->addWidget(label(2, QStringLiteral("※課税用途区分が空欄の場合は、　用途区分そのものを印刷します。")));
    m_use.SetMaxCols(2);
    m_use.SetMaxRows(kUseRows);
    m_use.SetText(1, 0, QStringLiteral("用途区分"));
    m_use.SetText(2, 0, QStringLiteral("課税用途区分"));
    m_use.SetCellType(GridBlock(1, kGridAll, 1, kGridAll), kCellTypeStaticText);
    m_use.SetLock(GridBlock(1, kGridAll, 1, kGridAll), true);
    m_use.SetColWidth(1, 20);
    m_use.SetColWidth(2, 20);
    vaSpread3 = new SpreadWidget(this, &m_use);
    vaSpread3->setObjectName(QStringLiteral("vaSpread3"));
    root->addWidget(vaSpread3, 1);

    auto *bottom = new QHBoxLayout;
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setFocusPolicy(Qt::NoFocus);
    Text1->setStyleSheet(QStringLiteral("background-color:#c0c0c0"));
    bottom->addWidget(Text1, 1);
    CSMeter1 = new QProgressBar(this);
    CSMeter1->setObjectName(QStringLiteral("CSMeter1"));
    CSMeter1->setRange(0, 1);
    CSMeter1->setValue(0);
    bottom->addWidget(CSMeter1);
    bottom->addWidget(button(0, QStringLiteral("作成開始")));
    bottom->addWidget(button(2, QStringLiteral("閉じる")));
    root->addLayout(bottom);
    resize(640, 560);

    connect(CSCmdBtn1[0], &QPushButton::clicked, this, [this] { RunGuarded([&] { StartPriceInfoCreation(); }); });
    connect(CSCmdBtn1[2], &QPushButton::clicked, this, [this] { close(); });
    connect(CSCmdBtn1[5], &QPushButton::clicked, this, [this] { RunGuarded([&] { BrowseOutputFolder(); }); });
    DisableSpinButtons(this);
}

void SI_OPT_006_T::Disp() {
    FD_Path->setText(ReadIni(QStringLiteral("FD"), QStringLiteral("Path")));
    zpfLoadYoto();
    CenterFormOnScreen(this);
    ExecHeld(*this);
}

void SI_OPT_006_T::zpfLoadYoto() {
    const QString ini = WorkFolderVovovIni();
    for (int j = 1; j <= kUseRows; ++j)
        m_use.SetText(2, j, ReadIni(kUseSection, useKey(j), ini));
    const std::vector<QString> master = UseDistrictMasterRows();
    for (int i = 1; i <= kUseRows && i <= int(master.size()); ++i)
        m_use.SetText(1, i, master[size_t(i - 1)]);
}

price_info::UseTable SI_OPT_006_T::useTable() const {
    price_info::UseTable table;
    for (int j = 1; j <= kUseRows; ++j)
        table.emplace_back(m_use.GetText(1, j), m_use.GetText(2, j));
    return table;
}

void SI_OPT_006_T::SaveTaxUseClasses() {
    std::vector<ProfileValue> values;
    for (int j = 1; j <= kUseRows; ++j)
        values.push_back({kUseSection, useKey(j), m_use.GetText(2, j)});
    WriteIniValues(WorkFolderVovovIni(), values);
}

void SI_OPT_006_T::done(int result) {
    SaveTaxUseClasses();
    WriteIni(QStringLiteral("FD"), QStringLiteral("Path"), QString(), FD_Path->text());
    QDialog::done(result);
}

void SI_OPT_006_T::DoToolbarCommand(const QString &id) {
    if (id == u"ID_戻る")
        close();
}

void SI_OPT_006_T::BrowseOutputFolder() {
    BrowseIntoBox(this, FD_Path);
}

namespace {

// The time-correction list this dialog was opened from, as it stands (it stays unchanged while the dialog is up).
price_info::TimeList OpenTimeList() {
    if (auto *list = qobject_cast<SI_OPT_006 *>(FindLoadedForm(SI_OPT_006::kFormName)))
        return price_info::TimeListOf(list->grid(), list->list().imNumber);
    return {};
}

} // namespace

bool SI_OPT_006_T::CheckPriceInfoInputs() {
    bool any = false;
    for (int k = 1; k <= price_info::kKinds; ++k)
        any = any || Check1[size_t(k)]->isChecked();
    if (!any) {
        MsgBox(QStringLiteral("対象ファイルにチェックをつけてください。"), vbOKOnly | vbExclamation);
        return false;
    }
    const QString folder = FD_Path->text();
    if (Trim(folder).isEmpty() || !FolderExists(folder)) {
        MsgBox(QStringLiteral("3.5インチＦＤを指定してください。"), vbOKOnly | vbExclamation);
        BrowseOutputFolder();
        return false;
    }
    return true;
}

void SI_OPT_006_T::showStatus(const QString &text) {
    Text1->setText(text);
    Text1->repaint();
}

void SI_OPT_006_T::showMeter(int value, int maximum) {
    CSMeter1->setRange(0, std::max(maximum, 1));
    CSMeter1->setValue(std::clamp(value, 0, std::max(maximum, 1)));
    CSMeter1->repaint();
}

void SI_OPT_006_T::StartPriceInfoCreation() {
    Text1->clear();
    if (!CheckPriceInfoInputs())
        return;
    const price_info::TimeList list = OpenTimeList();
    // A kind whose date is not entered would make a file of year 0000 that no one asked for.
    for (int k = 1; k <= price_info::kKinds; ++k)
        if (Check1[size_t(k)]->isChecked() && !list.dates[size_t(k - 1)].filled()) {
            MsgBox(QStringLiteral("「") + Check1[size_t(k)]->text() +
                       QStringLiteral("」の時点修正期間が入力されていません。"),
                   vbOKOnly | vbExclamation);
            return;
        }
    price_info::RunArgs args;
    args.outputFolder = FD_Path->text();
    if (MsgBox(AddBackslash(args.outputFolder) + QStringLiteral("へ複写しても良いですか？"), vbOKCancel | vbQuestion) !=
        vbOK)
        return;
    args.useTable = useTable();
    args.status = [this](const QString &text) { showStatus(text); };
    args.meter = [this](int value, int maximum) { showMeter(value, maximum); };
    for (int k = 1; k <= price_info::kKinds; ++k) {
        if (!Check1[size_t(k)]->isChecked())
            continue;
        args.caption = Check1[size_t(k)]->text();
        showStatus(QStringLiteral("ただ今、「") + args.caption + QStringLiteral("」作成中・・・"));
        price_info::WritePriceInfoFile(k, list, args);
    }
    showStatus(QStringLiteral("処理は終了しました。"));
}

void RegisterSI_OPT_006_T() {
    RegisterFormFactory(kFormName, [] { return new SI_OPT_006_T; });
}

} // namespace doza
