#include "cases/transaction/ui/SI_T01_HAI.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "cases/transaction/AllocationMaster.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {

SI_T01_HAI::SI_T01_HAI(QWidget *parent) : QDialog(parent), m_master(std::make_unique<AllocationMaster>()) {
    setObjectName(QStringLiteral("SI_T01_HAI"));
    setWindowTitle(QStringLiteral("配分法マスタ"));
    setModal(true);
    vaSpread1 = new SpreadWidget(this, &m_master->grid());
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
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
    if (openExchange)
        openExchange(*this);
}

} // namespace doza
