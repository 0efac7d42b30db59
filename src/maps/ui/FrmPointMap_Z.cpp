/*
 * Lets the user describe a station, bus stop or other facility and place its point on an embedded
 * map page. Prepare sets the window up for a kind and loads the page, Disp then runs it modally,
 * and Confirm checks the fields and reads the position back from the page. Entering a field opens
 * one shared list under it, filled from master files through replaceable hooks, and a double click
 * writes the chosen row into the field and moves on. m_listOwner records whose list is open, and
 * m_busy marks the time spent waiting for the page.
 */
#include "maps/ui/FrmPointMap_Z.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include "maps/PointMapDb.h"
#include "controls/InputLimit.h"
#include "common/Context.h"
#include "common/EraMaster.h"
#include "common/ReportingErrors.h"
#include "common/Paths.h"
#include "controls/FormHelpers.h"
#include "controls/ListPickTarget.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "controls/WindowPos.h"
#include "maps/MapPageLink.h"
#include "maps/ui/WebMapPage.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/net/WebServers.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// Longest time loadPage waits for the page to show text.
constexpr int kPageWaitMs = 15000;
// Field numbers of the two code boxes, chosen outside 0 to 3, which are the indexes of ImText1.
// One int can thus name any input, with -1 for none.
constexpr int kPrefField = 102;
constexpr int kCityField = 103;

// One set of hooks for all windows, created at first use. Each function in it may be empty and is
// tested before it is called.
PointMapWindowHooks &hooks() {
    static PointMapWindowHooks h;
    return h;
}

// Holds the page by value although the dialog's layout makes it a child widget. That works because
// m_browser, a member of the dialog, is destroyed before the QWidget base deletes its children,
// and the page leaves its parent at that moment.
class WebBrowser : public PointMapBrowser {
public:
    QWidget *widget() override { return &m_page; }
    MapPageLink *link() override { return &m_page; }
    void navigate(const QString &address) override { m_page.Navigate(address, address); }
    QString bodyText() override { return m_page.BodyText(); }

private:
    WebMapPage m_page;
};

// Empty by default, in which case the window's constructor makes a WebBrowser.
PointMapBrowserFactory &browserFactory() {
    static PointMapBrowserFactory f;
    return f;
}

QString caseMaster(const char *name) {
    return AddBackslash(folders().gszCaseMasterPath) + QString::fromUtf8(name);
}

double numberOf(const QLineEdit *box) {
    return Val(box->text());
}

} // namespace

// Replaces the whole set. Windows already open follow at once, since they read the hooks at each
// use.
void SetPointMapWindowHooks(PointMapWindowHooks h) {
    hooks() = std::move(h);
}

// Returns the previous factory so that a caller can put it back. Only the constructor asks for it,
// so existing windows keep the browser they have.
PointMapBrowserFactory SetPointMapBrowserFactory(PointMapBrowserFactory factory) {
    PointMapBrowserFactory old = browserFactory();
    browserFactory() = std::move(factory);
    return old;
}

FrmPointMap_Z::FrmPointMap_Z(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmPointMap_Z"));
    setWindowTitle(QStringLiteral("地図表示"));
    auto *outer = new QVBoxLayout(this);
    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("ssToolBars"));
    bar->addAction(NewToolAction(this, QStringLiteral("ID_戻る"), QStringLiteral("戻る"),
                                 [this](const QString &id) { fssToolBarsToolClick(id); }));
    outer->setMenuBar(bar);

    // Widgets made without a parent here get one when a layout that belongs to the dialog takes
    // them in.
    SSPanelTop = new QWidget;
    SSPanelTop->setObjectName(QStringLiteral("SSPanelTop"));
    auto *g = new QGridLayout(SSPanelTop);
    // Labels are kept by number because setUpKind rewords 1, 4 and 30 and hides 3, and Confirm
    // quotes 1 and 30 in its messages.
    const auto label = [this](int i, const QString &text) {
        auto *l = new QLabel(text);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1.insert(i, l);
        return l;
    };
    g->addWidget(label(8, QStringLiteral("内容を入力し、ポイントを移動して[確定]ボタンを押下してください。")), 0, 0, 1, 6);
    for (int i = 0; i < 4; ++i) {
        ImText1[i] = new QLineEdit;
        ImText1[i]->setObjectName(QStringLiteral("ImText1_%1").arg(i));
        ImText1[i]->installEventFilter(this);
        LimitTextInput(ImText1[i], {kPointTextChars, 0});
    }
    // Index 2 is the prefecture code and 3 the municipality code.
    for (int i : {2, 3}) {
        ImNumber1[i] = new QLineEdit;
        ImNumber1[i]->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        // Restricts typing only; setText, used by the setters and the list, is not checked by a
        // validator.
        ImNumber1[i]->setValidator(new QIntValidator(0, 99999, ImNumber1[i]));
        ImNumber1[i]->installEventFilter(this);
        // textChanged also fires for setText, so a code taken from the list or set by the caller
        // refreshes the municipality's name too.
        connect(ImNumber1[i], &QLineEdit::textChanged, this, [this] { codeChanged(); });
    }
    SikuName = new QLabel;
    SikuName->setObjectName(QStringLiteral("SikuName"));
    g->addWidget(label(7, QStringLiteral("県ｺｰﾄﾞ")), 1, 0);
    g->addWidget(ImNumber1[2], 1, 1);
    g->addWidget(label(6, QStringLiteral("市区町村ｺｰﾄﾞ")), 1, 2);
    g->addWidget(ImNumber1[3], 1, 3);
    g->addWidget(SikuName, 1, 4, 1, 2);
    g->addWidget(label(30, QStringLiteral("路線名：")), 2, 0);
    g->addWidget(ImText1[0], 2, 1);
    g->addWidget(label(2, QStringLiteral("線")), 2, 2);
    g->addWidget(label(1, QStringLiteral("駅名：")), 3, 0);
    g->addWidget(ImText1[1], 3, 1);
    g->addWidget(label(3, QStringLiteral("駅")), 3, 2);
    g->addWidget(label(4, QStringLiteral("駅名２：")), 4, 0);
    g->addWidget(ImText1[2], 4, 1);
    g->addWidget(label(5, QStringLiteral("(北口／南口、など区別する場合に記載)")), 4, 2, 1, 3);
    g->addWidget(label(0, QStringLiteral("所在：")), 5, 0);
    g->addWidget(ImText1[3], 5, 1, 1, 3);
    CsCmd[0] = new QPushButton(QStringLiteral("確定"));
    CsCmd[1] = new QPushButton(QStringLiteral("キャンセル"));
    for (int i = 0; i < 2; ++i) {
        CsCmd[i]->setObjectName(QStringLiteral("CsCmd_%1").arg(i));
        // Without this, QDialog would let Enter press one of these buttons, while here Enter moves
        // to the next field.
        CsCmd[i]->setAutoDefault(false);
        // Puts 確定 in row 5 and キャンセル above it in row 4.
        g->addWidget(CsCmd[i], 5 - i, 5);
    }
    connect(CsCmd[0], &QPushButton::clicked, this, [this] { RunGuarded([this] { Confirm(); }); });
    connect(CsCmd[1], &QPushButton::clicked, this, [this] { CancelClick(); });
    outer->addWidget(SSPanelTop);

    SSPanel_Map = new QWidget;
    SSPanel_Map->setObjectName(QStringLiteral("SSPanel_Map"));
    auto *mapLayout = new QVBoxLayout(SSPanel_Map);
    mapLayout->setContentsMargins(0, 0, 0, 0);
    m_browser = browserFactory() ? browserFactory()() : std::make_unique<WebBrowser>();
    m_browser->widget()->setObjectName(QStringLiteral("WebKokudo"));
    mapLayout->addWidget(m_browser->widget());
    outer->addWidget(SSPanel_Map, 1);

    // A direct child of the dialog and in no layout, so it can float over the fields and the map;
    // fillList gives it its place.
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->hide();
    List1->setStyleSheet(QStringLiteral("background-color: #008080;"));
    m_listTarget = std::make_unique<ListPickTarget>(List1);
    connect(List1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        RunGuarded([this, item] { ListDoubleClick(List1->row(item)); });
    });

    // Loading: the empty status page, the default point, empty full-width fields.
    if (!MapServerAddress().isEmpty())
        m_browser->navigate(serverPage(QStringLiteral("~jirei/QvMap/white.php?msg=")));
    for (QLineEdit *box : ImText1) {
        box->clear();
        box->setProperty("imeMode", QStringLiteral("Ｚ"));
    }
    // Comes after the fields exist, and the destructor undoes it with ClearControl.
    m_focus.SetControls(this);
    resize(800, 640);
}

FrmPointMap_Z::~FrmPointMap_Z() {
    m_focus.ClearControl();
}

// These accessors work directly on the boxes, with no copy in between. After a cancelled dialog
// they therefore still return what was typed, and only the result of Disp tells whether it counts.
QString FrmPointMap_Z::Bunrui2() const { return ImText1[0]->text(); }
void FrmPointMap_Z::SetBunrui2(const QString &v) { ImText1[0]->setText(v); }
QString FrmPointMap_Z::ShisetuName() const { return ImText1[1]->text(); }
void FrmPointMap_Z::SetShisetuName(const QString &v) { ImText1[1]->setText(v); }
QString FrmPointMap_Z::ShisetuName2() const { return ImText1[2]->text(); }
void FrmPointMap_Z::SetShisetuName2(const QString &v) { ImText1[2]->setText(v); }
QString FrmPointMap_Z::Shozai() const { return ImText1[3]->text(); }
void FrmPointMap_Z::SetShozai(const QString &v) { ImText1[3]->setText(v); }
double FrmPointMap_Z::KenCode() const { return numberOf(ImNumber1[2]); }
// Setting the text runs codeChanged, so a caller that sets both codes causes two lookups, the
// first still with the old municipality code.
void FrmPointMap_Z::SetKenCode(double v) { ImNumber1[2]->setText(CStr(v)); }
double FrmPointMap_Z::SikuCode() const { return numberOf(ImNumber1[3]); }
void FrmPointMap_Z::SetSikuCode(double v) { ImNumber1[3]->setText(CStr(v)); }

// The two parts are joined as they are, so the slash between them has to come with the server
// address.
QString FrmPointMap_Z::serverPage(const QString &path) const {
    return MapServerAddress() + path;
}

// Clears the result before anything can fail, so an early return reads as not confirmed. keepPage
// leaves the page, title and labels alone, although m_kind is still replaced, so it suits a
// repeated opening with the same kind.
bool FrmPointMap_Z::Prepare(const QString &kind, bool keepPage) {
    m_result = false;
    m_firstActivation = true;
    m_kind = kind;
    if (MapServerAddress().isEmpty()) {
        MsgBox(QStringLiteral("地図サーバーが設定されていないため、地図を表示できません。"), vbExclamation);
        return false;
    }
    if (!keepPage) {
        setUpKind();
        // Starts the map at m_lat and m_lon. Confirm stores the placed point there, so a later
        // opening begins where the last one was confirmed.
        const QString address = serverPage(QStringLiteral("~jirei/VaRizadIdu/z_map.html")) + QStringLiteral("?lat=") +
                                CStr(m_lat) + QStringLiteral("&lon=") + CStr(m_lon) + QStringLiteral("&zoomLv=18");
        // The outcome of loadPage is not used: the window opens even when the page has not shown
        // text in time.
        RunGuarded([this, &address] { loadPage(address); });
    }
    return true;
}

bool FrmPointMap_Z::Disp(const QString &kind, bool keepPage) {
    if (!Prepare(kind, keepPage))
        return false;
    // Blocks until the window closes. The answer comes from m_result, so closing by the title bar
    // counts as cancelled, because Prepare set it to false.
    exec();
    return m_result;
}

// Waits in a loop until the page has body text, then returns true; after about 15 seconds without
// any it returns false. User input is also handled during the wait, so m_busy makes the 戻る tool
// refuse and closeEvent skip saving the position.
bool FrmPointMap_Z::loadPage(const QString &address) {
    m_busy = true;
    m_browser->navigate(address);
    QElapsedTimer waited;
    waited.start();
    bool loaded = false;
    // The text is tested before the time, so a page that arrives during the last turn still counts
    // as loaded.
    while (!(loaded = !m_browser->bodyText().isEmpty()) && waited.elapsed() < kPageWaitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
    m_busy = false;
    return loaded;
}

// Only 駅 has a route name to type. For the other kinds field 0 is disabled, which also makes
// Confirm skip its check and showEvent put the focus on a later field.
void FrmPointMap_Z::setUpKind() {
    setWindowTitle(m_kind);
    if (m_kind == u"駅") {
        Label1[30]->setText(QStringLiteral("路線名："));
        Label1[1]->setText(QStringLiteral("駅名："));
        Label1[4]->setText(QStringLiteral("駅名２："));
        ImText1[0]->setEnabled(true);
        ImText1[0]->setStyleSheet(QString());
        Label1[3]->show();
    } else {
        Label1[30]->setText(QStringLiteral("分類名："));
        const bool bus = m_kind == u"バス停";
        Label1[1]->setText(bus ? QStringLiteral("バス停：") : QStringLiteral("施設名："));
        Label1[4]->setText(bus ? QStringLiteral("バス停２：") : QStringLiteral("施設名２："));
        ImText1[0]->setEnabled(false);
        ImText1[0]->setStyleSheet(QStringLiteral("background-color: palette(button);"));
        Label1[3]->hide();
    }
    // The rows offered for field 1 depend on the kind, so rows of the previous kind must go.
    hideList();
}

void FrmPointMap_Z::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Prepare arms this once per opening, so showing the window again later does not move the
    // user's focus.
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    activateWindow();
    // Field 0 when it takes input, else the next one.
    if (ImText1[0]->isEnabled())
        ImText1[0]->setFocus();
    else
        m_focus.NextControls(ImText1[0], false);
}

// Reads one coordinate from the page: directly when the page link finds the input, else through a
// copy, and the fallback is used when both ways give nothing.
double FrmPointMap_Z::readPlaced(const QString &input, double fallback) {
    MapPageLink *page = m_browser->link();
    QString value;
    if (page && !page->Field(input, value)) {
        // The point page keeps its inputs outside the form "Form": a copy is put into it first.
        const QString copy = input + QStringLiteral("_copy");
        // The script finds or makes the form, finds or makes a hidden input in it and copies the
        // value over by element id. For hdnLat the hidden input is named hdnLat_copy. A missing
        // source element gives an empty copy.
        const QString call =
            QStringLiteral("(function(){var f=document.forms['Form'];if(!f){f=document.createElement('form');"
                           "f.name='Form';document.body.appendChild(f);}var c=f.elements['%1'];if(!c){"
                           "c=document.createElement('input');c.type='hidden';c.name='%1';f.appendChild(c);}"
                           "var e=document.getElementById('%2');c.value=e?e.value:'';})()")
                .arg(copy, input);
        QString error;
        value.clear();
        if (!page->Run(call, error) || !page->Field(copy, value))
            value.clear();
    }
    // Blank has to be tested before the conversion, or a missing value would become coordinate 0
    // and the default would never be used.
    return value.trimmed().isEmpty() ? fallback : Val(value);
}

// Each failed check shows its message and leaves the window open. The position is read only after
// all of them pass, and m_result is set before done() because Disp returns it.
void FrmPointMap_Z::Confirm() {
    // Code 0 stands for not entered; ListCommand writes the same value to reset a box.
    if (KenCode() == 0) {
        MsgBox(QStringLiteral("県コードを選択してください。"), vbExclamation);
        return;
    }
    if (SikuCode() == 0) {
        MsgBox(QStringLiteral("市区町村コードを選択してください。"), vbExclamation);
        return;
    }
    if (ImText1[0]->isEnabled() && ImText1[0]->text().isEmpty()) {
        MsgBox(Label1[30]->text() + QStringLiteral("を入力してください。"), vbExclamation);
        return;
    }
    if (ImText1[1]->text().isEmpty()) {
        MsgBox(Label1[1]->text() + QStringLiteral("を入力してください。"), vbExclamation);
        return;
    }
    m_lat = readPlaced(QStringLiteral("hdnLat"), kDefaultLat);
    m_lon = readPlaced(QStringLiteral("hdnLon"), kDefaultLon);
    m_result = true;
    hide();
    done(QDialog::Accepted);
}

void FrmPointMap_Z::CancelClick() {
    m_result = false;
    hide();
    done(QDialog::Rejected);
}

// Returns false only while a page is loading. An id other than 戻る is accepted without doing
// anything.
bool FrmPointMap_Z::fssToolBarsToolClick(const QString &id) {
    if (m_busy)
        return false;
    if (id != u"ID_戻る")
        return true;
    // done() sends no close event, so closeEvent does not run on this path and the position has to
    // be saved here.
    SaveFormPosition(this);
    m_result = false;
    done(QDialog::Rejected);
    return true;
}

// While a page is loading only the saving is skipped; the close itself goes on.
void FrmPointMap_Z::closeEvent(QCloseEvent *event) {
    if (!m_busy)
        SaveFormPosition(this);
    QDialog::closeEvent(event);
}

// Gives null for -1 and other unknown numbers. ListDoubleClick relies on this when no field owns
// the list.
QWidget *FrmPointMap_Z::fieldWidget(int field) const {
    if (field == kPrefField)
        return ImNumber1[2];
    if (field == kCityField)
        return ImNumber1[3];
    return field >= 0 && field < 4 ? ImText1[field] : nullptr;
}

void FrmPointMap_Z::hideList() {
    List1->hide();
    List1->clear();
}

// Call it only for 0, 1 and the two code fields, as the box's position is used without a null
// test. Without a hook, or for a kind that has no master here, the list is shown empty.
void FrmPointMap_Z::fillList(int field) {
    const PointMapWindowHooks &h = hooks();
    const auto fill = [&](const QString &path, int mode, int width) {
        if (h.fillFromMaster)
            h.fillFromMaster(*m_listTarget, path, mode, width);
    };
    List1->clear();
    if (field == kPrefField) {
        fill(caseMaster("MST_002.MDB"), 2, 8);
        // While no prefecture is entered, the one from the settings is preselected: code 13
        // selects row 12. This relies on the master listing its rows in code order from 1, and a
        // code beyond the last row selects nothing.
        const double pref = h.settingPrefCode ? h.settingPrefCode() : 0;
        if (KenCode() == 0 && pref > 0 && int(pref) - 1 < List1->count())
            List1->setCurrentRow(int(pref) - 1);
    } else if (field == kCityField) {
        // Each prefecture has its own file, numbered with two digits: code 1 reads MST_003_01.MDB.
        fill(caseMaster("MST_003_") + QStringLiteral("%1").arg(int(KenCode()), 2, 10, QLatin1Char('0')) +
                 QStringLiteral(".MDB"),
             2, 20);
    } else if (field == 0) {
        fill(caseMaster("MST_021.MDB"), 6, 20);
    } else if (field == 1) {
        // The file names and widths chosen here must agree with those in ListCommand, which adds
        // to the same masters.
        if (m_kind == u"駅")
            fill(caseMaster("MST_022.MDB"), 6, 20);
        else if (m_kind == u"バス停")
            fill(caseMaster("MST_023.MDB"), 6, 20);
        else if (m_kind == u"公共施設")
            fill(caseMaster("MST_024.MDB"), 6, 20);
        else if (m_kind == u"商業施設" || m_kind == u"圏域の中心")
            fill(caseMaster("MST_092.MDB"), 6, 40);
        else if (m_kind == u"その他")
            fill(caseMaster("MST_026.MDB"), 6, 28);
        else if (m_kind == u"幹線道路" && h.fillLotChoices)
            h.fillLotChoices(*m_listTarget, AddBackslash(folders().gszLotMasterPath) + QStringLiteral("simt_015.MDB"));
    }
    // Under the field: 40 twips below it, at least 1900 twips wide, 2000 twips high.
    const QWidget *box = fieldWidget(field);
    // The box is a child of the panel and the list a child of the dialog, so the position has to
    // be converted.
    const QPoint at = box->mapTo(this, QPoint(0, box->height() + TwipsToPixels(40)));
    List1->setGeometry(at.x(), at.y(), std::max(box->width(), TwipsToPixels(1900)), TwipsToPixels(2000));
    List1->raise();
    List1->show();
}

// Does nothing when the field already owns the list, so coming back from the list to its field
// does not rebuild it. Text fields 2 and 3 become owner without a list, which closes the one left
// open.
void FrmPointMap_Z::EnterField(int field) {
    if (field == m_listOwner)
        return;
    hideList();
    m_listOwner = field;
    if (field == 0 || field == 1 || field == kPrefField || field == kCityField)
        fillList(field);
}

// Runs on F4. A code box is reset to 0; in field 0 or 1 the typed text is added to the master, and
// the list is then read again so that it can show the new entry. Fields 2 and 3 are left alone.
void FrmPointMap_Z::ListCommand(int field) {
    if (field == kPrefField || field == kCityField) {
        (field == kPrefField ? ImNumber1[2] : ImNumber1[3])->setText(QStringLiteral("0"));
    } else if (field == 0 || field == 1) {
        const QString text = ImText1[field]->text();
        if (!text.isEmpty() && hooks().addText) {
            QString master;
            int width = 20;
            if (field == 0)
                master = caseMaster("MST_021.MDB");
            else if (m_kind == u"駅")
                master = caseMaster("MST_022.MDB");
            else if (m_kind == u"バス停")
                master = caseMaster("MST_023.MDB");
            else if (m_kind == u"公共施設")
                master = caseMaster("MST_024.MDB");
            else if (m_kind == u"商業施設" || m_kind == u"圏域の中心")
                master = caseMaster("MST_092.MDB"), width = 40;
            else if (m_kind == u"その他")
                master = caseMaster("MST_026.MDB"), width = 28;
            // Stays empty for kinds without a master here, such as 幹線道路, so nothing is added for
            // them.
            if (!master.isEmpty())
                hooks().addText(master, width, text);
        }
    } else {
        return;
    }
    // Reopens the list directly, because EnterField would return at once for the field that
    // already owns it.
    hideList();
    m_listOwner = field;
    fillList(field);
}

void FrmPointMap_Z::ListDoubleClick(int row) {
    if (row < 0 || row >= List1->count())
        return;
    // Copied first, since hideList deletes the item.
    const QString line = List1->item(row)->text();
    QWidget *box = fieldWidget(m_listOwner);
    // Rows of the code lists carry the code in their last five characters: a row that ends in "
    // 13" writes 13. Text rows are taken whole, without the blanks at their end.
    if (m_listOwner == kPrefField || m_listOwner == kCityField)
        static_cast<QLineEdit *>(box)->setText(CStr(Val(line.right(5))));
    else if (box)
        static_cast<QLineEdit *>(box)->setText(RTrimBlanks(line));
    // The list must be closed and the owner cleared before the focus moves, because the next
    // field's focus event opens its own list, which would otherwise be hidden again.
    hideList();
    m_listOwner = -1;
    if (box)
        m_focus.NextControls(box, false);
}

void FrmPointMap_Z::codeChanged() {
    // Read again at every change of either code: a master that keeps failing is told once.
    QString name;
    m_nameTold.run([&] { name = Mst003_Text(KenCode(), SikuCode(), QStringLiteral("印刷内容")); },
                   MunicipalityMasterPath(KenCode()));
    // When the lookup gives no name the label is emptied, so it does not keep the name of the
    // previous code.
    SikuName->setText(name);
}

// Turns the watched box into its field number. Focus events are passed on so that the box still
// gets its cursor, while F4 and Enter are consumed.
bool FrmPointMap_Z::eventFilter(QObject *watched, QEvent *event) {
    int field = -1;
    for (int i = 0; i < 4; ++i)
        if (watched == ImText1[i])
            field = i;
    if (watched == ImNumber1[2])
        field = kPrefField;
    if (watched == ImNumber1[3])
        field = kCityField;
    if (field >= 0 && event->type() == QEvent::FocusIn) {
        RunGuarded([this, field] { EnterField(field); });
    } else if (field >= 0 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_F4) {
            RunGuarded([this, field] { ListCommand(field); });
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_focus.NextControls(static_cast<QWidget *>(watched), false);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void RegisterFrmPointMap_Z() {
    // The window is made without a parent, under the same name that the constructor sets as its
    // object name.
    RegisterFormFactory(QStringLiteral("FrmPointMap_Z"), [] { return new FrmPointMap_Z; });
}

} // namespace doza
