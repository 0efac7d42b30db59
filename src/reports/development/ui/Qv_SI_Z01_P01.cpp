/*
 * Shows the print options of the development case card and starts the run they describe. The
 * settings live in m_printer.options: showOptions copies them to the controls, and readOptions
 * takes them back before a run, a PDF, a mode change or saving. The calling form decides what
 * prints: the development card prints the case it shows, another form the ticked rows of its grid.
 * During a run the printer reports through its repaint callback, and commands are ignored until it
 * ends.
 */
#include "reports/development/ui/Qv_SI_Z01_P01.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "cases/CaseCardSession.h"
#include "cases/DevelopmentCard.h"
#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "reports/output/PrintJob.h"
#include "reports/ui/PrinterOpt.h"

namespace doza {

namespace {

const QString kFormName = QString::fromLatin1(kDevCardPrintForm);

// The form is recognised by its object name, without regard to case; a null form is not the card.
bool IsDevelopmentCard(const QWidget *form) {
    return form && form->objectName().compare(QStringLiteral("SI_Z01"), Qt::CaseInsensitive) == 0;
}

} // namespace

Qv_SI_Z01_P01::Qv_SI_Z01_P01(QWidget *caller, QWidget *parent) : CardDialogBase(parent) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("【印刷】"));
    m_caller = caller ? caller : ActiveFormForDialog(this);
    // The controls must exist before the steps below, which fill and set them.
    build();
    DisableSpinButtons(this);
    // Cases a run loads onto the development card are not saved back; the card reloads its own case later.
    developmentCardSession().cardState = 1;
    if (IsDevelopmentCard(m_caller)) {
        Label1->setText(CardCaseCaption(developmentCardSession().card, QStringLiteral("ImT_Z01_1"),
                                        QStringLiteral("ImN_Z01_1"), QStringLiteral("　")));
        Label1->setVisible(true);
    }
    // Filling comes before showOptions because clearing a list and adding items changes the
    // combo's edit text, which would overwrite the saved credit.
    FillCreditLists();
    m_printer.LoadPrintOptions();
    showOptions();
    ShowCommandButtons(0);
    // The callback holds this dialog, so the destructor takes it out again.
    m_printer.progress.repaint = [this] { showProgress(); };
    RegisterLoadedForm(this, kFormName);
    CenterFormOnScreen(this);
}

Qv_SI_Z01_P01::~Qv_SI_Z01_P01() {
    m_printer.progress.repaint = nullptr;
}

void Qv_SI_Z01_P01::build() {
    auto *layout = new QVBoxLayout(this);
    menu01_01 = AddPrintFileMenu(this, layout, [this](int i) { menuCommand(i); });
    AddPrintTitle(this, layout, QStringLiteral("Label2_1"), QStringLiteral("造成事例カード印刷"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setVisible(false);
    layout->addWidget(Label1);

    // The number names the control and is its key in SSCheck. showOptions and readOptions look up
    // the same numbers, so a check needs its entry in both to be shown and read.
    auto check = [this](int index, const char *caption) {
        auto *c = new QCheckBox(QString::fromUtf8(caption), this);
        c->setObjectName(QStringLiteral("SSCheck%1").arg(index));
        connect(c, &QCheckBox::toggled, c, [c](bool on) { PaintPrintChoice(c, on, true); });
        SSCheck[index] = c;
        return c;
    };
    // Buttons are kept in caption order, and the position is the option's value: for the page
    // groups 0 prints and 1 does not. The name takes the group size before the button is added, so
    // the first is "SSOption1_0". Sharing one parent box makes the buttons of a group exclude each
    // other.
    auto options = [](const QString &name, QWidget *box, std::initializer_list<const char *> captions,
                      QBoxLayout *into) {
        std::vector<QRadioButton *> group;
        for (const char *caption : captions) {
            auto *b = new QRadioButton(QString::fromUtf8(caption), box);
            b->setObjectName(QStringLiteral("%1_%2").arg(name).arg(group.size()));
            connect(b, &QRadioButton::toggled, b, [b](bool on) { PaintPrintChoice(b, on, false); });
            into->addWidget(b);
            group.push_back(b);
        }
        return group;
    };
    const CardPageFrame frames[] = {
        {"[H23様式]　造成事例カード", &SSOption1, "SSOption1", {{12, "○付け様式"}, {8, "【事例番号】を印刷する。"}}},
        {"[H23様式]　付帯費用の内訳～",
         &SSOption2,
         "SSOption2",
         {{13, "○付け様式"}, {9, "右上に【管理番号】を印刷する。"}}},
        {"[H23様式]　事例位置図",
         &SSOption3,
         "SSOption3",
         {{10, "【事例番号】を印刷する。"}, {17, "作成者を印刷しない。"}}},
    };
    AddCardPageFrames(
        this, layout, frames,
        [&](QWidget *box, const QString &name, QBoxLayout *row) {
            return options(name, box, {"印刷する", "印刷しない"}, row);
        },
        [&](QWidget *, int index, const char *caption) { return check(index, caption); });
    auto *labels = new QGroupBox(QStringLiteral("○ラベル印字"), this);
    auto *labelRow = new QHBoxLayout(labels);
    // The order gives the values 0 to 2, the range LoadDevCardPrintOptions accepts.
    SSOption5 = options(QStringLiteral("SSOption5"), labels, {"印刷しない", "『焼』を印字", "『再』を印字"}, labelRow);
    layout->addWidget(labels);

    auto *grid = new QGridLayout;
    grid->addWidget(check(1, "市区町村名＋所在地で印刷する"), 0, 0);
    grid->addWidget(check(2, "両面印刷する(両面印刷可能なﾌﾟﾘﾝﾀに限る)"), 0, 1);
    grid->addWidget(check(3, "位置図も印刷する"), 1, 0);
    grid->addWidget(check(4, "縮尺を印刷しない"), 1, 1);
    grid->addWidget(check(5, "事例区分により、『秘』を印字する"), 2, 0, 1, 2);
    layout->addLayout(grid);

    auto *credits = new QGroupBox(QStringLiteral("地図クレジット表記"), this);
    auto *creditGrid = new QGridLayout(credits);
    // The row ties check and text together: SSCheck11 goes with Cbo[0] for the location map,
    // SSCheck20 with Cbo[1] for the topographic map.
    const std::pair<int, const char *> creditChecks[] = {{11, "位置図に印刷する"}, {20, "地形図に印刷する"}};
    for (int i = 0; i < 2; ++i) {
        creditGrid->addWidget(check(creditChecks[i].first, creditChecks[i].second), i, 0);
        auto *c = new QComboBox(credits);
        c->setObjectName(QStringLiteral("Cbo_%1").arg(i));
        c->setEditable(true);
        c->setMinimumContentsLength(30);
        creditGrid->addWidget(c, i, 1);
        Cbo.push_back(c);
    }
    layout->addWidget(credits);

    AddPrintCopies(this, layout, QStringLiteral("ImNumber1"), ImNumber1, imNumber2);
    // The lower limit of 1 keeps a run started here from having no copies to loop over.
    ImNumber1->setRange(1, 99);
    CSCmdBtn1 = AddPrintButtons(this, layout, [this](int i) { command(i); });
    AddPrintStatus(this, layout, Text1, CSMeter1);
}

void Qv_SI_Z01_P01::FillCreditLists() {
    const QStringList choices = DevCardCreditChoices();
    for (QComboBox *c : Cbo) {
        c->clear();
        c->addItems(choices);
    }
}

void Qv_SI_Z01_P01::showOptions() {
    const DevCardPrintOptions &o = m_printer.options;
    const std::pair<int, bool> checks[] = {{1, o.SSCheck1},   {2, o.SSCheck2},   {3, o.SSCheck3},   {4, o.SSCheck4},
                                           {5, o.SSCheck5},   {8, o.SSCheck8},   {9, o.SSCheck9},   {10, o.SSCheck10},
                                           {11, o.SSCheck11}, {12, o.SSCheck12}, {13, o.SSCheck13}, {17, o.SSCheck17},
                                           {20, o.SSCheck20}};
    for (const auto &[index, on] : checks) {
        SSCheck[index]->setChecked(on);
        // Painted explicitly because setChecked sends toggled only when the state changes; a box
        // already in the right state would otherwise not be painted.
        PaintPrintChoice(SSCheck[index], on, true);
    }
    const std::pair<std::vector<QRadioButton *> *, int> groups[] = {
        {&SSOption1, o.SSOption1}, {&SSOption2, o.SSOption2}, {&SSOption3, o.SSOption3}, {&SSOption5, o.SSOption5}};
    // Qt does not let the checked button of an exclusive group be unchecked directly. Going from 0
    // to 1, the first pass leaves button 0 checked; checking button 1 then releases it, and its
    // toggled signal paints it again.
    for (const auto &[group, chosen] : groups)
        for (size_t i = 0; i < group->size(); ++i) {
            (*group)[i]->setChecked(int(i) == chosen);
            PaintPrintChoice((*group)[i], int(i) == chosen, false);
        }
    Cbo[0]->setEditText(o.Cbo0);
    Cbo[1]->setEditText(o.Cbo1);
    ImNumber1->setValue(o.ImNumber1);
    // The print job takes a level outside 0 to 4 as 0; the control shows what will be used.
    imNumber2->setValue(o.imNumber2 >= 0 && o.imNumber2 <= 4 ? o.imNumber2 : 0);
}

void Qv_SI_Z01_P01::readOptions() {
    DevCardPrintOptions &o = m_printer.options;
    // This list and the one below are paired by position: the seventh entry is SSCheck9 and the
    // seventh index is 9. Insert or remove in both at the same place.
    bool *checks[] = {&o.SSCheck1,  &o.SSCheck2,  &o.SSCheck3,  &o.SSCheck4,  &o.SSCheck5,  &o.SSCheck8, &o.SSCheck9,
                      &o.SSCheck10, &o.SSCheck11, &o.SSCheck12, &o.SSCheck13, &o.SSCheck17, &o.SSCheck20};
    const int indexes[] = {1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 17, 20};
    for (size_t i = 0; i < std::size(indexes); ++i)
        *checks[i] = SSCheck[indexes[i]]->isChecked();
    // A group with no checked button reads as 0, which for the page groups means that the page
    // prints.
    auto chosen = [](const std::vector<QRadioButton *> &group) {
        for (size_t i = 0; i < group.size(); ++i)
            if (group[i]->isChecked())
                return int(i);
        return 0;
    };
    o.SSOption1 = chosen(SSOption1);
    o.SSOption2 = chosen(SSOption2);
    o.SSOption3 = chosen(SSOption3);
    o.SSOption5 = chosen(SSOption5);
    o.Cbo0 = Cbo[0]->currentText();
    o.Cbo1 = Cbo[1]->currentText();
    o.ImNumber1 = ImNumber1->value();
    o.imNumber2 = imNumber2->value();
}

// Blocks in exec until the dialog is closed.
void Qv_SI_Z01_P01::Disp(int mode, int modal) {
    m_modal = modal;
    ShowCommandButtons(mode);
    exec();
}

// Mode 1 leaves only the fifth button visible; another mode shows the first four and hides the
// fifth.
void Qv_SI_Z01_P01::ShowCommandButtons(int mode) {
    for (int i = 0; i < 4; ++i)
        CSCmdBtn1[i]->setVisible(mode != 1);
    CSCmdBtn1[4]->setVisible(mode == 1);
}

bool Qv_SI_Z01_P01::CreatePDF(const QString &fileName) {
    // The controls are read first, so the PDF follows what they show at this moment, even if the
    // dialog was never displayed.
    readOptions();
    return m_printer.CreatePDF(fileName, developmentCardSession().card);
}

void Qv_SI_Z01_P01::SetHyokaPrn(bool on) {
    readOptions();
    // Has to be found out before the call, since the printer takes over the new mode there. On a
    // change it has reread the stored options, and the controls must follow.
    const bool changed = on != m_printer.HyokaPrn();
    m_printer.SetHyokaPrn(on);
    if (changed)
        showOptions();
}

void Qv_SI_Z01_P01::showProgress() {
    ShowPrintProgress(m_printer.progress, Text1, CSMeter1);
}

void Qv_SI_Z01_P01::command(int index) {
    // Window events can be handled while a run is going on, so a second click could arrive here;
    // it must not start another run on the same card record.
    if (m_printer.progress.running)
        return;
    switch (index) {
    case 0:
    case 2:
    case 3: {
        readOptions();
        DevCardPrintOptions &o = m_printer.options;
        // Button 0 prints, 2 previews and 3 writes a PDF; other numbers go to closeCommand below.
        o.mode = index == 0 ? kPrintPrinter : index == 2 ? kPrintPreview : kPrintPdf;
        if (o.mode == kPrintPdf) {
            // A PDF is made without duplex. The check is cleared before the file is asked for, so
            // it stays cleared after a cancel, which leaves the dialog open and prints nothing.
            o.SSCheck2 = false;
            SSCheck[2]->setChecked(false);
            const QString file = SavePdfDialog(this);
            if (file.isEmpty())
                return;
            printJob().gszPdfPath = file;
        }
        // This may clear SSCheck2 in the options, for example when one page is switched off. The
        // check box has to follow, because unload reads the controls again and saves what they
        // show.
        const int duplex = DevCardRunDuplex(o);
        SSCheck[2]->setChecked(o.SSCheck2);
        // A caller that is neither the card nor a form with the grid prints nothing, and the
        // dialog closes all the same.
        if (IsDevelopmentCard(m_caller)) {
            m_printer.PRN_MAIN2(developmentCardSession().card, duplex);
        } else if (GridModel *list = FormGrid(m_caller, QStringLiteral("vaSpread1"))) {
            m_printer.PRN_MAIN(*list, duplex);
        }
        close();
        break;
    }
    default:
        closeCommand(index);
        break;
    }
}

void Qv_SI_Z01_P01::menuCommand(int index) {
    // The menu is blocked during a run just like the buttons.
    if (!m_printer.progress.running)
        PrintFileMenuCommand(this, kFormName, index);
}

void Qv_SI_Z01_P01::showEvent(QShowEvent *event) {
    // Removes the end message of an earlier run before the dialog appears again.
    Text1->clear();
    QDialog::showEvent(event);
}

void Qv_SI_Z01_P01::unload() {
    // The options are kept whether or not anything was printed. Focus then goes back to the card's
    // panel or to the grid, depending on the caller.
    keepOptions();
    if (m_caller) {
        QWidget *back = IsDevelopmentCard(m_caller) ? m_caller->findChild<QWidget *>(QStringLiteral("SSPanel_Z01_1"))
                                                    : m_caller->findChild<QWidget *>(QStringLiteral("vaSpread1"));
        SetFocusPair(m_caller, back);
    }
}

void Qv_SI_Z01_P01::keepOptions() {
    // Without this, changes made since the last command would not reach the saved options.
    readOptions();
    m_printer.SavePrintOptions();
}

void RegisterQv_SI_Z01_P01() {
    // The factory names no caller, so the constructor finds the form through ActiveFormForDialog.
    RegisterFormFactory(kFormName, [] { return new Qv_SI_Z01_P01; });
}

} // namespace doza
