#include "reports/cards/s02/ui/Qv_SI_S02_P01.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "cases/CaseCardSession.h"
#include "cases/CaseCardStore.h"
#include "cases/IndirectCard.h"
#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "reports/development/ui/Qv_SI_Z01_P01.h"
#include "reports/output/PrintJob.h"

namespace doza {

namespace {

const QString kFormName = QString::fromLatin1(kS02CardDialog);

bool IsIndirectCard(const QWidget *form) {
    return form && form->objectName().compare(QStringLiteral("SI_S02"), Qt::CaseInsensitive) == 0;
}

int ChosenIndex(const std::vector<QRadioButton *> &group) {
    for (size_t i = 0; i < group.size(); ++i)
        if (group[i]->isChecked())
            return int(i);
    return 0;
}

} // namespace

Qv_SI_S02_P01::Qv_SI_S02_P01(QWidget *caller, QWidget *parent) : QDialog(parent) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("【印刷】"));
    m_caller = caller ? caller : ActiveFormForDialog(this);
    build();
    DisableSpinButtons(this);
    CenterFormOnScreen(this);
    // Cases a run loads onto the card are not saved back; the screen reloads its own case when shown again.
    indirectCardSession().cardState = 1;
    if (IsIndirectCard(m_caller)) {
        const CardBuffer &card = indirectCardSession().card;
        const QString t = QStringLiteral("ImT_S02_1"), n = QStringLiteral("ImN_S02_1");
        Label1->setText(card.text(t, 0) + QStringLiteral("－") + CaseKeyNumberText(card.number(n, 0)) +
                        QStringLiteral(" 　(") + card.text(t, 2) + QStringLiteral("　") +
                        CaseKeyNumberText(card.number(n, 4)) + QStringLiteral(")"));
        Label1->setVisible(true);
    }
    m_printer.LoadPrintOptions();
    showOptions();
    m_printer.state.progress.repaint = [this] { ShowPrintProgress(m_printer.state.progress, Text1, CSMeter1); };
    RegisterLoadedForm(this, kFormName);
}

Qv_SI_S02_P01::~Qv_SI_S02_P01() {
    m_printer.state.progress.repaint = nullptr;
}

void Qv_SI_S02_P01::build() {
    auto *layout = new QVBoxLayout(this);
    auto *menuBar = new QMenuBar(this);
    QMenu *file = menuBar->addMenu(QStringLiteral("ファイル(&F)"));
    const std::pair<int, const char *> entries[] = {{1, "印刷設定"}, {2, nullptr}, {3, "終了"}};
    for (const auto &[index, caption] : entries) {
        if (!caption) {
            file->addSeparator();
            continue;
        }
        QAction *a = file->addAction(QString::fromUtf8(caption));
        a->setObjectName(QStringLiteral("menu01_01_%1").arg(index));
        connect(a, &QAction::triggered, this, [this, i = index] { menuCommand(i); });
        menu01_01[index] = a;
    }
    layout->setMenuBar(menuBar);
    AddPrintTitle(this, layout, QStringLiteral("Label2"), QStringLiteral("収益事例カード（間接法）  印刷"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setVisible(false);
    layout->addWidget(Label1);

    auto check = [this](int index, const char *caption) {
        auto *c = new QCheckBox(QString::fromUtf8(caption), this);
        c->setObjectName(QStringLiteral("SSCheck%1").arg(index));
        connect(c, &QCheckBox::toggled, c, [c](bool on) { PaintPrintChoice(c, on, true); });
        SSCheck[index] = c;
        return c;
    };
    struct PageFrame {
        const char *caption;
        std::vector<QRadioButton *> *group;
        const char *name;
        std::initializer_list<std::pair<int, const char *>> checks;
    };
    const PageFrame frames[] = {
        {"収益事例カード", &SSOption1, "SSOption1", {{13, "○付け様式"}, {8, "右上に【管理番号】を印刷する。"}}},
        {"最有効使用の判定～", &SSOption2, "SSOption2", {{9, "右上に【管理番号】を印刷する。"}}},
        {"基本利率等～", &SSOption3, "SSOption3", {{10, "右上に【管理番号】を印刷する。"}}},
        {"事例地図面", &SSOption4, "SSOption4", {{11, "右上に【管理番号】を印刷する。"}}},
    };
    for (const PageFrame &fr : frames) {
        auto *box = new QGroupBox(QString::fromUtf8(fr.caption), this);
        auto *row = new QHBoxLayout(box);
        for (const char *caption : {"印刷する", "印刷しない"}) {
            auto *b = new QRadioButton(QString::fromUtf8(caption), box);
            b->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(fr.name)).arg(fr.group->size()));
            connect(b, &QRadioButton::toggled, b, [b](bool on) { PaintPrintChoice(b, on, false); });
            row->addWidget(b);
            fr.group->push_back(b);
        }
        for (const auto &[index, caption] : fr.checks)
            row->addWidget(check(index, caption));
        layout->addWidget(box);
    }
    auto *grid = new QGridLayout;
    grid->addWidget(check(1, "市区町村名＋所在地で印刷する"), 0, 0);
    grid->addWidget(check(2, "両面印刷する(両面印刷可能なﾌﾟﾘﾝﾀに限る)"), 0, 1);
    grid->addWidget(check(3, "位置図も印刷する"), 1, 0);
    grid->addWidget(check(4, "特記事項に補正の内容を印字する"), 1, 1);
    grid->addWidget(check(5, "『秘』を印字する"), 2, 0);
    grid->addWidget(check(12, "許諾番号も印刷する"), 2, 1);
    layout->addLayout(grid);

    auto *buttons = new QHBoxLayout;
    const char *captions[] = {"印刷開始", "キャンセル", "プレビュー", "PDF出力"};
    for (int i = 0; i < 4; ++i) {
        auto *b = new QPushButton(QString::fromUtf8(captions[i]), this);
        b->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { command(i); });
        buttons->addWidget(b);
        CSCmdBtn1.push_back(b);
    }
    layout->addLayout(buttons);
    AddPrintStatus(this, layout, Text1, CSMeter1);
}

void Qv_SI_S02_P01::showOptions() {
    const S02CardOptions &o = m_printer.options;
    const std::pair<int, bool> checks[] = {{1, o.SSCheck1},   {2, o.SSCheck2},   {3, o.SSCheck3},  {4, o.SSCheck4},
                                           {5, o.SSCheck5},   {8, o.SSCheck8},   {9, o.SSCheck9},  {10, o.SSCheck10},
                                           {11, o.SSCheck11}, {12, o.SSCheck12}, {13, o.SSCheck13}};
    for (const auto &[index, on] : checks) {
        SSCheck[index]->setChecked(on);
        PaintPrintChoice(SSCheck[index], on, true);
    }
    const std::pair<std::vector<QRadioButton *> *, int> groups[] = {
        {&SSOption1, o.SSOption1}, {&SSOption2, o.SSOption2}, {&SSOption3, o.SSOption3}, {&SSOption4, o.SSOption4}};
    for (const auto &[group, chosen] : groups)
        for (size_t i = 0; i < group->size(); ++i) {
            (*group)[i]->setChecked(int(i) == chosen);
            PaintPrintChoice((*group)[i], int(i) == chosen, false);
        }
}

void Qv_SI_S02_P01::readOptions() {
    S02CardOptions &o = m_printer.options;
    const std::pair<int, bool *> checks[] = {{1, &o.SSCheck1},   {2, &o.SSCheck2},   {3, &o.SSCheck3},
                                             {4, &o.SSCheck4},   {5, &o.SSCheck5},   {8, &o.SSCheck8},
                                             {9, &o.SSCheck9},   {10, &o.SSCheck10}, {11, &o.SSCheck11},
                                             {12, &o.SSCheck12}, {13, &o.SSCheck13}};
    for (const auto &[index, member] : checks)
        *member = SSCheck[index]->isChecked();
    o.SSOption1 = ChosenIndex(SSOption1);
    o.SSOption2 = ChosenIndex(SSOption2);
    o.SSOption3 = ChosenIndex(SSOption3);
    o.SSOption4 = ChosenIndex(SSOption4);
}

void Qv_SI_S02_P01::Disp() {
    exec();
}

void Qv_SI_S02_P01::command(int index) {
    if (m_printer.state.progress.running)
        return;
    if (index == 1) {
        close();
        return;
    }
    if (index != 0 && index != 2 && index != 3)
        return;
    readOptions();
    m_printer.state.mode = index == 0 ? kPrintPrinter : index == 2 ? kPrintPreview : kPrintPdf;
    if (m_printer.state.mode == kPrintPdf) {
        m_printer.options.SSCheck2 = false;
        SSCheck[2]->setChecked(false);
        const QString file = SavePdfDialog(this);
        if (file.isEmpty())
            return;
        printJob().gszPdfPath = file;
    }
    const int duplex = S02RunDuplex(m_printer.options);
    SSCheck[2]->setChecked(m_printer.options.SSCheck2);
    if (IsIndirectCard(m_caller))
        m_printer.PRN_MAIN2(indirectCardSession().card, duplex);
    else if (GridModel *list = FormGrid(m_caller, QStringLiteral("vaSpread1")))
        m_printer.PRN_MAIN(*list, duplex);
    close();
}

void Qv_SI_S02_P01::menuCommand(int index) {
    if (m_printer.state.progress.running)
        return;
    if (index == 1)
        PrintFileMenuCommand(this, kFormName, 1);
    else if (index == 3)
        close();
}

void Qv_SI_S02_P01::showEvent(QShowEvent *event) {
    Text1->clear();
    QDialog::showEvent(event);
}

void Qv_SI_S02_P01::unload() {
    if (m_unloaded)
        return;
    m_unloaded = true;
    readOptions();
    m_printer.SavePrintOptions();
    if (m_caller) {
        QWidget *back = IsIndirectCard(m_caller) ? m_caller->findChild<QWidget *>(QStringLiteral("SSPanel_S02_1"))
                                                 : m_caller->findChild<QWidget *>(QStringLiteral("vaSpread1"));
        SetFocusPair(m_caller, back);
    }
    UnloadFormByHwnd(this);
}

void Qv_SI_S02_P01::closeEvent(QCloseEvent *event) {
    if (m_printer.state.progress.running) {
        event->ignore();
        return;
    }
    unload();
    QDialog::closeEvent(event);
}

void Qv_SI_S02_P01::done(int result) {
    unload();
    QDialog::done(result);
}

void RegisterQv_SI_S02_P01() {
    RegisterFormFactory(kFormName, [] { return new Qv_SI_S02_P01; });
}

} // namespace doza
