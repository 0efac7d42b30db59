/*
 * Runs the report review screen: two tab panels hold the thresholds and the list ticks, and the
 * buttons of the second panel start the output. The widgets themselves hold the current options;
 * options() reads them, LoadReviewOptions fills them from the stored values, and the output
 * commands store them again after each run. Printing, preview and PDF all pass through
 * RunReviewOutput, which builds the ticked lists, sends them out and keeps the form locked
 * meanwhile. Widgets are found by fixed index numbers, so those numbers must agree between the
 * panels, the stored options and the commands.
 */
#include "appraisal/review/ui/SI_UT_003.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/PrinterSettings.h"
#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/checks/ClsPrint.h"
#include "reports/output/PrintJob.h"
#include "reports/ui/PrinterOpt.h"

namespace doza {

const QString SI_UT_003::kFormName = QStringLiteral("SI_UT_003");

namespace {

// RunTool compares against these ids literally, so an id changed here must be changed there too.
constexpr ToolDef kTools[] = {
    {"ID_印刷設定", "印刷設定"},
    {"ID_プリンターの設定", "プリンターの設定"},
    {"ID_戻る", "戻る"},
};

struct ListText {
    const char *caption;
    const char *note;
};
// The position in this table is the list number: entry i labels Che[i], whose tick becomes
// flags[i] in RunReviewOutput. Reordering the entries would put the texts beside the wrong lists.
constexpr ListText kLists[kReviewListCount] = {
    {"取引事例に係る補正内容の審査", "取引事例の標準化補正や地域格差等のﾁｪｯｸを行います。"},
    {"同一事例の標準化補正等審査",
     "同一評価員が同一事例を採用している場合に、事情補正～標準  化補正の値が一つでも異なっている場合に表示されます。"},
    {"同一評価員における地域要因の整合性審査(公示地)", "公示地と同一事例を比較した場合の整合性審査を行います。"},
    {"同一評価員における地域要因の整合性審査(基準地)", "基準地と同一事例を比較した場合の整合性審査を行います。"},
    {"取引事例に係る時点修正率の審査", "取引事例の時点修正率のﾁｪｯｸを行います。(100+(月率変動率×  期間))"},
};

// The floor-area-ratio table the correction-content list checks a case against.
const char *kRatioTable =
    "<table border='1' cellspacing='0' cellpadding='2'>"
    "<tr><th>用途地域</th><th>前面道路12m以上</th><th>前面道路12m未満</th></tr>"
    "<tr><td>1低専、2低専</td><td>50、60、80、100、150、200</td><td rowspan='3'>左記のうち 道路幅員(m)×0.4 "
    "以下</td></tr>"
    "<tr><td>1中専、2中専</td><td>100、150、200、300</td></tr>"
    "<tr><td>1住居、2住居、準住居</td><td>200、300、400</td></tr>"
    "<tr><td>近商、準工、工業、工専</td><td>200、300、400</td><td rowspan='3'>左記のうち 道路幅員(m)×0.6 "
    "以下</td></tr>"
    "<tr><td>商業</td><td>200、300、400、500、600、700、800、900、1000</td></tr>"
    "<tr><td>無</td><td>400、100、200、300</td></tr>"
    "</table>（容積率 ％）";

QLabel *note(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// Enables the form and restores the pointer however the output ends. A box the output shows on the way
// lifts the busy state while it is up: a box over a disabled window is disabled too and, on X, not drawn.
class BusyScope {
public:
    // Setting an empty handler is the way to get hold of the current one. It is kept in m_boxes,
    // both for the wrapper to call and for the destructor to put back.
    explicit BusyScope(QWidget *form) : m_form(form) {
        m_form->setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_boxes = SetMsgBoxHandler({});
        if (!m_boxes)
            return; // no box is shown at all
        // Override cursors form a stack: the arrow is laid over the wait cursor for the time of
        // the box, and one restore brings the wait cursor back. The form is disabled again before
        // the answer goes back to the code that asked.
        SetMsgBoxHandler([this](const MsgBoxCall &call) {
            m_form->setEnabled(true);
            QApplication::setOverrideCursor(Qt::ArrowCursor);
            const int answer = m_boxes(call);
            QApplication::restoreOverrideCursor();
            m_form->setEnabled(false);
            return answer;
        });
    }
    // The installed wrapper captures this object, so the former handler must be back before the
    // object is gone. The cursor restore matches the one set in the constructor.
    ~BusyScope() {
        SetMsgBoxHandler(m_boxes);
        QApplication::restoreOverrideCursor();
        m_form->setEnabled(true);
    }
    // A copy would undo the cursor and the handler a second time, and the wrapper would still
    // point to the first object.
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    QWidget *m_form;
    MsgBoxHandler m_boxes;
};

} // namespace

SI_UT_003::SI_UT_003(QWidget *parent) : QWidget(parent) {
    setObjectName(kFormName);
    setWindowTitle(U("評価書審査"));
    m_work = new GridModel(this);
    buildControls();
    // Runs after buildControls, because the number inputs have to exist by then.
    DisableSpinButtons(this);
    resize(TwipsToPixels(11535), TwipsToPixels(7860));
    move(0, 0);
    RegisterLoadedForm(this, kFormName);
}

SI_UT_003::~SI_UT_003() = default;

void SI_UT_003::buildControls() {
    auto *top = new QVBoxLayout(this);
    SSActiveToolBars1 = new QToolBar(this);
    SSActiveToolBars1->setObjectName(QStringLiteral("SSActiveToolBars1"));
    AddTools(SSActiveToolBars1, this, kTools, [this](const QString &id) { RunTool(id); });
    top->addWidget(SSActiveToolBars1);

    auto *title = new QLabel(U("評価書審査"), this);
    title->setObjectName(QStringLiteral("picTitle"));
    title->setAlignment(Qt::AlignCenter);
    top->addWidget(title);

    auto *tabs = new QHBoxLayout;
    const char *captions[] = {"　審査における設定値", "　 審　　査"};
    for (int i = 0; i < 2; ++i) {
        SSCommand1[size_t(i)] = new QPushButton(U(captions[i]), this);
        SSCommand1[size_t(i)]->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        // The index is captured by value; a reference to the loop variable would be dead by the
        // time the button is clicked.
        connect(SSCommand1[size_t(i)], &QPushButton::clicked, this, [this, i] { SelectTab(i); });
        tabs->addWidget(SSCommand1[size_t(i)]);
    }
    tabs->addStretch();
    top->addLayout(tabs);

    SSPanel1[0] = buildThresholdPanel();
    SSPanel1[1] = buildReviewPanel();
    for (QWidget *panel : SSPanel1)
        top->addWidget(panel, 1);
    // Both panels share one layout and would show together until this call hides one. It touches
    // both tab buttons and both panels, so it has to come last.
    SelectTab(0);
}

QWidget *SI_UT_003::buildThresholdPanel() {
    // The frames are taller than the screen's own height leaves them: the panel scrolls.
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("SSPanel1_0"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *panel = new QWidget(scroll);
    scroll->setWidget(panel);
    auto *layout = new QVBoxLayout(panel);

    // Makes one threshold input and files it in ImNum under its threshold number, where options(),
    // LoadReviewOptions and eventFilter look it up. The box holds one decimal from 0.0 to 999.9,
    // so a stored 1000 would show as 999.9 and be saved as such the next time. The event filter is
    // what makes Enter move to the next input.
    const auto input = [this, panel](int index, double value) {
        auto *box = new QDoubleSpinBox(panel);
        box->setObjectName(QStringLiteral("ImNum_%1").arg(index));
        box->setDecimals(1);
        box->setRange(0.0, 999.9);
        box->setValue(value);
        box->setSuffix(QString());
        box->installEventFilter(this);
        ImNum[index] = box;
        return box;
    };
    const ReviewOptions defaults = DefaultReviewOptions();

    auto *first = new QGroupBox(U("取引事例に係る補正内容審査設定値"), panel);
    auto *g1 = new QGridLayout(first);
    // Each row is a range with the threshold numbers of its lower and upper input: the first row
    // creates inputs 1 and 2, the second 3 and 4.
    const struct {
        const char *label;
        int from, to;
        const char *meaning;
    } ranges[] = {{"標準化補正格差", 1, 2, "同一評価員における標準化補正格差の範囲"},
                  {"地域格差", 3, 4, "同一評価員における地域格差の範囲"}};
    int row = 0;
    for (const auto &r : ranges) {
        g1->addWidget(new QLabel(U(r.label), first), row, 0);
        g1->addWidget(input(r.from, defaults.threshold(r.from)), row, 1);
        g1->addWidget(new QLabel(U("%"), first), row, 2);
        g1->addWidget(new QLabel(U("～"), first), row, 3);
        g1->addWidget(input(r.to, defaults.threshold(r.to)), row, 4);
        ImNum[r.to]->setToolTip(U(r.label) + U(" 上限"));
        g1->addWidget(new QLabel(U("%"), first), row, 5);
        g1->addWidget(note(U(r.meaning), first), row, 6);
        ++row;
    }
    // The loop leaves row at 2, so this note takes row 2 and the table below it row 3, both across
    // all seven columns.
    g1->addWidget(note(U("基準容積率・前面道路幅員・用途地域は以下の表の通りでﾁｪｯｸします。"), first), row++, 0, 1, 7);
    auto *table = new QLabel(U(kRatioTable), first);
    table->setObjectName(QStringLiteral("picRatioTable"));
    table->setTextFormat(Qt::RichText);
    g1->addWidget(table, row, 0, 1, 7);
    layout->addWidget(first);

    auto *second = new QGroupBox(U("地域要因の整合性審査設定値"), panel);
    auto *g2 = new QGridLayout(second);
    // The numbers jump from 4 to 11, which is why ImNum is a map and not an array. They are the
    // numbers the options store by, so they can't be closed up.
    const struct {
        int index;
        const char *label;
        const char *meaning;
    } points[] = {{11, "公示地①", "公示地との開差の比率が逆転時の上限値を入力してください。"},
                  {12, "公示地②", "公示地との開差の比率が逆転しない時の上限値を入力してください。"},
                  {13, "基準地①", "基準地との開差の比率が逆転時の上限値を入力してください。"},
                  {14, "基準地②", "基準地との開差の比率が逆転しない時の上限値を入力してください。"}};
    // The second group has a grid of its own, so its rows count from zero again.
    row = 0;
    for (const auto &p : points) {
        g2->addWidget(new QLabel(U(p.label), second), row, 0);
        g2->addWidget(input(p.index, defaults.threshold(p.index)), row, 1);
        g2->addWidget(new QLabel(U("%"), second), row, 2);
        g2->addWidget(note(U(p.meaning), second), row, 3);
        ++row;
    }
    layout->addWidget(second);
    layout->addStretch();
    return scroll;
}

QWidget *SI_UT_003::buildReviewPanel() {
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("SSPanel1_1"));
    auto *layout = new QVBoxLayout(panel);

    auto *step1 = new QGroupBox(U("Step1　設定"), panel);
    auto *g1 = new QGridLayout(step1);
    for (int i = 0; i < kReviewListCount; ++i) {
        Che[size_t(i)] = new QCheckBox(U(kLists[i].caption), step1);
        Che[size_t(i)]->setObjectName(QStringLiteral("Che_%1").arg(i));
        // Each list starts ticked; LoadReviewOptions then lays the stored ticks over this.
        Che[size_t(i)]->setChecked(true);
        g1->addWidget(Che[size_t(i)], i, 0);
        g1->addWidget(note(U(kLists[i].note), step1), i, 1);
    }
    // The number is the key in Cmd and part of the object name, not the place on screen: printing
    // is 4, preview 5 and PDF 3, shown in that order.
    const auto button = [this](int index, const char *caption, QWidget *parent) {
        auto *b = new QPushButton(U(caption), parent);
        b->setObjectName(QStringLiteral("Cmd_%1").arg(index));
        Cmd[index] = b;
        return b;
    };
    auto *all = new QHBoxLayout;
    all->addWidget(button(1, "全てON", step1));
    all->addWidget(button(2, "全てOFF", step1));
    all->addWidget(note(U("全て印刷対象とする場合は『全てON』ﾎﾞﾀﾝを押してください。"), step1), 1);
    // The list rows run from 0 to kReviewListCount - 1, so this is the first free row beneath
    // them.
    g1->addLayout(all, kReviewListCount, 0, 1, 2);
    layout->addWidget(step1);

    auto *step2 = new QGroupBox(U("Step2　印刷"), panel);
    auto *g2 = new QVBoxLayout(step2);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(button(4, "印刷", step2));
    buttons->addWidget(button(5, "ﾌﾟﾚﾋﾞｭｰ", step2));
    buttons->addWidget(button(3, "PDF出力", step2));
    buttons->addStretch();
    g2->addLayout(buttons);
    g2->addWidget(note(U("印刷する帳票にﾁｪｯｸを入れて『印刷』ﾎﾞﾀﾝを押すと該当の帳票が  印刷されます。『ﾌﾟﾚﾋﾞｭｰ』を押すと"
                         "画面に表示されます。"),
                       step2));
    g2->addWidget(note(U("※該当ﾃﾞｰﾀが存在しない場合は印刷しません。"), step2));
    layout->addWidget(step2);
    layout->addStretch();

    PanSts = new QLabel(panel);
    PanSts->setObjectName(QStringLiteral("PanSts"));
    PanSts->setFrameShape(QFrame::Panel);
    PanSts->setFrameShadow(QFrame::Sunken);
    layout->addWidget(PanSts);

    // The connections wait until all five buttons are made, because Cmd[n] for a number not yet
    // filed would add a null pointer to the map.
    connect(Cmd[1], &QPushButton::clicked, this, [this] { SetAllReviewChecks(true); });
    connect(Cmd[2], &QPushButton::clicked, this, [this] { SetAllReviewChecks(false); });
    connect(Cmd[4], &QPushButton::clicked, this, &SI_UT_003::onPrint);
    connect(Cmd[5], &QPushButton::clicked, this, &SI_UT_003::onPreview);
    connect(Cmd[3], &QPushButton::clicked, this, &SI_UT_003::onPdf);
    return panel;
}

// An index other than 0 or 1 is ignored and the current tab stays. Exactly one panel is visible
// afterwards.
void SI_UT_003::SelectTab(int index) {
    if (index < 0 || index > 1)
        return;
    m_tab = index;
    for (int i = 0; i < 2; ++i) {
        const bool chosen = i == index;
        SSCommand1[size_t(i)]->setStyleSheet(
            chosen ? QStringLiteral("background-color: rgb(239,181,22); color: rgb(48,2,3); font-weight: bold;")
                   : QStringLiteral("background-color: rgb(224,224,224); color: black; font-weight: normal;"));
        SSPanel1[size_t(i)]->setVisible(chosen);
    }
}

// Can be called again on a form that is already open: it goes back to the thresholds tab and
// reloads the stored options, dropping edits not yet saved. The form is added to the MDI area only
// while it has no parent, so a second call does not wrap it twice.
void SI_UT_003::Disp(const QString &path) {
    m_workPath = path;
    SelectTab(0);
    LoadReviewOptions();
    // This is the size wanted for the form itself. The last step adds what the frame takes around
    // it: with a frame of 620 x 480 around a form of 600 x 450, the frame becomes 20 wider and 30
    // higher than this size.
    const QSize own(TwipsToPixels(11535), TwipsToPixels(7860));
    if (MainWindow *main = FindMainWindow(); main && !parentWidget())
        main->mdiArea()->addSubWindow(this);
    FormFrame(this)->move(0, 0);
    FormFrame(this)->show();
    show();
    // The frame takes the form's own size, not the smaller one its scrolled contents ask for.
    if (FormFrame(this) != this)
        FormFrame(this)->resize(FormFrame(this)->size() - size() + own);
}

// Reads the widgets afresh at each call, so the result is what the user sees now, saved or not.
// Ticks are stored as 1 or 0.
ReviewOptions SI_UT_003::options() const {
    ReviewOptions o;
    for (int i = 0; i < kReviewListCount; ++i)
        o.ticks[size_t(i)] = Che[size_t(i)]->isChecked() ? 1 : 0;
    for (const auto &[index, box] : ImNum)
        o.setThreshold(index, box->value());
    return o;
}

void SI_UT_003::LoadReviewOptions() {
    // Starting from the screen means that a tick with no stored value keeps its present state,
    // unlike the thresholds below.
    ReviewOptions o = options();
    // A threshold not stored shows its default, not what the input held.
    o.thresholds = DefaultReviewOptions().thresholds;
    // The namespace must be written out: inside the class the plain name means this method, which
    // takes no argument.
    doza::LoadReviewOptions(o);
    // Only a stored 1 ticks a box; any other number clears it.
    for (int i = 0; i < kReviewListCount; ++i)
        Che[size_t(i)]->setChecked(o.ticks[size_t(i)] == 1);
    for (const auto &[index, box] : ImNum)
        box->setValue(o.threshold(index));
}

void SI_UT_003::SaveReviewOptions() {
    doza::SaveReviewOptions(options());
}

void SI_UT_003::SetAllReviewChecks(bool on) {
    for (QCheckBox *box : Che)
        box->setChecked(on);
}

// The output runs inside a button click, so control does not return to the event loop in between.
// Without the repaint the new text might not appear until the work is over.
void SI_UT_003::setStatus(const QString &text) {
    PanSts->setText(text);
    PanSts->repaint();
}

// Checks the ticks, builds the lists with the printer and paper settings in force, sends the pages
// out and drops them. A preview returns whether the build succeeded, since PreviewAll gives no
// result.
bool SI_UT_003::RunReviewOutput(bool print, bool pdf) {
    std::array<bool, kReviewListCount> flags{};
    bool any = false;
    for (int i = 0; i < kReviewListCount; ++i) {
        flags[size_t(i)] = Che[size_t(i)]->isChecked();
        any = any || flags[size_t(i)];
    }
    if (!any) {
        MsgBox(QStringLiteral("出力する帳票が選択されていません。選択してください。"), vbExclamation);
        return false;
    }
    // Starts after the check above, so the warning finds an enabled form. It ends when the
    // function returns, so the completion box of onPrint appears with the form usable again.
    BusyScope busy(this);
    ClsPrint lists;
    QString paper;
    int scale = 100;
    // Paper and scale are looked up under this form's name, the name RunTool gives to the print
    // settings dialog. A4-like defaults are not forced: the paper starts empty and the scale at
    // 100.
    PaperScaleFont(kFormName, paper, scale);
    const PrinterSettingsContext &printer = printerSettings();
    lists.OutputPrinterName = printer.gszOutPrinterName;
    lists.PaperBin = printer.giPaperBin;
    lists.PaperBinName = printer.gszPaperBinName;
    lists.PaperSize = paper;
    lists.PaperScale = scale;
    // The status line and other windows are redrawn between steps, while user input is held back
    // so that a click or key can't start something else halfway through.
    const bool built = lists.CreateCrForm(flags, QString(), options(), *m_work, [this](const QString &text) {
        setStatus(text);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    // A list that failed has been named in an error box: the lists built before it still go out, but nothing
    // is reported as done, and with no page at all there is nothing to output.
    bool done = built;
    if (built || lists.GetAllPage() > 0) {
        // PrintAll has to stand before built in the condition: the other way round, a failed list
        // would stop the finished lists from being printed.
        if (print)
            done = lists.PrintAll(pdf) && built;
        else
            lists.PreviewAll();
    }
    lists.DestroyCrForm();
    return done;
}

// The options are stored whatever the outcome, even when nothing was ticked. The completion box
// appears only when all ticked lists were built and printed.
void SI_UT_003::onPrint() {
    setStatus(U("印刷中です・・・・・。"));
    const bool done = RunReviewOutput(true, false);
    setStatus(QString());
    SaveReviewOptions();
    if (done)
        MsgBox(QStringLiteral("印刷が完了しました。"), vbInformation);
}

// The result is not used: the user sees the preview itself, and problems have had their own boxes.
void SI_UT_003::onPreview() {
    setStatus(U("印刷ﾌﾟﾚﾋﾞｭｰ中です・・・・・。"));
    RunReviewOutput(false, false);
    setStatus(QString());
    SaveReviewOptions();
}

// Cancelling the file dialog leaves everything as it was, stored options included.
void SI_UT_003::onPdf() {
    const QString path = SavePdfDialog(this);
    if (path.isEmpty())
        return;
    // The print job takes the target file from this shared setting, so it must be in place before
    // the output starts.
    printJob().gszPdfPath = path;
    setStatus(U("印刷中です・・・・・。"));
    RunReviewOutput(true, true);
    setStatus(QString());
    SaveReviewOptions();
}

void SI_UT_003::RunTool(const QString &id) {
    if (id == u"ID_印刷設定") {
        PrinterOpt options(this);
        options.Disp(kFormName);
    } else if (id == u"ID_プリンターの設定") {
        ShowPrinterDialog(this);
    } else if (id == u"ID_戻る") {
        close();
    }
}

// Enter in a threshold input moves the focus to the next one in the order of
// kReviewThresholdIndexes, which need not be the order of creation. In the last input the focus
// stays where it is. Other keys and events take the normal route.
bool SI_UT_003::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            for (size_t i = 0; i < kReviewThresholdIndexes.size(); ++i) {
                if (ImNum[kReviewThresholdIndexes[i]] != watched)
                    continue;
                if (i + 1 < kReviewThresholdIndexes.size())
                    ImNum[kReviewThresholdIndexes[i + 1]]->setFocus();
                // Returning true swallows the key, so the spin box does not handle Enter as well.
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Only the first showing loads the stored options. Hiding and showing the form later keeps what
// the user has typed.
void SI_UT_003::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (!m_activated) {
        m_activated = true;
        LoadReviewOptions();
    }
}

// The form is unloaded first and the menu is called back afterwards. Options are not stored here;
// the output commands do that.
void SI_UT_003::closeEvent(QCloseEvent *event) {
    UnloadClosingForm(this, event);
    RunReturnToMenu(kFormName);
}

// Must run before the form is asked for by name. The factory makes a new form without a parent,
// which Disp then places in the main window.
void RegisterSI_UT_003() {
    RegisterFormFactory(SI_UT_003::kFormName, [] { return new SI_UT_003; });
}

} // namespace doza
