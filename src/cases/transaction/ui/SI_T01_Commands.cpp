// The transaction card's commands on its stored cases and its page buttons.
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

#include "cases/TransactionCard.h"
#include "cases/calc/ui/SI_JITEN.h"
#include "cases/transaction/CardCommands.h"
#include "cases/transaction/CorrectionPages.h"
#include "cases/transaction/EntryRules.h"
#include "cases/transaction/ui/SI_T01.h"
#include "cases/transaction/ui/SI_T01_SAR.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {

namespace {

const QString kKeyText = QStringLiteral("ImT_T01_1");
const QString kKeyNumber = QStringLiteral("ImN_T01_1");

// The renumbering dialog: the key of a stored case and the key it is to take.
class KeyChangeDialog : public QDialog {
public:
    explicit KeyChangeDialog(QWidget *parent) : QDialog(parent) {
        setObjectName(QStringLiteral("KAN_JireiKeyChange"));
        setWindowTitle(QStringLiteral("管理番号置換"));
        auto *form = new QFormLayout(this);
        for (QLineEdit *&e : m_edits)
            e = new QLineEdit(this);
        m_edits[1]->setValidator(new QDoubleValidator(this));
        m_edits[3]->setValidator(new QDoubleValidator(this));
        form->addRow(QStringLiteral("置換元 管理１"), m_edits[0]);
        form->addRow(QStringLiteral("置換元 管理２"), m_edits[1]);
        form->addRow(QStringLiteral("置換先 管理１"), m_edits[2]);
        form->addRow(QStringLiteral("置換先 管理２"), m_edits[3]);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        form->addRow(buttons);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    }
    CaseKey from() const { return key(0); }
    CaseKey to() const { return key(2); }

private:
    CaseKey key(int first) const {
        QString text = m_edits[first]->text();
        while (text.endsWith(QLatin1Char(' ')) || text.endsWith(QChar(0x3000)))
            text.chop(1);
        return {text, m_edits[first + 1]->text().toDouble()};
    }
    QLineEdit *m_edits[4] = {};
};

void showError(const std::exception &e) {
    MsgBox(QString::fromUtf8(e.what()), vbCritical);
}

} // namespace

void SI_T01::clearShownCase() {
    CardBuffer &c = card();
    c.setText(kKeyText, 0, QString());
    c.setNumber(kKeyNumber, 0, 0);
    session().current = {};
    session().kind().clear(c);
    caseShown();
}

void SI_T01::ZpfDeleteCase() {
    const CaseKey key = session().current;
    if (key.IsEmpty())
        return;
    if (MsgBox(QStringLiteral("この事例を削除しても良いですか？"), vbYesNo | vbQuestion) != vbYes)
        return;
    try {
        if (!DeleteTransactionCase(session().OwnPath(), key))
            return;
    } catch (const std::exception &e) {
        showError(e);
        return;
    }
    ZpfSearchReDisp(false);
    clearShownCase();
    input(kKeyText, 0)->setFocus();
    ZpfSpdRowDisp(listGrid()->ActiveRow());
}

void SI_T01::ZpfKeyReplace() {
    saveCase();
    clearShownCase();
    KeyChangeDialog dialog(this);
    if (dialog.exec() == QDialog::Accepted) {
        try {
            const KeyReplaceResult r = ReplaceTransactionCaseKey(session().OwnPath(), dialog.from(), dialog.to());
            if (r != KeyReplaceResult::Replaced)
                MsgBox(KeyReplaceMessage(r), vbExclamation);
        } catch (const std::exception &e) {
            showError(e);
        }
    }
    ZpfSearchReDisp(true);
}

void SI_T01::UnitPriceCommand(bool land, int rule) {
    try {
        T01UnitPrice(card(), land, rule, false);
    } catch (const std::exception &e) {
        showError(e);
    }
    showRuleDisplays();
}

void SI_T01::hoseiRowCommand(int page, bool insert) {
    if (page == 4)
        ZpfListBoxHide();
    const int row = factorGrid(page)->ActiveRow();
    if (row < 1 || row > kHoseiGridRows)
        return;
    const bool done = insert ? HoseiGridInsertRow(card(), page, row) : HoseiGridDeleteRow(card(), page, row, true);
    if (done)
        applyLooks();
}

void SI_T01::timeCorrectionCommand(int page) {
    if (page == 4)
        ZpfListBoxHide();
    CardBuffer &c = card();
    SetTimeCorrectionPeriodOfPage(c, page);
    {
        SI_JITEN dialog(this);
        dialog.Disp(&c);
    }
    RecalcCorrectionPage(c, page);
    if (isActiveWindow())
        JitenSyuuseiOfPage(c, page);
    applyLooks();
}

void SI_T01::buildCardCommands(const std::vector<QWidget *> &pageBodies) {
    // The unit-price menus of the toolbar; their items are tools of the dispatcher like the buttons.
    auto *bar = findChild<QToolBar *>(QStringLiteral("SSActiveToolBars1"));
    const char *const kRuleIds[] = {"上３桁四捨五入", "上３桁切り捨て", "小数点第１位四捨五入", "小数点第１位切り捨て"};
    const char *const kRuleCaptions[] = {"上３桁四捨五入", "上３桁切り捨て", "小数点第１位四捨五入",
                                         "小数点第１位切り捨て"};
    for (const bool land : {true, false}) {
        const QString title = land ? QStringLiteral("土地単価計算") : QStringLiteral("建物単価計算");
        auto *menu = new QMenu(title, this);
        for (int i = 0; i < 4; ++i) {
            QString id = QStringLiteral("ID_") + title + QString::fromUtf8(kRuleIds[i]);
            if (!land && i == 2)
                id = QStringLiteral("ID_建物単価計算小数点弟１位四捨五入");
            auto *action = menu->addAction(QString::fromUtf8(kRuleCaptions[i]));
            action->setObjectName(id);
            connect(action, &QAction::triggered, this, [this, id] { ZpfToolCommand(id); });
            m_tools[id] = action;
        }
        auto *button = new QToolButton(bar);
        button->setText(title);
        button->setMenu(menu);
        button->setPopupMode(QToolButton::InstantPopup);
        bar->addWidget(button);
    }

    // One row of page buttons under the page, by their names and captions.
    auto addButtons = [this](QWidget *page, const QStringList &names, const QStringList &captions) {
        std::vector<QPushButton *> buttons;
        auto *row = new QHBoxLayout;
        for (int i = 0; i < names.size(); ++i) {
            auto *b = new QPushButton(captions[i], page);
            b->setObjectName(names[i]);
            row->addWidget(b);
            buttons.push_back(b);
        }
        row->addStretch();
        static_cast<QVBoxLayout *>(page->layout())->addLayout(row);
        return buttons;
    };
    // Page 1: the allocation-method sheet, second formula (10) and first formula (11).
    const auto sheets = addButtons(pageBodies[0], {QStringLiteral("CSCmd_T01_1_10"), QStringLiteral("CSCmd_T01_1_11")},
                                   {QStringLiteral("配分法 第二式 計算表"), QStringLiteral("配分法 第一式 計算表")});
    for (int i = 0; i < 2; ++i)
        connect(sheets[size_t(i)], &QPushButton::clicked, this, [this, second = i == 0] {
            ZpfListBoxHide();
            SI_T01_SAR dialog(transactionAllocationSheet(), this);
            dialog.Disp(second, card());
            applyLooks();
        });
    // Page 1: the land total-price sheet (4).
    const auto landSheet = addButtons(pageBodies[0], {QStringLiteral("CSCmd_T01_1_4")}, {QStringLiteral("計算表")});
    connect(landSheet[0], &QPushButton::clicked, this, [this] {
        ZpfListBoxHide();
        ZpfToolCommand(QStringLiteral("ID_土地総額計算表"));
    });
    // Page 2: the environment-condition defaults.
    const auto kankyo = addButtons(pageBodies[1], {QStringLiteral("CSCmd_T01_2_2"), QStringLiteral("CSCmd_T01_2_3")},
                                   {QStringLiteral("規定値読込"), QStringLiteral("規定値保存")});
    connect(kankyo[0], &QPushButton::clicked, this, [this] {
        ZpfListBoxHide();
        if (ZpfKankyoRead(card()))
            applyLooks();
    });
    connect(kankyo[1], &QPushButton::clicked, this, [this] {
        ZpfListBoxHide();
        ZpfKankyoSave(card());
    });
    // Pages 4 and 5: row insert and delete of the correction grid, the time-correction calculator.
    for (int page : {4, 5}) {
        const auto rows =
            addButtons(pageBodies[size_t(page - 1)],
                       {QStringLiteral("CSCmd_T01_%1_0").arg(page), QStringLiteral("CSCmd_T01_%1_1").arg(page),
                        QStringLiteral("CSCmd_T01_%1_2").arg(page)},
                       {QStringLiteral("行挿入"), QStringLiteral("行削除"), QStringLiteral("計算表")});
        connect(rows[0], &QPushButton::clicked, this, [this, page] { hoseiRowCommand(page, true); });
        connect(rows[1], &QPushButton::clicked, this, [this, page] { hoseiRowCommand(page, false); });
        connect(rows[2], &QPushButton::clicked, this, [this, page] { timeCorrectionCommand(page); });
    }
}

} // namespace doza
