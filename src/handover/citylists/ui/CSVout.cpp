/*
 * The form from which the city lists are built, viewed and written to CSV files. Disp must come
 * first: it takes the caller and the work folder, reads the work file, creates the scratch
 * database and restores the saved options. Each list button then copies the check boxes into the
 * session and runs its builder, which works on the session whose grid the spread widget displays.
 * The output button writes whatever list the session holds, with the session's label deciding the
 * file name and the way of writing. Closing or destroying the form saves the options and drops the
 * scratch database once, and closing also brings the caller back.
 */
#include "handover/citylists/ui/CSVout.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/IniFiles.h"
#include "common/Paths.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/ToolBars.h"
#include "grid/ui/CsvSaveDialog.h"
#include "grid/ui/SpreadWidget.h"
#include "handover/citylists/CityFactoryList.h"
#include "handover/citylists/CityPointLists.h"
#include "handover/citylists/CityPriceLists.h"
#include "handover/citylists/CityRegisterList.h"
#include "handover/citylists/CityReportList.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "shell/ui/MainMenu.h"

namespace doza {

const QString CSVout::kFormName = QStringLiteral("CSVout");

namespace {

using CityListBuilder = bool (*)(CityListSession &);

// One entry per button; the position in kButtons is the button index used throughout the form.
struct ListButton {
    const char *caption;
    const char *tip;
    CityListBuilder build; // null: the list is not in this build (its button is off)
};

const char *const kOtherFormsTip = "[その他様式]⑦にて設定された公示地が対象です。";

// SSCommand1(0) to (9); (6) is the output.
const ListButton kButtons[] = {
    {"鑑定価格一覧表", nullptr, VireraKakaku_Ichiran},
    {"総括表", nullptr, Soukatsu},
    {"公示地の補正率一覧表", kOtherFormsTip, Kouji_Hoseiritu},
    {"地価調査地の時点修正・補正率一覧表", "[その他様式]⑦にて設定された基準地が対象です。", Kijun_JitenHosei},
    {"評価書", nullptr, Hyoukasho},
    {"標準宅地調書", nullptr, Hyotaku_Chousho},
    {"ファイルへ出力", nullptr, nullptr},
    {"地価公示地の時点修正・補正率一覧表", kOtherFormsTip, Kouji_JitenHosei},
    {"メモ価格", nullptr, Memo_Kakaku},
    {"大規模工場地検討", nullptr, Daikibo},
};
// Both indexes refer to positions in kButtons, as does the layout table in build(). Reordering the
// entries means changing all three.
constexpr int kOutputButton = 6;
constexpr int kFactoryButton = 9;

const QString kChosenStyle = QStringLiteral("QPushButton { background-color: rgb(239, 181, 22); color: rgb(48, 2, 3); }");
const QString kPlainStyle = QStringLiteral("QPushButton { background-color: rgb(224, 224, 224); color: black; }");

const QString kSection = QStringLiteral("CSVout");
// output() compares this with the session's label to recognise the factory list, so the two texts
// must stay identical.
const QString kFactoryList = QStringLiteral("大規模工場地");

// The writer sits in a function-local static, so it is set to FileOutCheck at first use, whatever
// the start-up order. The reference lets SetCityMarkedRowsWriter replace it.
CityMarkedRowsWriter &markedRowsWriter() {
    static CityMarkedRowsWriter writer = FileOutCheck;
    return writer;
}

} // namespace

// The writer is shared by all forms of this kind. A null writer is accepted, and output() then
// skips writing the factory list.
void SetCityMarkedRowsWriter(CityMarkedRowsWriter writer) {
    markedRowsWriter() = writer;
}

// Makes the form available under kFormName; each request to the factory creates a new form.
void RegisterCSVout() {
    RegisterFormFactory(CSVout::kFormName, [] { return new CSVout; });
}

// The session is created in the initialiser list because build() hands a pointer to its grid to
// the spread widget.
CSVout::CSVout(QWidget *parent) : QWidget(parent), m_session(std::make_unique<CityListSession>()) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("青森市仕様ファイルの作成"));
    build();
    RegisterLoadedForm(this, kFormName);
}

// Covers a form that is destroyed without a close event. The check boxes are still there at this
// point, as child widgets are deleted later by the QWidget destructor.
CSVout::~CSVout() {
    shutDown();
}

void CSVout::build() {
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    SSActiveToolBars1 = new QToolBar(this);
    SSActiveToolBars1->setObjectName(QStringLiteral("SSActiveToolBars1"));
    static const ToolDef kTools[] = {{"ID_戻る", "戻る"}};
    AddTools(SSActiveToolBars1, this, kTools, [this](const QString &id) { ToolbarCommand(id); });
    page->addWidget(SSActiveToolBars1);
    auto *top = new QFrame(this);
    top->setObjectName(QStringLiteral("TopLine"));
    top->setFrameShape(QFrame::HLine);
    page->addWidget(top);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("SSScroll1"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    page->addWidget(scroll, 1);
    auto *panel = new QWidget(scroll);
    panel->setObjectName(QStringLiteral("SSPanel1(0)"));
    scroll->setWidget(panel);
    auto *box = new QVBoxLayout(panel);
    // The grid is 20 pixels (300 twips) narrower than the client area and ends as far above its bottom.
    box->setContentsMargins(0, 0, 20, 20);

    auto *title = new QLabel(QStringLiteral(" 青森市仕様ファイルの作成"), panel);
    title->setObjectName(QStringLiteral("SSTitlePanel"));
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt;"));
    box->addWidget(title);

    auto *options = new QHBoxLayout;
    const char *checkCaptions[] = {"所在を市区町村名＋所在地番で出力する", "鑑定価格一覧表は[埼玉]仕様で出力する",
                                   "用途区分は、課税用途区分を出力する"};
    for (int i = 0; i < 3; ++i) {
        Check1[size_t(i)] = new QCheckBox(QString::fromUtf8(checkCaptions[i]), panel);
        Check1[size_t(i)]->setObjectName(QStringLiteral("Check1(%1)").arg(i));
        options->addWidget(Check1[size_t(i)]);
    }
    // The default for a work folder without a saved setting; readOptions() changes it only when
    // the INI file has a value.
    Check1[0]->setChecked(true);
    options->addStretch();
    box->addLayout(options);

    auto *buttons = new QGridLayout;
    for (int i = 0; i < 10; ++i) {
        const ListButton &b = kButtons[i];
        auto *button = SSCommand1[size_t(i)] = new QPushButton(QString::fromUtf8(b.caption), panel);
        button->setObjectName(QStringLiteral("SSCommand1(%1)").arg(i));
        button->setAutoDefault(false);
        button->setStyleSheet(kPlainStyle);
        if (b.tip)
            button->setToolTip(QString::fromUtf8(b.tip));
        // The output button has no builder and is switched on by its index; another entry with a
        // null builder stays disabled.
        button->setEnabled(i == kOutputButton || b.build);
        connect(button, &QPushButton::clicked, this, [this, i] { RunGuarded([&] { SSCommand1_Click(i); }); });
    }
    // Lists in the first row, the published points in the second, the output at the end.
    const int layout[][2] = {{0, 0}, {1, 0}, {5, 0}, {4, 0}, {8, 0}, {9, 0}, {2, 1}, {7, 1}, {3, 1}, {6, 1}};
    // The next free column of each grid row. Buttons 0, 1, 5, 4, 8 and 9 fill columns 0 to 5 of
    // the first row, and 2, 7, 3 and 6 fill columns 0 to 3 of the second, so the order in the
    // layout table is the order from left to right.
    int col[2] = {0, 0};
    for (const auto &[index, row] : layout)
        buttons->addWidget(SSCommand1[size_t(index)], row, col[row]++);
    box->addLayout(buttons);

    Label1 = new QLabel(panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setStyleSheet(QStringLiteral("font-weight: bold;"));
    box->addWidget(Label1);
    // The widget works on the session's own grid, so there is no second copy of the list to keep
    // in step.
    vaSpread1 = new SpreadWidget(panel, &m_session->grid);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    box->addWidget(vaSpread1, 1);
}

// Expects the caller as first argument, either an object or a form name, and the work folder as
// second. An object that is not a widget leaves m_caller null, but its object name is still kept
// for returnToCaller().
void CSVout::Disp(const QVariantList &args) {
    const QVariant caller = args.value(0);
    if (caller.canConvert<QObject *>() && caller.value<QObject *>()) {
        m_caller = qobject_cast<QWidget *>(caller.value<QObject *>());
        m_callerName = caller.value<QObject *>()->objectName();
    } else {
        m_callerName = caller.toString();
    }
    szFolder = AddBackslash(args.value(1).toString());
    // Without this file there is nothing to list. The form closes itself before the work file is
    // read or the scratch database created.
    if (!FileExists(szFolder + QStringLiteral("SI_01.mdb"))) {
        MsgBox(QStringLiteral("まだデータが足りません"), vbOKOnly);
        close();
        return;
    }
    CityListSession &s = *m_session;
    // Work data and scratch database must be ready before the form is shown, since the builders
    // called by the buttons rely on both.
    s.work = ReadCityWorkFile(szFolder);
    Create_TempCSV(s.scratch, szFolder);
    // The parent test keeps a form that already sits in a frame from being added to the MDI area a
    // second time. It must precede the FormFrame calls, which are to find the new frame.
    if (MainWindow *main = FindMainWindow(); main && !parentWidget())
        main->mdiArea()->addSubWindow(this);
    readOptions();
    FormFrame(this)->showMaximized();
    show();
    FormFrame(this)->raise();
}

// An absent value leaves the check box at its default, while any number other than 0 ticks it.
void CSVout::readOptions() {
    const QString ini = szFolder + QStringLiteral("Vovov.ini");
    for (int i = 0; i < 3; ++i) {
        const QString v = ReadIni(kSection, QStringLiteral("Check1(%1)").arg(i), ini);
        if (!v.isEmpty())
            Check1[size_t(i)]->setChecked(Val(v) != 0);
    }
    m_initDir = ReadIni(kSection, QStringLiteral("InitDir"), ini);
}

// Writes 1 or 0 for the check boxes, the form readOptions() expects, and the folder part of the
// last file path proposed or chosen.
void CSVout::writeOptions() {
    const QString ini = szFolder + QStringLiteral("Vovov.ini");
    std::vector<ProfileValue> values;
    for (int i = 0; i < 3; ++i)
        values.push_back({kSection, QStringLiteral("Check1(%1)").arg(i),
                          Check1[size_t(i)]->isChecked() ? QStringLiteral("1") : QStringLiteral("0")});
    values.push_back({kSection, QStringLiteral("InitDir"), PathParentPart(m_dialogFile)});
    WriteIniValues(ini, values);
}

void CSVout::highlight(int index) {
    for (int i = 0; i <= 8; ++i)
        SSCommand1[size_t(i)]->setStyleSheet(i == index ? kChosenStyle : kPlainStyle);
}

void CSVout::SSCommand1_Click(int index) {
    if (index < 0 || index > 9)
        return;
    highlight(index);
    if (index == kOutputButton) {
        output();
        return;
    }
    CityListSession &s = *m_session;
    // Taken at every click, so a list always reflects the check boxes as they are when it is
    // built. Changing a box afterwards does not alter the list on display.
    s.options = {Check1[0]->isChecked(), Check1[1]->isChecked(), Check1[2]->isChecked()};
    if (const CityListBuilder build = kButtons[index].build)
        build(s);
    // Shows the name of the list the session now holds, the same text output() uses for the file.
    Label1->setText(s.label);
    if (index == kFactoryButton)
        MsgBox(QStringLiteral("表示された標準宅地で、「大規模工場地」に印をつけて、\n［ファイルへ出力］をしてください。"),
               vbInformation);
}

void CSVout::output() {
    CityListSession &s = *m_session;
    // An empty label means that no list has been built yet, so there is nothing to write.
    if (s.label.isEmpty())
        return;
    // The folder remembered from an earlier session is preferred, otherwise the work folder is
    // proposed.
    const QString folder = AddBackslash(m_initDir.isEmpty() ? szFolder : m_initDir);
    const CsvSaveDialog shown = CsvSaveDialogOf(this);
    // Wraps the real dialog to note the path for writeOptions(). The proposal is stored first, so
    // it remains when the user cancels; a chosen path replaces it. The empty result of a cancelled
    // dialog is passed on unchanged to the writer.
    const CsvSaveDialog dialog = [this, shown](const QString &filter, const QString &proposed) {
        m_dialogFile = proposed;
        const QString chosen = shown(filter, proposed);
        if (!chosen.isEmpty())
            m_dialogFile = chosen;
        return chosen;
    };
    if (s.label == kFactoryList) {
        // The name is taken from the first grid row, with column 2 padded to three digits. With 7,
        // A and B in columns 2 to 4 it becomes "007A_B_大規模工場地.csv".
        const QString name = QStringLiteral("%1").arg(qlonglong(Val(s.grid.GetText(2, 1))), 3, 10, QChar(u'0')) +
                             s.grid.GetText(3, 1) + u'_' + s.grid.GetText(4, 1) + u'_' + s.label +
                             QStringLiteral(".csv");
        if (markedRowsWriter())
            markedRowsWriter()(s, dialog, folder + name);
        return;
    }
    // All other lists go out through the session's lister under their label, for example
    // "評価書.csv".
    s.lister.FileOut(dialog, folder + s.label + QStringLiteral(".csv"), this);
}

// The doza:: prefix is needed: inside the class the bare name finds this member, which hides the
// free function of the same name. SI_01_get below needs it for the same reason.
QString CSVout::Prn_Youto_Change(const QString &value) const {
    return doza::Prn_Youto_Change(m_session->work.useNames, value);
}

// Reads the point data from the work folder again on each call, so szFolder must have been set by
// Disp.
QString CSVout::SI_01_get(int nType) const {
    return doza::SI_01_get(ReadPricePoint(szFolder), nType);
}

void CSVout::ToolbarCommand(const QString &id) {
    if (id == u"ID_戻る")
        close();
}

void CSVout::shutDown() {
    // Nothing to keep or remove before Disp named the work folder.
    if (m_shutDown || szFolder.isEmpty())
        return;
    // Set before the work starts, so the destructor does not repeat it after closeEvent, even when
    // a step has failed.
    m_shutDown = true;
    // Also run from the destructor: nothing may leave it.
    try {
        writeOptions();
        Drop_TempCSV(m_session->scratch, szFolder);
    } catch (const std::exception &) {
    }
}

// The order matters: options and scratch data are dealt with while the form is still whole, then
// the form is unloaded, and only then does the caller come to the front.
void CSVout::closeEvent(QCloseEvent *event) {
    shutDown();
    UnloadClosingForm(this, event);
    returnToCaller();
}

// A caller known as a widget is brought back through its frame. One known by name alone is handled
// only for SI_MENU1, in upper or lower case; for another name nothing is shown.
void CSVout::returnToCaller() {
    if (m_caller) {
        QWidget *frame = FormFrame(m_caller);
        frame->show();
        frame->raise();
        frame->activateWindow();
        return;
    }
    if (m_callerName.compare(QStringLiteral("SI_MENU1"), Qt::CaseInsensitive) == 0)
        ShowMainMenu();
}

} // namespace doza
