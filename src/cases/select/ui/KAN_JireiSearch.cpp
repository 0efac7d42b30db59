#include "cases/select/ui/KAN_JireiSearch.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "cases/select/ConditionSheets.h"
#include "controls/ModalResult.h"
#include "controls/Twips.h"
#include "grid/ui/SpreadWidget.h"

namespace doza {

KAN_JireiSearch::KAN_JireiSearch(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("KAN_JireiSearch"));
    setWindowTitle(QStringLiteral("抽出条件設定"));
    resize(TwipsToPixels(9000), TwipsToPixels(9000));
    auto *root = new QVBoxLayout(this);
    auto *commands = new QHBoxLayout;
    const auto button = [&](const QString &caption, const QString &name) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        commands->addWidget(b);
        return b;
    };
    CmdAll = button(QStringLiteral("全呼出"), QStringLiteral("CmdAll"));
    CmdExtract = button(QStringLiteral("抽出開始"), QStringLiteral("CmdExtract"));
    CmdAdopted = button(QStringLiteral("採用呼出"), QStringLiteral("CmdAdopted"));
    commands->addStretch(1);
    CmdClose = button(QStringLiteral("閉じる"), QStringLiteral("CmdClose"));
    root->addLayout(commands);
    for (int i = 0; i < 2; ++i) {
        m_views[i] = new SpreadWidget(this, &m_grids[i]);
        m_views[i]->setObjectName(QStringLiteral("vaSpread2_%1").arg(i == 0 ? 0 : 4));
        m_views[i]->hide();
        root->addWidget(m_views[i], 1);
    }
    connect(CmdAll, &QPushButton::clicked, this, [this] { listCommand(0); });
    connect(CmdExtract, &QPushButton::clicked, this, [this] { listCommand(1); });
    connect(CmdAdopted, &QPushButton::clicked, this, [this] { listCommand(2); });
    connect(CmdClose, &QPushButton::clicked, this, [this] { close(); });
}

GridModel &KAN_JireiSearch::vaSpread2(int index) {
    return index == 4 ? m_grids[1] : m_grids[0];
}

bool KAN_JireiSearch::Disp(QWidget *, const QString &kubun, const QString &fileName, bool show) {
    m_fileName = fileName;
    m_index = kubun == u"賃貸" ? 4 : 0;
    const int slot = m_index == 4 ? 1 : 0;
    if (!m_laidOut[slot]) {
        LayOutConditionGrid(m_grids[slot], kubun == u"賃貸" ? kubun : QStringLiteral("取引宅地"));
        m_laidOut[slot] = true;
    }
    m_views[slot]->show();
    m_views[1 - slot]->hide();
    m_cancelled = true;
    if (!show)
        return true;
    return ExecAndRead(this, [this] { return !m_cancelled; });
}

void KAN_JireiSearch::listCommand(int mode) {
    m_mode = mode;
    m_cancelled = false;
    accept();
}

void KAN_JireiSearch::closeEvent(QCloseEvent *event) {
    m_cancelled = true;
    QDialog::closeEvent(event);
}

void KAN_JireiSearch::reject() {
    m_cancelled = true;
    QDialog::reject();
}

} // namespace doza
