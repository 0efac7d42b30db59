#include "cases/transaction/ui/SI_T01_HAI.h"

#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "cases/transaction/AllocationMaster.h"
#include "common/IniFiles.h"
#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

SI_T01_HAI::SI_T01_HAI(QWidget *parent) : QDialog(parent), m_master(std::make_unique<AllocationMaster>()) {
    setObjectName(QStringLiteral("SI_T01_HAI"));
    setWindowTitle(QStringLiteral("配分法マスタ"));
    setModal(true);
    vaSpread1 = new SpreadWidget(this, &m_master->grid());
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    KeepInputMethodOffWithin(vaSpread1); // numbers are typed
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cmdClear = new QPushButton(QStringLiteral("クリア"), this);
    cmdExchange = new QPushButton(QStringLiteral("データ授受"), this);
    cmdColInsert = new QPushButton(QStringLiteral("列挿入"), this);
    cmdColDelete = new QPushButton(QStringLiteral("列削除"), this);
    cmdColClear = new QPushButton(QStringLiteral("列クリア"), this);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {cmdColInsert, cmdColDelete, cmdColClear, cmdClear, cmdExchange})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto *main = new QVBoxLayout(this);
    main->addWidget(vaSpread1, 1);
    main->addLayout(buttons);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        resize(std::min(area.width(), 1200), std::min(area.height(), 800));
        move(area.center() - rect().center());
    }

    GridModel &grid = m_master->grid();
    connect(&grid, &GridModel::Change, this, [this](int col, int row) { m_master->CellChanged(col, row); });
    auto activeCol = [this] { return m_master->grid().ActiveCol(); };
    connect(cmdColInsert, &QPushButton::clicked, this, [this, activeCol] { m_master->Col_Insert(activeCol()); });
    connect(cmdColDelete, &QPushButton::clicked, this, [this, activeCol] { m_master->Col_Delete(activeCol()); });
    connect(cmdColClear, &QPushButton::clicked, this, [this, activeCol] { m_master->Col_Clear(activeCol()); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { m_master->AskAndClear(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        if (m_master->Master_Write())
            accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdExchange, &QPushButton::clicked, this, [this] { exchange(); });
}

SI_T01_HAI::~SI_T01_HAI() = default;

void SI_T01_HAI::Disp() {
    AllocationMaster::MakeFolder();
    m_master->Master_Read();
    m_master->Gengo_List_Load();
    exec();
}

void SI_T01_HAI::LoadData() {
    m_master->Master_Read();
}

void SI_T01_HAI::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    m_master->Activate();
}

void SI_T01_HAI::changeEvent(QEvent *event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_master->Activate();
}

void SI_T01_HAI::exchange() {
    const int answer = MsgBox(QStringLiteral("現在のデータを保存しますか？"), vbYesNoCancel | vbQuestion);
    if (answer == vbCancel)
        return;
    if (answer == vbYes)
        m_master->Master_Write(); // the exchange opens even when the duplicate check refused
    if (openExchange) {
        openExchange(*this);
        return;
    }
    SI_T01_HAI_DATA dlg(*this, this);
    dlg.exec();
}

SI_T01_HAI_DATA::SI_T01_HAI_DATA(SI_T01_HAI &master, QWidget *parent) : QDialog(parent), m_master(master) {
    setObjectName(QStringLiteral("SI_T01_HAI_DATA"));
    setWindowTitle(QStringLiteral("データ授受"));
    setModal(true);
    auto *frame = new QGroupBox(QStringLiteral("授受"), this);
    auto *frameLayout = new QHBoxLayout(frame);
    Option1[0] = new QRadioButton(QStringLiteral("ファイル複写"), frame);
    Option1[1] = new QRadioButton(QStringLiteral("ファイル復元"), frame);
    frameLayout->addWidget(Option1[0]);
    frameLayout->addWidget(Option1[1]);
    auto *where = new QHBoxLayout;
    where->addWidget(new QLabel(QStringLiteral("ﾌｧｲﾙの場所："), this));
    ImText1_0 = new QLineEdit(this);
    where->addWidget(ImText1_0, 1);
    cmdBrowse = new QPushButton(QStringLiteral("参照"), this);
    where->addWidget(cmdBrowse);
    cmdExplorer = new QPushButton(QStringLiteral("..."), this);
    cmdExplorer->setObjectName(QStringLiteral("cmdExplorer"));
    cmdExplorer->setToolTip(QStringLiteral("フォルダの内容を表示します"));
    cmdExplorer->setEnabled(HasFormFactory(QStringLiteral("KAN_EXP")));
    where->addWidget(cmdExplorer);
    SSPanel1_0 = new QLabel(this);
    SSPanel1_0->hide();
    CSCmdBtn1[0] = new QPushButton(this);
    CSCmdBtn1[1] = new QPushButton(QStringLiteral("キャンセル"), this);
    Text1 = new QLineEdit(this);
    Text1->hide();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CSCmdBtn1[0]);
    buttons->addWidget(CSCmdBtn1[1]);
    auto *main = new QVBoxLayout(this);
    auto *title = new QLabel(QStringLiteral("データ授受"), this);
    main->addWidget(title);
    main->addWidget(frame);
    main->addLayout(where);
    main->addWidget(SSPanel1_0);
    main->addLayout(buttons);

    Option1[0]->setChecked(true);
    optionChanged();
    ImText1_0->setText(DriveTxt_Read());
    for (QRadioButton *b : Option1)
        connect(b, &QRadioButton::toggled, this, [this] { optionChanged(); });
    connect(cmdBrowse, &QPushButton::clicked, this, [this] {
        const QString chosen = BrowseFromTyped(this, Trim(ImText1_0->text()));
        if (!chosen.isEmpty())
            ImText1_0->setText(chosen);
    });
    connect(cmdExplorer, &QPushButton::clicked, this,
            [this] { DispFormByName(QStringLiteral("KAN_EXP"), {Trim(ImText1_0->text())}); });
    connect(CSCmdBtn1[0], &QPushButton::clicked, this, [this] { start(); });
    connect(CSCmdBtn1[1], &QPushButton::clicked, this, &QDialog::reject);
}

void SI_T01_HAI_DATA::optionChanged() {
    const bool copy = Option1[0]->isChecked();
    CSCmdBtn1[0]->setText(copy ? QStringLiteral("複写開始") : QStringLiteral("復元開始"));
    SSPanel1_0->setText(copy ? QStringLiteral("複写しています...") : QStringLiteral("復元しています..."));
}

void SI_T01_HAI_DATA::start() {
    const QString folder = ImText1_0->text();
    const auto busy = [this](bool on) {
        SSPanel1_0->setVisible(on);
        if (on)
            SSPanel1_0->repaint();
    };
    const bool done = Option1[0]->isChecked() ? HaiTxt_Copy(folder, busy)
                                              : HaiTxt_Restore(folder, [this] { m_master.LoadData(); }, busy);
    if (done)
        Text1->clear();
}

} // namespace doza
