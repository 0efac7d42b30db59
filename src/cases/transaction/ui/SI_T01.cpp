#include "cases/transaction/ui/SI_T01.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <span>
#include <utility>

#include "cases/CardHelpers.h"
#include "cases/CaseMasterCommon.h"
#include "cases/TransactionCard.h"
#include "cases/select/ConditionSheets.h"
#include "cases/transaction/CardCommands.h"
#include "cases/transaction/EntryRules.h"
#include "cases/transaction/TransactionCaseList.h"
#include "cases/transaction/TypedEra.h"
#include "cases/transaction/ui/SI_DOZA.h"
#include "cases/transaction/ui/SI_T01_Items.h"
#include "cases/transaction/ui/SI_T01_SOU.h"
#include "cases/ui/CaseCardPanes.h"
#include "common/Context.h"
#include "common/EraMaster.h"
#include "common/IgnoringErrors.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/SettingsRecord.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/DefaultInfo.h"
#include "shell/AppContext.h"
#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "shell/ui/MainMenu.h"
#include "storage/CaseKinds.h"
#include "storage/TransactionCaseDb.h"

namespace doza {

using namespace t01screen;

namespace {

const QString kFormName = QStringLiteral("SI_T01");
constexpr int kListPaneTwips = 3600;
constexpr QRgb kComputed = qRgb(255, 0, 0);

// 取引価格 総額 is always the sum of 土地, 建物 and その他: it takes the focus on its Enter step but no typing.
bool sumOnly(const CardAddress &a) {
    return a == CardAddress{kKeyNumber, 17};
}

QString numberText(double v) {
    return v == 0 ? QString() : QString::number(v, 'g', 15);
}

// Every tool of the toolbar and the menu bar, once, in the bar's order (an id nullptr is a separator), the
// menus' tools last. A tool with a screen stays disabled while the program lacks it.
constexpr CaseMasterTool kTools[] = {
    {"ID_終了", "戻る"},
    {nullptr, ""},
    {"ID_一覧表示", "一覧表示"},
    {"ID_一覧非表示", "一覧非表示"},
    {nullptr, ""},
    {"ID_前の事例", "前の事例"},
    {"ID_次の事例", "次の事例"},
    {"ID_保存", "保存"},
    {"ID_印刷", "印刷", "Qv_SI_T01_P01"},
    {nullptr, ""},
    {"ID_クリア", "クリア"},
    {"ID_ﾃﾞｰﾀ削除", "ﾃﾞｰﾀ削除"},
    {nullptr, ""},
    {"ID_データ授受", "データ授受...", "SI_WizCRD"},
    {nullptr, ""},
    {"ID_管理・事例番号置換", "管理番号置換"},
    {nullptr, ""},
    {"ID_FD復元", "固定ﾌｧｲﾙ復元", "SI_TXT_REST_Zip"},
    {nullptr, ""},
    {"ID_Qv固定Zip読込", "Qv固定Zip読込", "SI_TXT_REST_Zip"},
    {nullptr, ""},
    {"ID_地図表示", "地図表示"},
    {nullptr, ""},
    {"ID_図面設定", "図面設定", "KAN_MAP"},
    {nullptr, ""},
    {"ID_図面パネル", "図面表示"},
    {nullptr, ""},
    {"ID_埼玉DOZA", "埼玉DOZA..."},
    // Menus only.
    {"ID_閲覧情報ﾛｯｸ解除", "閲覧情報ﾛｯｸ解除", nullptr, false},
    {"ID_閲覧情報取込", "閲覧情報取込...", "SI_WizEturan", false},
    {"ID_土地単価計算上３桁四捨五入", "上３桁四捨五入", nullptr, false},
    {"ID_土地単価計算上３桁切り捨て", "上３桁切り捨て", nullptr, false},
    {"ID_土地単価計算小数点第１位四捨五入", "小数点第１位四捨五入", nullptr, false},
    {"ID_土地単価計算小数点第１位切り捨て", "小数点第１位切り捨て", nullptr, false},
    {"ID_建物単価計算上３桁四捨五入", "上３桁四捨五入", nullptr, false},
    {"ID_建物単価計算上３桁切り捨て", "上３桁切り捨て", nullptr, false},
    {"ID_建物単価計算小数点弟１位四捨五入", "小数点弟１位四捨五入", nullptr, false},
    {"ID_建物単価計算小数点第１位切り捨て", "小数点第１位切り捨て", nullptr, false},
    {"ID_RoDezavaシステムのＦＤ復元", "Qv鑑定ﾌｧｲﾙ復元...", "SI_TXT_REST_Zip", false},
    {"ID_Qv鑑定Zip読込", "Qv鑑定Zip読込...", "SI_TXT_REST_Zip", false},
    {"ID_旧型式FD復元", "旧形式固定ﾌｧｲﾙ復元", "SI_TXT_REST", false},
    {"ID_旧型式RoDezavaシステムのＦＤ復元", "旧形式Qv鑑定ﾌｧｲﾙ復元", "SI_TXT_REST", false},
    {"ID_鑑定評価システムのデータを読込", "鑑定評価システムのデータを読込...", "KAN_CRD_REST", false},
    {"ID_鑑定評価システムへデータを転送", "鑑定評価システムへデータを転送...", "KAN_CRD_COPY", false},
};

const char *const kFileMenu[] = {"ID_前の事例", "ID_次の事例", "ID_保存", "ID_印刷", nullptr, "ID_終了"};
const char *const kEditMenu[] = {"ID_クリア", "ID_ﾃﾞｰﾀ削除", "ID_管理・事例番号置換", "ID_閲覧情報ﾛｯｸ解除"};
const char *const kLandMenu[] = {"ID_土地単価計算上３桁四捨五入", "ID_土地単価計算上３桁切り捨て",
                                 "ID_土地単価計算小数点第１位四捨五入", "ID_土地単価計算小数点第１位切り捨て"};
const char *const kBuildingMenu[] = {"ID_建物単価計算上３桁四捨五入", "ID_建物単価計算上３桁切り捨て",
                                     "ID_建物単価計算小数点弟１位四捨五入", "ID_建物単価計算小数点第１位切り捨て"};
const char *const kToolMenu[] = {"ID_閲覧情報取込", "ID_図面設定", "ID_地図表示", "ID_埼玉DOZA"};
const char *const kDataMenu[] = {
    "ID_データ授受",   nullptr, "ID_RoDezavaシステムのＦＤ復元",      nullptr, "ID_Qv鑑定Zip読込", nullptr,
    "ID_旧型式FD復元", nullptr, "ID_旧型式RoDezavaシステムのＦＤ復元", nullptr, "ID_鑑定評価システムのデータを読込",
    "ID_鑑定評価システムへデータを転送"};
constexpr CaseMasterMenu kMenus[] = {
    {"ﾌｧｲﾙ(&F)", kFileMenu},         {"編集(&E)", kEditMenu},   {"土地単価計算", kLandMenu},
    {"建物単価計算", kBuildingMenu}, {"ツール(&T)", kToolMenu}, {"データ(&D)", kDataMenu},
};

const char *const kPageTitles[] = {"所在及び地番", "街路・交通・環境", "画地・行政・備考", "補正の内容（宅地）",
                                   "補正の内容（見込地）"};
const char *const kTabCaptions[] = {"所在及び\n地番", "街路・交通\n・環境", "画地・行政\n・備考",
                                    "補正の内容\n（宅地）", "補正の内容\n（見込地）"};

// The data list's transaction layout with column 2 at 16 characters, only the key, the case class, the case
// number and the appraiser (columns 2 to 7) shown, and every column locked.
// Any other mode leaves the list as it was (no fall-back to the call-up by key).
bool fillCaseList(const QString &path, const QString &mode, const QString &keyText, const GridModel &conditions,
                  GridModel &list) {
    FillTransactionCaseList(path, mode, keyText, conditions, list);
    return true;
}

constexpr CaseMasterLayout kMaster{&kCaseKindT01,
                                   "取引事例マスタ（宅地、宅地見込地）",
                                   kPageTitles,
                                   kTools,
                                   {},
                                   true,
                                   true,
                                   kTabCaptions,
                                   "SSPanel_T01",
                                   kMenus,
                                   SetupTransactionCaseList,
                                   fillCaseList};

} // namespace

SI_T01::SI_T01(QWidget *parent) : CaseMasterFrame(kMaster, transactionCardSession(), parent) {
    LayOutConditionGrid(*conditionGrid(), QStringLiteral("取引宅地"));
    for (auto &g : m_factorGrids)
        g = std::make_unique<GridModel>();
    SSPanel_T01 = sections();
    m_inputs[{QStringLiteral("LabelTop"), 0}] = LabelTop;
    bindPictures();
    build();
    bindRecord();
}

SI_T01::~SI_T01() {
    // The record outlives the screen: nothing of this screen may stay behind in it.
    card().setOnChanged(nullptr);
    // The grid views go before the models they show, the factor grids dying with this part of the screen.
    qDeleteAll(findChildren<SpreadWidget *>());
}

GridModel *SI_T01::factorGrid(int page) const {
    return page == 4 || page == 5 ? m_factorGrids[page - 4].get() : nullptr;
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
            panes().drawPictures(c);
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
        if (!text.isValid() && (sumOnly(a) || std::find(m_computed.begin(), m_computed.end(), a) != m_computed.end()))
            text = QColor(kComputed);
        if (text.isValid())
            style += QStringLiteral("color: %1;").arg(text.name());
        e->setStyleSheet(style);
        e->setEnabled(c.enabled(a));
        e->setReadOnly(c.readOnly(a) || sumOnly(a));
        e->setVisible(c.visible(a));
        if (const auto caption = m_captions.find(a); caption != m_captions.end())
            caption->second->setVisible(c.visible(a));
    }
    for (const auto &[a, b] : m_cardButtons) {
        b->setEnabled(c.enabled(a));
        b->setVisible(c.visible(a));
    }
    showPanelColours();
    applyFactorGridLooks();
}

void SI_T01::applyFactorGridLooks() {
    const CardBuffer &c = card();
    for (int page : {4, 5}) {
        GridModel &g = *m_factorGrids[page - 4];
        const QString name = factorGridName(page);
        for (int row = 1; row <= kFactorRows; ++row)
            for (int col = 1; col <= kFactorCols; ++col) {
                const CardAddress a = CardAddress::Cell(name, col, row);
                const bool locked = !c.enabled(a);
                if (g.Lock(col, row) != locked)
                    g.SetLock(GridBlock(col, row), locked);
                const QColor back = c.colour(a);
                const long value = back.isValid() ? GridColorValue(back.red(), back.green(), back.blue()) : kColorWindow;
                if (g.BackColor(col, row) != value)
                    g.SetBackColor(GridBlock(col, row), value);
            }
    }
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

namespace {

// The page whose codes keep an era input's code: 1 for page 1, 4 or 5 for a correction page's 価格年.
int EraPage(const CardAddress &a) {
    return a.array.isEmpty() ? 0 : a.array.back().digitValue();
}

} // namespace

void SI_T01::userEdited(const CardAddress &a, const QVariant &value) {
    if (m_binding)
        return;
    // An era typed by hand is one of the era list, or on its way to one: 「2018」 is not taken as an era's name.
    if (T01EraOfMaster(a)) {
        const auto eras = Mst001_EraList();
        if (!EraCanBeTyped(value.toString(), eras)) {
            writeWidget(a);
            MsgBox(EraRefusedText(value.toString()), vbExclamation);
            return;
        }
        m_eraTyping[a].edited(value.toString(), {card().text(a.array, a.index), card().code(a.index, EraPage(a))},
                              eras);
    }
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
    // A content chosen or typed locks or opens its row's other-content cell.
    if (a.row >= 0)
        applyFactorGridLooks();
}

// An era input left holding a text typed since that names no era whole (「平」) gets the era it held back, as one
// refused while typed does: no start of a name is kept, or stored, with the code 0.
void SI_T01::eraLeft(const CardAddress &a) {
    const auto it = m_eraTyping.find(a);
    if (it == m_eraTyping.end())
        return;
    const QString typed = card().text(a.array, a.index);
    const std::optional<EraHeld> before = it->second.settle(typed, Mst001_EraList());
    m_eraTyping.erase(it);
    if (!before)
        return;
    card().set(a, before->text);
    entryChanged(a);
    card().setCode(a.index, EraPage(a), before->code);
    CaseCardSession &s = session();
    if (!s.loading && s.recalc)
        ignoringErrors([&] { s.recalc(card(), false); });
    MsgBox(EraRefusedText(typed), vbExclamation);
}

// Left for another input of the card: settled once the focus has gone on (not when it came back at once).
void SI_T01::eraLeftLater(const CardAddress &a) {
    QTimer::singleShot(0, this, [this, a] {
        const auto it = m_inputs.find(a);
        if (it == m_inputs.end() || !it->second->hasFocus())
            eraLeft(a);
    });
}

void SI_T01::settleTypedInput() {
    while (!m_eraTyping.empty()) {
        const CardAddress a = m_eraTyping.begin()->first; // the entry goes before its address is done with
        eraLeft(a);
    }
}

// --- cases ---

bool SI_T01::saveCase() {
    settleTypedInput();
    return SaveShownCase(session(), card());
}

void SI_T01::createDatabase(const QString &path) {
    Database db;
    Create_TorihikiDB(kFormName, path, db);
}

void SI_T01::caseShown() {
    // What was typed belongs to the case shown before.
    m_eraTyping.clear();
    // The top label as the record holds it (key and case number on two lines).
    writeWidget({QStringLiteral("LabelTop"), 0});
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
    setToolEnabled(QStringLiteral("ID_図面設定"), false);
    setToolEnabled(QStringLiteral("ID_地図表示"), false);
    CSCmd_T01_1_8->setEnabled(false);
    CaseMasterFrame::Disp(args);
}

void SI_T01::ZpfInit() {
    workFile().gvBatchMode = 0;
    card().setVisible({kKeyText, 45}, gtSettings().CardKanaEdit == 1);
    SSScrollMain->horizontalScrollBar()->setValue(0);
    tool(QStringLiteral("ID_閲覧情報取込"))->setVisible(folders().giJireiStoreMode != 0);
    tool(QStringLiteral("ID_印刷"))->setEnabled(ScreenAvailable(QStringLiteral("Qv_SI_T01_P01")));
    const QString mode =
        gtSettings().SalesTimeRateAuto == 1 ? QStringLiteral("自動計算モード") : QStringLiteral("手入力モード");
    lblJitenCalcMode[4]->setText(mode);
    lblJitenCalcMode[5]->setText(mode);
}

void SI_T01::firstActivated() {
    const SettingsRecord &set = gtSettings();
    m_computed.clear();
    if (set.UnitPriceCalc != 0)
        m_computed.push_back({kKeyNumber, 12});
    if (set.BuildingUnitPriceCalc != 0)
        m_computed.push_back({kKeyNumber, 15});
    if (set.CopyUnitPriceToVacant != 0)
        m_computed.push_back({kKeyNumber, 13});
}

void SI_T01::reDisplay() {
    CardBuffer &c = card();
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

int SI_T01::listPaneTwips() const {
    // Wide enough for the key and the case number (columns 2 to 6), never below the designed width.
    int pixels = Spd->verticalHeader()->sizeHint().width() + 2 * Spd->frameWidth() +
                 Spd->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Spd);
    for (int col = 1; col <= 6; ++col)
        if (!listGrid()->ColHidden(col))
            pixels += SpreadWidget::WidthToPixels(listGrid()->ColWidth(col));
    return std::max(kListPaneTwips, PixelsToTwips(pixels));
}


// --- commands ---

void SI_T01::focusKeyInput() {
    // The key's page comes into view first: the key's list opens beside it, not over the toolbar.
    SelectTab(0);
    input(kKeyText, 0)->setFocus();
}

void SI_T01::toolCommand(const QString &id) {
    if (ZpfRestoreCommand(id))
        return;
    CardBuffer &c = card();
    if (id == u"ID_印刷") {
        // Stored and reloaded first, so the dialog prints what is stored; its card state is this screen's again
        // once it has closed.
        if (!loadTypedKey())
            return;
        ScreenOpenRequest print{QStringLiteral("Qv_SI_T01_P01"), {QVariant::fromValue<QObject *>(this)}};
        print.modal = true;
        OpenScreen(print);
        session().cardState = 0;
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
        // The drawings of the case the card shows: another key typed over it is taken up first.
        if (!takeUpShownCase())
            return;
        ScreenOpenRequest drawings{QStringLiteral("KAN_MAP"),
                                   {QVariant::fromValue<QObject *>(this), c.text(kKeyText, 0), c.number(kKeyNumber, 0)}};
        drawings.modal = true;
        OpenScreen(drawings);
    } else if (id == u"ID_埼玉DOZA") {
        SI_DOZA(c, session().kind(), this).Disp();
    } else if (id == u"ID_土地総額計算表") {
        openCardSheet([&](const T01EntryHooks &hooks) { SI_T01_SOU::Open(c, this, hooks); });
    }
}

// --- leaving ---

void SI_T01::returnAfterClose() {
    card().setOnChanged(nullptr);
    if (caller() || !callerName().isEmpty()) {
        CaseMasterFrame::returnAfterClose();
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

void SI_T01::openCardSheet(const std::function<void(const T01EntryHooks &)> &open) {
    T01EntryHooks hooks = entryHooks();
    hooks.timeRecompute = [this] { T01TimeRecompute(card()); };
    open(hooks);
    showRuleDisplays();
    applyLooks();
}

void RegisterSI_T01() {
    RegisterFormFactory(kFormName, [] { return new SI_T01; });
}

} // namespace doza
