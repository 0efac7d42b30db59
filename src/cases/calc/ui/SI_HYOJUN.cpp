#include "cases/calc/ui/SI_HYOJUN.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>

#include "shell/ScreenSwitcher.h"
#include "cases/CardBuffer.h"
#include "controls/Twips.h"
#include "grid/ui/SpreadWidget.h"

namespace doza {

namespace {

const QString kReturn = QStringLiteral("ID_戻る");
const QString kShowTable = QStringLiteral("ID_比準表表示");
const QString kEditor = QStringLiteral("SI_HJN_1");

} // namespace

SI_HYOJUN::SI_HYOJUN(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SI_HYOJUN"));
    setWindowTitle(QStringLiteral("標準化補正比準"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(TwipsToPixels(10485), TwipsToPixels(7170));
    auto *root = new QVBoxLayout(this);

    auto *menus = new QMenuBar(this);
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("SSActiveToolBars1"));
    // The comparison-table editor is not part of every build: without it the command stays disabled.
    const bool editor = ScreenAvailable(kEditor);
    for (const auto &[id, caption] :
         {std::pair{kReturn, QStringLiteral("戻る")}, std::pair{kShowTable, QStringLiteral("比準表表示...")}}) {
        auto *action = new QAction(caption, this);
        action->setObjectName(id);
        action->setEnabled(id != kShowTable || editor);
        connect(action, &QAction::triggered, this, [this, id = id] { ToolCommand(id); });
        bar->addAction(action);
        m_tools[id] = action;
    }
    menus->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"))->addAction(m_tools[kReturn]);
    menus->addMenu(QStringLiteral("表示(&H)"))->addAction(m_tools[kShowTable]);
    menus->addMenu(QStringLiteral("格差(&K)"))->addAction(m_tools[kShowTable]);
    root->setMenuBar(menus);
    root->addWidget(bar);

    auto *title = new QLabel(QStringLiteral("標準化補正比準"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setStyleSheet(QStringLiteral("font-weight: bold;"));
    root->addWidget(title);

    auto *inputs = new QHBoxLayout;
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1_0"));
    Combo1->setEditable(true);
    ImText1 = new QLineEdit(this);
    ImText1->setObjectName(QStringLiteral("ImText1_3"));
    inputs->addWidget(new QLabel(QStringLiteral("用途区分"), this));
    inputs->addWidget(Combo1, 1);
    inputs->addWidget(new QLabel(QStringLiteral("比準表名"), this));
    inputs->addWidget(ImText1, 1);
    root->addLayout(inputs);
    connect(Combo1, &QComboBox::currentTextChanged, this, &SI_HYOJUN::useDistrictChanged);
    connect(ImText1, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!m_filling)
            m_model.tableName = t;
    });

    hint = new QLabel(QStringLiteral("↑用途区分を選択してください。"), this);
    hint->setObjectName(QStringLiteral("Label_hint"));
    root->addWidget(hint);
    SS1 = new SpreadWidget(this, &m_model.grid);
    SS1->setObjectName(QStringLiteral("SS1_0"));
    SS1->hide();
    root->addWidget(SS1, 1);
    connect(&m_model.grid, &GridModel::Change, this, [this](int col, int row) { m_model.CellEdited(col, row); });
    connect(&m_model.grid, &GridModel::ButtonClicked, this, [this](int col, int row, int) {
        if (col == StandardizationDialogModel::Standard && row == 1)
            m_model.Copy_JireiChi();
    });
    connect(SS1, &SpreadWidget::RightClick, this, [this](int, int, const QPoint &pos) {
        QMenu popup(QStringLiteral("ポップアップ"), this);
        popup.addAction(m_tools[kShowTable]);
        popup.exec(pos);
    });
}

QAction *SI_HYOJUN::tool(const QString &id) const {
    const auto it = m_tools.find(id);
    return it == m_tools.end() ? nullptr : it->second;
}

void SI_HYOJUN::Prepare(CardBuffer &card) {
    m_card = &card;
    m_written = false;
    m_model.recomputeOnReturn = false;
    m_model.Open(card);
    showModel();
}

void SI_HYOJUN::Disp(QWidget *caller, CardBuffer &card) {
    Prepare(card);
    if (caller) {
        const QPoint centre = caller->mapToGlobal(caller->rect().center());
        move(centre - rect().center());
    }
    exec();
}

void SI_HYOJUN::showModel() {
    ++m_filling;
    {
        const QSignalBlocker block(Combo1);
        Combo1->clear();
        Combo1->addItems(m_model.useDistricts);
        Combo1->setCurrentIndex(-1);
        Combo1->setEditText(m_model.useDistrict());
    }
    ImText1->setText(m_model.tableName);
    --m_filling;
    SS1->setVisible(m_model.gridShown);
    hint->setVisible(!m_model.gridShown);
}

void SI_HYOJUN::useDistrictChanged(const QString &text) {
    if (m_filling)
        return;
    m_model.SetUseDistrict(text);
    SS1->setVisible(m_model.gridShown);
    hint->setVisible(!m_model.gridShown);
    if (m_model.gridShown)
        SS1->setFocus();
}

void SI_HYOJUN::ToolCommand(const QString &id) {
    if (QAction *action = tool(id); action && !action->isEnabled())
        return;
    if (id == kReturn) {
        if (!m_card || m_model.Return(*m_card))
            accept();
    } else if (id == kShowTable) {
        openComparisonTable();
    }
}

void SI_HYOJUN::openComparisonTable() {
    const GridModel &g = m_model.grid;
    const auto request = m_model.DISP_HJN(g.ActiveCol(), g.ActiveRow());
    if (!request)
        return;
    ScreenOpenRequest open{
        kEditor,
        {QVariant::fromValue<QObject *>(this), request->standardContent, request->caseContent, QString(), QString()}};
    open.modal = true;
    OpenScreen(open);
}

bool SI_HYOJUN::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate)
        m_model.Activated();
    return QDialog::event(event);
}

void SI_HYOJUN::done(int result) {
    if (m_card && !m_written) {
        m_written = true;
        m_model.PUT_SI_T01(*m_card);
    }
    QDialog::done(result);
}

} // namespace doza
