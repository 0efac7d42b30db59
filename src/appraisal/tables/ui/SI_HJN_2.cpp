#include "appraisal/tables/ui/SI_HJN_2.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "appraisal/tables/ComparisonTableTitles.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

void OkCancel(QDialog *dialog, QPushButton *(&buttons)[2], QBoxLayout *layout) {
    auto *row = new QHBoxLayout;
    buttons[0] = new QPushButton(U("OK"), dialog);
    buttons[1] = new QPushButton(U("ｷｬﾝｾﾙ"), dialog);
    buttons[0]->setObjectName(QStringLiteral("Command1_0"));
    buttons[1]->setObjectName(QStringLiteral("Command1_1"));
    row->addStretch();
    row->addWidget(buttons[0]);
    row->addWidget(buttons[1]);
    layout->addLayout(row);
    QObject::connect(buttons[1], &QPushButton::clicked, dialog, &QDialog::reject);
}

} // namespace

SI_HJN_2::SI_HJN_2(HijunTable &table, QWidget *parent) : QDialog(parent), m_table(table) {
    setObjectName(QStringLiteral("SI_HJN_2"));
    setWindowTitle(U("行ﾀｲﾄﾙ設定    (入力項目)"));
    auto *root = new QVBoxLayout(this);
    Frame1[0] = new QGroupBox(U("ﾀｲﾌﾟ"), this);
    auto *grades = new QVBoxLayout(Frame1[0]);
    const char *captions[] = {"有無", "優劣３段階", "優劣５段階"};
    for (int i = 0; i < 3; ++i) {
        Option1[i] = new QRadioButton(U(captions[i]), Frame1[0]);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        grades->addWidget(Option1[i]);
    }
    Option1[0]->setChecked(true);
    Frame1[1] = new QGroupBox(U("ﾀｲﾌﾟ"), this);
    auto *series = new QGridLayout(Frame1[1]);
    const char *labels[] = {"開　始", "終　了", "間　隔"};
    for (int i = 0; i < 3; ++i) {
        ImNumber1[i] = new QLineEdit(QStringLiteral("0"), Frame1[1]);
        ImNumber1[i]->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        ImNumber1[i]->setAlignment(Qt::AlignRight);
        series->addWidget(new QLabel(U(labels[i]), Frame1[1]), i, 0);
        series->addWidget(ImNumber1[i], i, 1);
    }
    root->addWidget(Frame1[0]);
    root->addWidget(Frame1[1]);
    OkCancel(this, Command1, root);
    connect(Command1[0], &QPushButton::clicked, this, &SI_HJN_2::Set_Data);
}

void SI_HJN_2::Prepare() {
    mode = m_table.Option(HijunTable::Option2) == 1 ? 1 : 2;
    // Disabling a group box disables its options, labels and inputs with it.
    Frame1[1]->setEnabled(m_table.Option(HijunTable::Option2) != 1);
    Frame1[0]->setEnabled(m_table.Option(HijunTable::Option2) != 2);
}

int SI_HJN_2::Disp() {
    Prepare();
    CenterFormOnScreen(this);
    return exec();
}

void SI_HJN_2::Set_Data() {
    if (mode == 1) {
        int option = 1;
        for (int i = 0; i < 3; ++i)
            if (Option1[i]->isChecked())
                option = i + 1;
        SetHjnTitles(m_table, HjnGradeTitles(option));
    } else if (!SetHjnSeriesTitles(m_table, Val(ImNumber1[0]->text()), Val(ImNumber1[1]->text()),
                                   Val(ImNumber1[2]->text()))) {
        return;
    }
    accept();
}

SI_HJN_4::SI_HJN_4(HijunTable &table, const QString &komokuName, QWidget *parent)
    : QDialog(parent), m_table(table), m_komoku(komokuName) {
    setObjectName(QStringLiteral("SI_HJN_4"));
    setWindowTitle(U("行ﾀｲﾄﾙ設定  (入力項目)"));
    auto *root = new QVBoxLayout(this);
    root->addWidget(new QLabel(U("項　目"), this));
    vaSpread1 = new QListWidget(this);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    root->addWidget(vaSpread1, 1);
    auto *ticks = new QHBoxLayout;
    for (int i : {2, 3}) {
        CSCmdBtn1[i] = new QPushButton(i == 2 ? U("全ON") : U("全OFF"), this);
        CSCmdBtn1[i]->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));
        ticks->addWidget(CSCmdBtn1[i]);
        connect(CSCmdBtn1[i], &QPushButton::clicked, this, [this, i] {
            for (int r = 0; r < vaSpread1->count(); ++r) {
                QListWidgetItem *item = vaSpread1->item(r);
                item->setCheckState(i == 2 && !item->text().isEmpty() ? Qt::Checked : Qt::Unchecked);
            }
        });
    }
    root->addLayout(ticks);
    OkCancel(this, Command1, root);
    connect(Command1[0], &QPushButton::clicked, this, &SI_HJN_4::Set_Data);
}

void SI_HJN_4::Get_SI_MST() {
    const std::optional<QStringList> items = HjnMasterItems(m_komoku);
    if (!items)
        return;
    vaSpread1->clear();
    for (const QString &text : *items) {
        auto *item = new QListWidgetItem(text, vaSpread1);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

int SI_HJN_4::Disp() {
    Get_SI_MST();
    CenterFormOnScreen(this);
    return exec();
}

void SI_HJN_4::Set_Data() {
    QStringList ticked;
    for (int r = 0; r < vaSpread1->count(); ++r)
        if (vaSpread1->item(r)->checkState() == Qt::Checked)
            ticked << vaSpread1->item(r)->text();
    SetHjnItemTitles(m_table, ticked);
    accept();
}

} // namespace doza
