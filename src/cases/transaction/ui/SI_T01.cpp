#include "cases/transaction/ui/SI_T01.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleValidator>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <span>
#include <utility>

#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "shell/AppContext.h"
#include "shell/ui/MainMenu.h"
#include "cases/CardHelpers.h"
#include "cases/CaseMasterCommon.h"
#include "cases/TransactionCard.h"
#include "cases/calc/ui/frmDlgTax.h"
#include "cases/search/CasePictures.h"
#include "cases/select/ConditionSheets.h"
#include "cases/transaction/CardCommands.h"
#include "cases/transaction/EntryRules.h"
#include "cases/transaction/TransactionCaseList.h"
#include "cases/transaction/ui/SI_DOZA.h"
#include "cases/transaction/ui/SI_T01_Items.h"
#include "cases/transaction/ui/SI_T01_SOU.h"
#include "cases/ui/CaseCardPanes.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/IgnoringErrors.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/Twips.h"
#include "grid/ClaSpread.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"
#include "settings/ui/frmListBox.h"
#include "platform/cursor/Hourglass.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/DefaultInfo.h"
#include "common/SettingsRecord.h"
#include "storage/TransactionCaseDb.h"

namespace doza {

using namespace t01screen;

namespace {

const QString kFormName = QStringLiteral("SI_T01");
constexpr int kListPaneTwips = 3600;
constexpr QRgb kTabOn = qRgb(0xEF, 0xB5, 0x16); // &H16B5EF
constexpr QRgb kTabOnText = qRgb(0x30, 0x02, 0x03);
constexpr QRgb kTabOff = qRgb(0xE0, 0xE0, 0xE0);
constexpr QRgb kComputed = qRgb(255, 0, 0);

QString colourStyle(QRgb back, QRgb text) {
    return QStringLiteral("background-color: %1; color: %2;").arg(QColor(back).name(), QColor(text).name());
}

QString numberText(double v) {
    return v == 0 ? QString() : QString::number(v, 'g', 15);
}

} // namespace

SI_T01::SI_T01(QWidget *parent) : QWidget(parent) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("取引事例マスタ（宅地、宅地見込地）"));
    m_listGrid = std::make_unique<GridModel>();
    m_conditionGrid = std::make_unique<GridModel>();
    LayOutConditionGrid(*m_conditionGrid, QStringLiteral("取引宅地"));
    for (auto &g : m_factorGrids)
        g = std::make_unique<GridModel>();
    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    buildToolbar();
    top->setMenuBar(findChild<QMenuBar *>(QStringLiteral("MenuBar")));
    top->addWidget(findChild<QToolBar *>(QStringLiteral("SSActiveToolBars1")));

    Spt = new QSplitter(Qt::Horizontal, this);
    Spt->setObjectName(QStringLiteral("Spt"));
    top->addWidget(Spt, 1);
    buildListPane();
    buildPages();
    buildPicturePane();
    Spt->setStretchFactor(1, 1);

    DisableSpinButtons(this);
    m_listWrapper = std::make_unique<ClaSpread>();
    m_listWrapper->StartObject(m_listGrid.get());
    SetupTransactionCaseList(*m_listGrid);
    bindRecord();
    RegisterLoadedForm(this, kFormName);
}

SI_T01::~SI_T01() {
    // The record outlives the screen: nothing of this screen may stay behind in it.
    card().setOnChanged(nullptr);
    if (m_listWrapper)
        m_listWrapper->EndObject();
    // The grid views go before the models they show, which are members and die after this body.
    qDeleteAll(findChildren<SpreadWidget *>());
}

CaseCardSession &SI_T01::session() const {
    return transactionCardSession();
}

CardBuffer &SI_T01::card() const {
    return session().card;
}

GridModel *SI_T01::factorGrid(int page) const {
    return page == 4 || page == 5 ? m_factorGrids[page - 4].get() : nullptr;
}

QAction *SI_T01::tool(const QString &id) const {
    const auto it = m_tools.find(id);
    return it == m_tools.end() ? nullptr : it->second;
}

QLineEdit *SI_T01::input(const QString &array, int index) const {
    const auto it = m_inputs.find({array, index});
    return it == m_inputs.end() ? nullptr : qobject_cast<QLineEdit *>(it->second);
}

// --- the record and the widgets ---

void SI_T01::bindRecord() {
    card().setOnChanged([this](const CardAddress &a) {
        if (!(a == m_editing))
            writeWidget(a);
    });
    writeAllWidgets();
}

void SI_T01::writeWidget(const CardAddress &a) {
    const CardBuffer &c = card();
    ++m_binding;
    if (a.row >= 0) {
        for (int page : {4, 5})
            if (a.array == factorGridName(page) && a.row <= kFactorRows && a.index <= kFactorCols)
                m_factorGrids[page - 4]->SetText(a.index, a.row, c.cell(a.array, a.index, a.row));
    } else if (const auto it = m_inputs.find(a); it != m_inputs.end()) {
        QWidget *w = it->second;
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            e->setText(isNumberArray(a.array) ? numberText(c.number(a.array, a.index)) : c.text(a.array, a.index));
        } else if (auto *r = qobject_cast<QRadioButton *>(w)) {
            r->setChecked(c.number(a.array, a.index) == 1);
        } else if (auto *k = qobject_cast<QCheckBox *>(w)) {
            k->setChecked(c.number(a.array, a.index) == 1);
        } else if (auto *b = qobject_cast<QComboBox *>(w)) {
            b->setCurrentText(c.text(a.array, a.index));
        } else if (a.array == QLatin1String("Pic")) {
            m_panes->drawPictures(c);
        } else if (auto *l = qobject_cast<QLabel *>(w)) {
            // Captions keep the CR LF of the record; a label breaks its line at the LF alone.
            l->setText(c.text(a.array, a.index).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        }
    }
    --m_binding;
}

void SI_T01::writeAllWidgets() {
    for (const auto &[a, w] : m_inputs)
        writeWidget(a);
    for (int page : {4, 5})
        for (int row = 1; row <= kFactorRows; ++row)
            for (int col = 1; col <= kFactorCols; ++col)
                writeWidget(CardAddress::Cell(factorGridName(page), col, row));
}

// Colours, enabled and visible states of the inputs as the record holds them; the computed values in red.
void SI_T01::applyLooks() {
    const CardBuffer &c = card();
    for (const auto &[a, w] : m_inputs) {
        auto *e = qobject_cast<QLineEdit *>(w);
        if (!e)
            continue;
        QString style;
        if (const QColor back = c.colour(a); back.isValid())
            style += QStringLiteral("background-color: %1;").arg(back.name());
        QColor text = c.colour(a, CardBuffer::ColourRole::Value);
        if (!text.isValid() && std::find(m_computed.begin(), m_computed.end(), a) != m_computed.end())
            text = QColor(kComputed);
        if (text.isValid())
            style += QStringLiteral("color: %1;").arg(text.name());
        e->setStyleSheet(style);
        e->setEnabled(c.enabled(a));
        e->setReadOnly(!c.enabled(a));
        e->setVisible(c.visible(a));
        if (const auto caption = m_captions.find(a); caption != m_captions.end())
            caption->second->setVisible(c.visible(a));
    }
    for (const auto &[a, b] : m_cardButtons) {
        b->setEnabled(c.enabled(a));
        b->setVisible(c.visible(a));
    }
    showPanelColours();
}

// Panels whose colours the record holds: the viewing information's frame and the land type's label.
void SI_T01::showPanelColours() {
    const CardBuffer &c = card();
    const std::pair<CardAddress, QWidget *> panels[] = {
        {{QStringLiteral("SSPanel1"), 0}, SSPanel1},
        {{QStringLiteral("MsgPanel_T01_1"), 6}, m_captions.at({kKeyText, 11})},
    };
    for (const auto &[a, w] : panels) {
        if (!w)
            continue;
        QString style;
        if (const QColor back = c.colour(a); back.isValid())
            style += QStringLiteral("background-color: %1;").arg(back.name());
        if (const QColor text = c.colour(a, CardBuffer::ColourRole::Value); text.isValid())
            style += QStringLiteral("color: %1;").arg(text.name());
        // A frame's colour stays its own, not its inputs'.
        const QString name = w->objectName();
        w->setStyleSheet(name.isEmpty() ? style : QStringLiteral("#%1 { %2 }").arg(name, style));
    }
}

void SI_T01::userEdited(const CardAddress &a, const QVariant &value) {
    if (m_binding)
        return;
    // The edited widget already shows the value; every other input the change touches is written.
    const CardAddress previous = std::exchange(m_editing, a);
    card().set(a, value);
    m_editing = previous;
    if (!((a.array == kKeyText || a.array == kKeyNumber) && a.index == 0))
        m_typed = true;
    entryChanged(a);
    CaseCardSession &s = session();
    if (!s.loading && s.recalc)
        ignoringErrors([&] { s.recalc(card(), false); });
}

// --- cases ---

bool SI_T01::loadCase(const CaseLoadOptions &options) {
    CaseCardSession &s = session();
    if (s.cardState == 0) {
        if (!LeaveForLoad(s, card(), m_typed, options.direction.has_value()))
            return false;
        s.cardState = 1; // saved above
    }
    CaseLoadOptions o = options;
    o.showPictures = true;
    ignoringErrors([&] { s.Load(card(), o); });
    s.cardState = 0;
    if (!s.current.IsEmpty())
        m_typed = false;
    caseShown();
    return true;
}

bool SI_T01::saveCase() {
    return SaveShownCase(session(), card());
}

void SI_T01::openCaseDialog(const QString &screen, const std::function<void()> &open, bool research) {
    if (OpenCaseDialog(session(), card(), m_typed, screen, [this] { clearShownCase(); }, open) && research)
        ZpfSearchReDisp(true);
}

void SI_T01::caseShown() {
    T01RefreshDisplays(card());
    // The land-type warning follows the case now shown, not the one shown before it.
    doza::CheckTotiShubetu(card(), session().current, false);
    showRuleDisplays();
    applyLooks();
    followLandType();
    const bool map = ZpfCheckMapBtnEnable() && ScreenAvailable(QStringLiteral("FrmMapDisp"));
    setToolEnabled(QStringLiteral("ID_地図表示"), map);
    CSCmd_T01_1_8->setEnabled(map);
}

void SI_T01::followLandType() {
    const bool prospective = IsProspectiveLandType(card().text(kKeyText, 11));
    SSPanel_4_1->setVisible(prospective);
    SSPanel_5_1->setVisible(!prospective);
}

bool SI_T01::ZpfCheckMapBtnEnable() const {
    return TransactionMapAvailable(card(), appContext().gszMapSwitch);
}

// --- opening ---

void SI_T01::Disp(const QVariantList &args) {
    const QVariant from = args.value(0);
    if (QObject *o = from.value<QObject *>())
        m_caller = qobject_cast<QWidget *>(o);
    else
        m_callerName = from.toString();

    CaseCardSession &s = session();
    CardBuffer &c = card();
    // The screen key: the caller's remembered key for this screen when it left one (the main menu empties it).
    QVariantMap &keys = ScreenKeys(kFormName);
    if (keys.contains(QStringLiteral("管理１"))) {
        s.current = {keys.value(QStringLiteral("管理１")).toString(), keys.value(QStringLiteral("管理２")).toDouble()};
        keys.clear();
    }
    setWindowTitle(QStringLiteral("取引事例マスタ（宅地、宅地見込地）") + QStringLiteral(" [") + JireiDB_Folder() +
                   QStringLiteral("]"));
    setToolEnabled(QStringLiteral("ID_図面設定"), false);
    setToolEnabled(QStringLiteral("ID_地図表示"), false);
    CSCmd_T01_1_8->setEnabled(false);
    ignoringErrors([&] {
        const QString path = s.OwnPath();
        if (path.isEmpty())
            return;
        MakeFolderTree(QFileInfo(path).path());
        if (!FileExists(path)) {
            Database db;
            Create_TorihikiDB(QStringLiteral("SI_T01"), path, db);
        }
    });
    LabelTop->setText(s.current.kanri1 + QStringLiteral("－") + CaseKeyNumberText(s.current.kanri2));
    s.cardState = 0;
    c.setText(kKeyText, 0, s.current.kanri1);
    c.setNumber(kKeyNumber, 0, s.current.kanri2);
    s.current = {};
    s.kind().clear(c);
    loadCase();
    workFile().gvBatchMode = 0;
    m_panes->loadZoom();
    m_listGrid->SetMaxRows(0);
    ZpfSpdPaneCheck();
    c.setVisible({kKeyText, 45}, gtSettings().CardKanaEdit == 1);
    ZpfInit();

    if (MainWindow *main = FindMainWindow(); main && !parentWidget())
        main->mdiArea()->addSubWindow(this);
    // The card fills the work area: its pages are laid out for the whole window.
    FormFrame(this)->showMaximized();
    show();
    firstActivation();
    ZpfRe_Disp();
}

void SI_T01::ZpfInit() {
    SSScrollMain->verticalScrollBar()->setValue(0);
    SSScrollMain->horizontalScrollBar()->setValue(0);
    ignoringErrors([&] { Grid_LoadColumns(*m_listGrid, kFormName, QStringLiteral("Spd")); });
    m_listGrid->SetEditEnterAction(kEnterNext);
    m_searchKey.clear();
    tool(QStringLiteral("ID_閲覧情報取込"))->setVisible(folders().giJireiStoreMode != 0);
    tool(QStringLiteral("ID_印刷"))->setEnabled(ScreenAvailable(QStringLiteral("Qv_SI_T01_P01")));
    const QString mode =
        gtSettings().SalesTimeRateAuto == 1 ? QStringLiteral("自動計算モード") : QStringLiteral("手入力モード");
    lblJitenCalcMode[4]->setText(mode);
    lblJitenCalcMode[5]->setText(mode);
}

void SI_T01::firstActivation() {
    if (m_activated)
        return;
    m_activated = true;
    const SettingsRecord &set = gtSettings();
    m_computed.clear();
    if (set.UnitPriceCalc != 0)
        m_computed.push_back({kKeyNumber, 12});
    if (set.BuildingUnitPriceCalc != 0)
        m_computed.push_back({kKeyNumber, 15});
    if (set.CopyUnitPriceToVacant != 0)
        m_computed.push_back({kKeyNumber, 13});
    SelectTab(0);
    const QString width = ReadIni(kFormName, QStringLiteral("PanPicWidth"));
    if (!width.isEmpty() && Val(width) != 0)
        ZpfPicPanel(true, int(Val(width)));
    else
        ZpfPicPanel(false);
}

void SI_T01::ZpfRe_Disp() {
    CaseCardSession &s = session();
    CardBuffer &c = card();
    if (s.cardState == 1) {
        c.setText(kKeyText, 0, s.current.kanri1);
        c.setNumber(kKeyNumber, 0, s.current.kanri2);
        loadCase();
        s.cardState = 0;
    }
    if (s.recalc)
        ignoringErrors([&] { s.recalc(c, false); });
    followLandType();
    const SettingsRecord &set = gtSettings();
    const bool autoRate = set.SalesTimeRateAuto == 1;
    auto markComputed = [this](const CardAddress &a) {
        if (std::find(m_computed.begin(), m_computed.end(), a) == m_computed.end())
            m_computed.push_back(a);
    };
    if (defaultInfo().gaSetteiPrefCode[0] == 9) {
        if (autoRate) {
            markComputed({QStringLiteral("ImN_T01_4"), 4});
            markComputed({QStringLiteral("ImN_T01_4"), 20});
        }
        if (set.StandardizeByTable == 1)
            SSPanel3->show();
    }
    if (autoRate) {
        markComputed({QStringLiteral("ImN_T01_5"), 4});
        markComputed({QStringLiteral("ImN_T01_5"), 20});
    }
    for (QLabel *l : Label_HYOUJUN)
        l->setVisible(set.StandardizeIntegerRound == 1);
    const bool caseNumbers =
        ReadIni(QStringLiteral("jireiNo"), QStringLiteral("Visble"), AppPath() + QStringLiteral("/QvSystemAdmin.ini"))
            .trimmed() == u"1";
    c.setEnabled({kKeyText, 2}, caseNumbers);
    c.setEnabled({kKeyNumber, 4}, caseNumbers);
    for (int button : {5, 6})
        c.setVisible({QStringLiteral("CSCmd_T01_1"), button}, caseNumbers);
    applyLooks();
}

// --- tabs and panes ---

void SI_T01::SelectTab(int index) {
    if (index < 0 || index >= int(MenuButton.size()))
        return;
    m_tab = index;
    for (int i = 0; i < int(MenuButton.size()); ++i)
        MenuButton[i]->setStyleSheet(i == index ? colourStyle(kTabOn, kTabOnText) : colourStyle(kTabOff, 0));
    int y = 0;
    for (int i = 0; i < index; ++i)
        y += SSPanel_T01[i]->sizeHint().height();
    if (SSPanel_T01[index]->y() > 0)
        y = SSPanel_T01[index]->y();
    if (SSScrollMain->verticalScrollBar()->value() != y)
        SSScrollMain->verticalScrollBar()->setValue(y);
}

void SI_T01::ZpfSpdPaneCheck() {
    m_panes->paneCheck(tool(QStringLiteral("ID_一覧表示")), tool(QStringLiteral("ID_一覧非表示")), listPaneTwips());
}

void SI_T01::ZpfSpdPaneOpen(bool open) {
    m_panes->paneOpen(open, listPaneTwips());
}

int SI_T01::listPaneTwips() const {
    // Wide enough for the key and the case number (columns 2 to 6), never below the designed width.
    int pixels = Spd->verticalHeader()->sizeHint().width() + 2 * Spd->frameWidth() +
                 Spd->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Spd);
    for (int col = 1; col <= 6; ++col)
        if (!m_listGrid->ColHidden(col))
            pixels += SpreadWidget::WidthToPixels(m_listGrid->ColWidth(col));
    return std::max(kListPaneTwips, PixelsToTwips(pixels));
}

void SI_T01::ZpfPicPanel(bool show, int widthTwips) {
    m_panes->picPanel(show, widthTwips);
}

void SI_T01::ZpfPicZoom() {
    m_panes->picZoom();
}

// --- the list ---

void SI_T01::ZpfSearchReDisp(bool saveFirst, const QString &mode) {
    if (saveFirst && !saveCase())
        return;
    m_listGrid->SetReDraw(false);
    const QString m = mode.isEmpty() ? TransactionListModeSetting() : mode;
    {
        HourglassCursor wait;
        ++m_panes->ownMove;
        ignoringErrors(
            [&] { FillTransactionCaseList(session().OwnPath(), m, m_searchKey, *m_conditionGrid, *m_listGrid); });
        --m_panes->ownMove;
    }
    const CardBuffer &c = card();
    const int row = FindTransactionListRow(*m_listGrid, {c.text(kKeyText, 0), c.number(kKeyNumber, 0)});
    m_listGrid->SetReDraw(true);
    // A list without the shown case leaves the card as it is.
    if (row > 0)
        ZpfSpdRowDisp(row);
}

void SI_T01::ZpfSpdRowDisp(int row) {
    if (row < 1 || row > m_listGrid->MaxRows())
        return;
    const CaseKey key = TransactionListRowKey(*m_listGrid, row);
    CardBuffer &c = card();
    const CaseKey typed{c.text(kKeyText, 0), c.number(kKeyNumber, 0)};
    c.setText(kKeyText, 0, key.kanri1);
    c.setNumber(kKeyNumber, 0, key.kanri2);
    session().cardState = 0;
    if (!loadCase()) {
        // The card stays on its case: so do its key inputs.
        c.setText(kKeyText, 0, typed.kanri1);
        c.setNumber(kKeyNumber, 0, typed.kanri2);
        return;
    }
    ++m_panes->ownMove;
    m_listGrid->SetActiveCell(2, row);
    --m_panes->ownMove;
}

void SI_T01::ZpfSpdMove(int direction) {
    m_panes->moveRow(direction, [this](int row) { ZpfSpdRowDisp(row); });
}

void SI_T01::ZpfKanriCall() {
    const QString key = card().text(kKeyText, 0);
    if (key.trimmed().isEmpty()) {
        MsgBox(QStringLiteral("管理番号を指定してください！"), vbExclamation);
        return;
    }
    m_searchKey = key;
    ZpfSearchReDisp(true, QStringLiteral("0"));
    ZpfSpdPaneCheck();
}

// --- commands ---

void SI_T01::ZpfToolCommand(const QString &id) {
    if (QAction *action = tool(id); action && !action->isEnabled())
        return;
    CardBuffer &c = card();
    if (id == u"ID_終了") {
        // Typed data that no save can store: the user may stay and take a case up first.
        if (session().current.IsEmpty() && m_typed) {
            if (!LeaveShownCase(session(), c, true, true))
                return;
            m_typed = false;
        }
        close();
    } else if (id == u"ID_一覧表示" || id == u"ID_一覧非表示") {
        const bool open = id == u"ID_一覧表示";
        ZpfSpdPaneOpen(open);
        tool(QStringLiteral("ID_一覧表示"))->setVisible(!open);
        tool(QStringLiteral("ID_一覧非表示"))->setVisible(open);
    } else if (id == u"ID_前の事例" || id == u"ID_次の事例") {
        const int direction = id == u"ID_前の事例" ? 1 : 2;
        if (m_listGrid->MaxRows() > 0)
            ZpfSpdMove(direction);
        else
            loadCase({direction});
        MenuButton[0]->setFocus();
        followLandType();
    } else if (id == u"ID_保存") {
        // Without a key nothing can be stored: the user is told instead of seeing nothing happen.
        if (session().current.IsEmpty() && m_typed && c.text(kKeyText, 0).isEmpty() && c.number(kKeyNumber, 0) == 0) {
            MsgBox(UnsavedCaseMessage(false), vbExclamation);
            return;
        }
        loadCase();
        // The key's page comes into view first: the key's list opens beside it, not over the toolbar.
        SelectTab(0);
        input(kKeyText, 0)->setFocus();
    } else if (id == u"ID_印刷") {
        // Stored and reloaded first, so the dialog prints what is stored; its card state is this screen's again
        // once it has closed.
        loadCase();
        ScreenOpenRequest print{QStringLiteral("Qv_SI_T01_P01"), {QVariant::fromValue<QObject *>(this)}};
        print.modal = true;
        OpenScreen(print);
        session().cardState = 0;
    } else if (id == u"ID_クリア") {
        if (MsgBox(QStringLiteral("画面をクリアしても良いですか？"), vbYesNo | vbQuestion) == vbYes)
            clearShownCase();
        ZpfSearchReDisp(false);
    } else if (id == u"ID_ﾃﾞｰﾀ削除") {
        ZpfDeleteCase();
    } else if (id == u"ID_管理・事例番号置換") {
        ZpfKeyReplace();
    } else if (id == u"ID_データ授受" || id == u"ID_データ授受公示" || id == u"ID_データ授受調査") {
        const int process = id == u"ID_データ授受公示" ? 2 : id == u"ID_データ授受調査" ? 3 : 6;
        openCaseDialog(
            QStringLiteral("SI_WizCRD"),
            [&] {
                ScreenOpenRequest wizard{QStringLiteral("SI_WizCRD"), {QStringLiteral("取引宅地"), process}};
                wizard.modal = true;
                OpenScreen(wizard);
            },
            true);
    } else if (id == u"ID_閲覧情報取込") {
        openCaseDialog(
            QStringLiteral("SI_WizEturan"),
            [&] {
                ScreenOpenRequest wizard{QStringLiteral("SI_WizEturan"), {QStringLiteral("取引宅地")}};
                wizard.modal = true;
                OpenScreen(wizard);
            },
            true);
    } else if (id == u"ID_閲覧情報ﾛｯｸ解除") {
        ZpfEturanLock(false);
    } else if (const std::optional<UnitPriceTool> price = UnitPriceToolOf(id)) {
        UnitPriceCommand(price->land, price->rule);
    } else if (id == u"ID_地図表示") {
        saveCase();
        ScreenOpenRequest map{QStringLiteral("FrmMapDisp"), {QVariant::fromValue<QObject *>(this), 0}};
        map.modal = true;
        OpenScreen(map);
    } else if (id == u"ID_図面設定") {
        saveCase();
        ScreenOpenRequest drawings{QStringLiteral("KAN_MAP"),
                                   {QVariant::fromValue<QObject *>(this), c.text(kKeyText, 0), c.number(kKeyNumber, 0)}};
        drawings.modal = true;
        OpenScreen(drawings);
    } else if (id == u"ID_図面パネル") {
        ZpfPicPanel(true);
    } else if (id == u"ID_埼玉DOZA") {
        SI_DOZA(c, this).Disp();
    } else if (id == u"ID_土地総額計算表") {
        SI_T01_SOU::Open(c, this);
    }
}

// --- leaving ---

bool SI_T01::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate && m_activated && !m_closing)
        ZpfRe_Disp();
    return QWidget::event(event);
}

void SI_T01::closeEvent(QCloseEvent *event) {
    if (m_closing) {
        event->accept();
        return;
    }
    ZpfListBoxHide();
    // However the screen goes, typed data that no save can store is not dropped without a word.
    CardBuffer &c = card();
    if (session().current.IsEmpty() && m_typed) {
        MsgBox(UnsavedCaseMessage(!c.text(kKeyText, 0).isEmpty() || c.number(kKeyNumber, 0) != 0), vbExclamation);
        m_typed = false;
    }
    // A case that cannot be stored keeps the screen open with its data.
    if (!saveCase()) {
        event->ignore();
        RegisterLoadedForm(this, kFormName);
        return;
    }
    m_closing = true;
    session().current = {};
    m_panes->closing = true;
    m_panes->saveState(m_activated);
    card().setOnChanged(nullptr);

    const QPointer<QWidget> caller = m_caller;
    const QString callerName = m_callerName;
    UnloadClosingForm(this, event);

    if (caller) {
        InvokeDisp(caller, {});
        return;
    }
    if (!callerName.isEmpty()) {
        if (callerName.compare(QStringLiteral("SI_MENU1"), Qt::CaseInsensitive) == 0)
            ShowMainMenu();
        else if (ScreenAvailable(callerName))
            OpenScreen({callerName, {}});
        return;
    }
    switch (menuContext().giReturnScreen) {
    case 13:
        if (ScreenAvailable(QStringLiteral("SI_05")))
            OpenScreen({QStringLiteral("SI_05"), {}});
        return;
    case 4006:
        if (QWidget *list = FindLoadedForm(QStringLiteral("SI_OPT_007")))
            list->setEnabled(true);
        return;
    case 21:
        return;
    default:
        ShowMainMenu();
        return;
    }
}

T01EntryHooks SI_T01::entryHooks() {
    T01EntryHooks h;
    h.timeRecompute = [this] {
        if (isActiveCard())
            T01TimeRecompute(card());
    };
    h.mapRefresh = [this] {
        const bool map = ZpfCheckMapBtnEnable() && ScreenAvailable(QStringLiteral("FrmMapDisp"));
        setToolEnabled(QStringLiteral("ID_地図表示"), map);
        CSCmd_T01_1_8->setEnabled(map);
    };
    h.drawingTool = [this](bool on) { setToolEnabled(QStringLiteral("ID_図面設定"), on); };
    h.landTypeCheck = [this] { CheckTotiShubetu(); };
    return h;
}

void RegisterSI_T01() {
    RegisterFormFactory(kFormName, [] { return new SI_T01; });
}

} // namespace doza
