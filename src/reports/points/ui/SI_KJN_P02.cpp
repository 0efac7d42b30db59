/*
 * Runs the options dialog of the rate lists. Prepare loads the stored options into the printer and
 * showOptions puts them into the controls; takeOptions goes the other way, before a print and
 * again in unload, which writes them to the ini file. The printer's options are thus the shared
 * state, while the controls hold the current choice as long as the dialog is open. Toolbar,
 * buttons and colouring come from the card print dialog.
 */
#include "reports/points/ui/SI_KJN_P02.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "cases/datalist/DataListState.h"
#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "platform/db/DbError.h"
#include "reports/development/ui/Qv_SI_Z01_P01.h"
#include "reports/output/PrintJob.h"
#include "reports/points/ui/SI_KJN_P01.h"
#include "settings/SettingsLoader.h"

namespace doza {

namespace {

const QString kFormName = QString::fromLatin1(kPointRateListForm);

} // namespace

SI_KJN_P02::SI_KJN_P02(QWidget *parent) : UnloadOnceDialog(parent) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("【印刷】"));
    resize(570, 567); // 8550 by 8500 twips
    auto *layout = new QVBoxLayout(this);
    tools = AddPointPrintToolbar(this, layout, [this](const QString &id) { toolCommand(id); });
    AddPrintTitle(this, layout, QStringLiteral("Label2"), QStringLiteral("公示地・基準地　補正率一覧印刷"));
    // Sized in advance because the groups store their buttons by option number and not in order: 4
    // is added before 3. repaintChoices walks all eight entries, so no button may be checked until
    // every group exists.
    Option1.resize(8);
    // Radio buttons with the same parent exclude each other in Qt, so a group box of its own makes
    // each of the three choices independent: 0 to 1, 2 to 4 and 5 to 7.
    const auto addGroup = [&](const QString &title, std::initializer_list<std::pair<int, const char *>> items) {
        auto *frame = new QGroupBox(title, this);
        auto *frameLayout = new QVBoxLayout(frame);
        for (const auto &[index, caption] : items) {
            auto *o = new QRadioButton(QString::fromUtf8(caption), frame);
            o->setObjectName(QStringLiteral("Option1_%1").arg(index));
            connect(o, &QRadioButton::toggled, this, [this] { repaintChoices(); });
            frameLayout->addWidget(o);
            Option1[index] = o;
        }
        layout->addWidget(frame);
        return frame;
    };
    addGroup(QStringLiteral("ページ番号"), {{0, "印刷する"}, {1, "印刷しない"}});
    // The captions are empty for now because they name the price year, which Prepare reads at each
    // opening.
    frameOfficial = addGroup(QStringLiteral("公示地"), {{2, ""}, {4, ""}, {3, ""}});
    const std::pair<int, const char *> checks[] = {{1, "個性率が無い場合は、「標準画地」と印刷する"},
                                                   {2, "「殿」を印刷する"},
                                                   {3, "不動産鑑定士名は印刷しない(手書きする)"}};
    for (const auto &[index, caption] : checks) {
        auto *c = new QCheckBox(QString::fromUtf8(caption), this);
        c->setObjectName(QStringLiteral("Check%1").arg(index));
        connect(c, &QCheckBox::toggled, this, [this] { repaintChoices(); });
        layout->addWidget(c);
        Check[index] = c;
    }
    QGroupBox *formNo = addGroup(QStringLiteral("様式番号"), {{5, "なし"}, {6, "（別紙様式５）"}, {7, "手入力"}});
    imTxt = new QLineEdit(formNo);
    imTxt->setObjectName(QStringLiteral("imTxt"));
    formNo->layout()->addWidget(imTxt);
    for (const char *note : {"※標準化補正後の価格は、設定事項－価格―標準価格の端数処理方法により計算されます。",
                             "※発行番号・発行日付は表題入力で入力してください。"})
        layout->addWidget(new QLabel(QString::fromUtf8(note), this));
    CSCmdBtn1 = AddPointPrintButtons(this, layout, [this](int i) { command(i); });
    AddPrintStatus(this, layout, Text1, CSMeter1);
    DisableSpinButtons(this);
    followRunAndRegister(kFormName, Text1, CSMeter1);
}

// Clears the callback while the widgets still exist; the print loop tests it before each call, so
// an empty one is simply skipped.
SI_KJN_P02::~SI_KJN_P02() {
    m_printer.progress.repaint = nullptr;
}

// Paints everything, not just the button that was clicked, since choosing one radio button also
// unchecks another.
void SI_KJN_P02::repaintChoices() {
    PaintPointChoices({Option1.begin(), Option1.end()}, false);
    std::vector<QAbstractButton *> checks;
    for (const auto &[index, c] : Check)
        checks.push_back(c);
    PaintPointChoices(checks, true);
}

void SI_KJN_P02::Prepare(const QString &kind, int mode) {
    m_printer.kind = kind;
    m_mode = mode;
    try {
        LoadSettings();
    } catch (const DbError &) {
        // The opener has told the user; the settings stay as they were.
    }
    // Hiding the group does not change its buttons. The official choice is still read by
    // takeOptions and saved, so a benchmark print leaves it as it was.
    frameOfficial->setVisible(false);
    if (kind == kOfficialKind) {
        for (int option : {2, 4, 3})
            Option1[option]->setText(PointRateOptionCaption(option));
        frameOfficial->setVisible(true);
        Option1[6]->setText(QStringLiteral("（別紙様式５）"));
    } else {
        Option1[6]->setText(QStringLiteral("（別紙様式４）"));
    }
    // Loading keeps the present value where a key is missing, so the options go back to their
    // defaults first. Otherwise choices from an earlier opening would remain.
    m_printer.options = PointRateListOptions{};
    LoadPointRateListOptions(m_printer.options);
    showOptions();
}

void SI_KJN_P02::Disp(const QString &kind, int mode, bool printAll, const QString &text) {
    m_printAll = printAll;
    m_text = text;
    Prepare(kind, mode);
    exec();
}

void SI_KJN_P02::showOptions() {
    const PointRateListOptions &o = m_printer.options;
    // Checking one button unchecks the others of its group, so if the options mark two, the higher
    // number wins: with 2 and 3 both true, 3 stays checked. Reading the buttons back later gives
    // one choice per group.
    for (int i = 0; i < 8; ++i)
        if (o.option[i])
            Option1[i]->setChecked(true);
    const bool checks[] = {o.check1, o.check2, o.check3};
    for (int i = 0; i < 3; ++i)
        Check[i + 1]->setChecked(checks[i]);
    imTxt->setText(o.imTxt);
    // Needed although toggled repaints too, because Qt sends that signal only on a change. A box
    // that was unchecked and stays so would keep its old colours.
    repaintChoices();
}

void SI_KJN_P02::takeOptions() {
    PointRateListOptions &o = m_printer.options;
    for (int i = 0; i < 8; ++i)
        o.option[i] = Option1[i]->isChecked();
    o.check1 = Check[1]->isChecked();
    o.check2 = Check[2]->isChecked();
    o.check3 = Check[3]->isChecked();
    o.imTxt = imTxt->text();
}

// The controls are read first, so the print uses what is on the screen and not what was loaded
// from the file.
void SI_KJN_P02::run(int printMode) {
    takeOptions();
    if (m_mode == 1) {
        const PointCard &card = pointMasterCard();
        // The card's text and two numbers go in as era, year and month, which PrintShown checks
        // against the year of the form.
        m_printer.PrintShown(card.keyInputs(), card.text[1], card.number[4], card.number[5], printMode);
    } else {
        m_printer.PrintTicked(dataList(), printMode);
    }
}

void SI_KJN_P02::command(int index) {
    if (m_printer.progress.running)
        return;
    if (index == 2) {
        close();
        return;
    }
    // Unknown numbers are turned away here, so the choice of print mode below can take 3 for
    // granted once 0 and 1 are ruled out.
    if (index != 0 && index != 1 && index != 3)
        return;
    if (index == 3) {
        const QString path = SavePdfDialog(this);
        if (path.isEmpty())
            return;
        // Set before run, which has no path argument. Without a file name the method has already
        // returned, with the dialog still open.
        printJob().gszPdfPath = path;
    }
    run(index == 0 ? kPrintPrinter : index == 1 ? kPrintPreview : kPrintPdf);
    // Unlike the card dialog, this one closes after a preview or a PDF as well.
    close();
}

void SI_KJN_P02::toolCommand(const QString &toolId) {
    if (!m_printer.progress.running)
        PrintToolCommand(this, kFormName, toolId);
}

void SI_KJN_P02::showEvent(QShowEvent *event) {
    Text1->clear();
    QDialog::showEvent(event);
}

// Reads the controls once more, since they may have changed after the last print or there may have
// been no print at all.
void SI_KJN_P02::unload() {
    takeOptions();
    SavePointRateListOptions(m_printer.options);
}

void RegisterSI_KJN_P02() {
    RegisterFormFactory(kFormName, [] { return new SI_KJN_P02; });
}

} // namespace doza
