#include "shell/MenuDispatch.h"

#include <QDir>

#include "common/Context.h"
#include "common/DamagedFile.h"
#include "common/DbOpener.h"
#include "common/EraMaster.h"
#include "common/Paths.h"
#include "common/PickList.h"
#include "common/ReportingErrors.h"
#include "common/TimeCorrection.h"
#include "common/TitleInfo.h"
#include "maps/Geocoding.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "settings/DefaultInfo.h"
#include "common/SettingsRecord.h"
#include "shell/AppContext.h"
#include "shell/CaseServiceLogin.h"
#include "shell/ScreenSwitcher.h"

namespace doza {

namespace {

using A = MenuArgs;
using G = MenuGuard;
using M = MenuAfter;
using K = KeyReset;
using S = MenuSpecial;

constexpr MenuCommand B(int i, const char *caption, int page, const char *screen, A args, M after, K reset = K::None,
                        G guard = G::None) {
    MenuCommand c;
    c.index = i;
    c.caption = caption;
    c.page = page;
    c.screen = screen;
    c.args = args;
    c.after = after;
    c.reset = reset;
    c.guard = guard;
    return c;
}
constexpr MenuCommand WithText(MenuCommand c, const char *text) {
    c.text = text;
    return c;
}
constexpr MenuCommand WithMode(MenuCommand c, int mode) {
    c.mode = mode;
    return c;
}
constexpr MenuCommand Stored(MenuCommand c, int number) {
    c.storedNo = number;
    return c;
}
constexpr MenuCommand Modal(MenuCommand c) {
    c.modal = true;
    return c;
}
constexpr MenuCommand Special(MenuCommand c, S special) {
    c.special = special;
    return c;
}
constexpr MenuCommand Group(MenuCommand c, const char *groupScreen) {
    c.groupScreen = groupScreen;
    return c;
}
constexpr MenuCommand T(const char *id, const char *caption, const char *screen, A args = A::None, int mode = 0) {
    MenuCommand c;
    c.id = id;
    c.caption = caption;
    c.screen = screen;
    c.args = args;
    c.mode = mode;
    return c;
}

constexpr MenuCommand kButtons[] = {
    B(0, "表 題 入 力", 0, "SI_01", A::NoCaller, M::Closes),
    Special(Modal(B(1, "設 定 事 項", 0, "SI_SET_1", A::Mode, M::Stays)), S::Settings),
    B(2, "標 準 宅 地 登 録", 0, "SI_02", A::NoCallerLotRows, M::Closes),
    B(3, "メモ価格入力", 0, "SI_03", A::EmptyLot, M::Closes),
    B(4, "取引事例", 0, "SI_T01", A::Menu, M::Closes, K::Case),
    Special(B(5, "印刷所在地一覧", 0, "", A::None, M::Stays), S::Nothing),
    B(6, "収益還元（直接法)", 0, "SI_S01", A::MenuMode, M::ClosesFirst, K::Case),
    B(7, "間接法", 0, "SI_S02", A::Menu, M::Closes, K::Case),
    B(8, "賃貸事例", 0, "SI_S05", A::MenuNoReturn, M::Closes, K::Case),
    B(9, "造成事例", 0, "SI_Z01", A::Menu, M::Closes, K::Case),
    WithText(B(10, "公示地(補正率一覧)", 0, "SI_KJN", A::MenuText, M::Closes, K::Point), "公示地"),
    WithText(B(11, "基準地(補正率一覧)", 0, "SI_KJN", A::MenuText, M::Closes, K::Point), "基準地"),
    B(12, "評価宅地設定(親子）", 0, "SI_04", A::None, M::Closes, K::None, G::Municipality),
    B(13, "１．取引事例比較法", 0, "SI_05", A::EmptyLotRows, M::ClosesFirst, K::Lot, G::LotSetting),
    B(14, "２．収益還元法", 0, "SI_06", A::EmptyLotRows, M::Closes, K::Lot, G::LotSetting),
    B(15, "３．原　価　法", 0, "SI_07", A::EmptyLotRows, M::Closes, K::Lot, G::LotSetting),
    B(16, "４．規（比）準価格", 0, "SI_08", A::EmptyLotRowsText, M::Closes, K::Lot, G::LotSetting),
    B(17, "５．標準・鑑定評価額", 0, "SI_09", A::EmptyLotRows, M::Closes, K::Lot, G::LotSetting),
    Group(B(18, "６．(旧)要因別格差率", 0, "SI_11", A::Shown, M::Closes, K::Lot, G::LotSetting), "SI_14"),
    B(19, "表　紙　登　録", 0, "SI_10", A::EmptyLot, M::Closes, K::None, G::LotSetting),
    B(20, "価 格 一 覧 表", 0, "SI_13", A::EmptyLot, M::Closes, K::None, G::LotSetting),
    B(21, "評 価 書 印 刷", 0, "SI_prn_01", A::MenuLotZero, M::Closes, K::None, G::LotSetting),
    B(22, "評価書チェック", 1, "SI_UT_001", A::Menu, M::Closes, K::None, G::LotSetting),
    B(23, "価格チェック", 1, "SI_UT_002", A::Menu, M::Closes, K::None, G::LotSetting),
    B(24, "評価書審査", 3, "SI_UT_003", A::WorkFolder, M::Closes, K::None, G::LotSetting),
    B(25, "ファイル出力", 3, "CSVout", A::MenuWorkFolderSep, M::Stays),
    B(26, "事例地の図面設定", 0, "KAN_MAP", A::NoCallerNameZero, M::Closes),
    B(27, "宅地調書の現況図設定", 0, "frmPicEntry", A::FileNoMenu, M::Closes),
    B(28, "比準項目(地域格差)", 0, "SI_YOU_4", A::None, M::Stays, K::FactorItems),
    B(29, "１４．親子格差補正一覧", 0, "SI_14", A::Shown, M::Closes, K::Lot),
    B(30, "① 収益価格算定内訳一覧表", 1, "SI_OPT_002", A::None, M::Closes),
    B(31, "② 地域格差内訳一覧表", 1, "SI_OPT_003", A::None, M::Closes),
    B(32, "⑦ 旧同一ポイント差し替え様式", 1, "SI_OPT_005", A::None, M::Closes),
    Special(B(33, "4.評価書印刷（佐賀県仕様）", 1, "", A::None, M::Stays), S::Nothing),
    B(34, "③ 標準宅地の時点修正率一覧表", 1, "SI_OPT_006", A::None, M::Closes),
    Stored(B(35, "⑤ 採用事例検索", 1, "SI_OPT_007", A::EmptyLot, M::Closes), 4006),
    B(36, "⑥ 事例カードの地域要因一括入力", 1, "SI_OPT_008", A::None, M::Closes),
    B(37, "比準・要因項目　　　　　　　　一括ファイル授受", 0, "KAN_HIJUN_FD", A::Menu, M::Stays),
    B(38, "④ 地域格差バランス検討表(取引事例)", 1, "SI_OPT_010", A::None, M::Closes),
    B(39, "10.地域格差バランス検討表(間接事例)", 1, "SI_OPT_011", A::None, M::Closes),
    B(40, "比準表作成", 0, "SI_HJN_1", A::MenuFourTexts, M::Stays, K::ComparisonTable),
    B(41, "(旧)要因別（親子）", 0, "SI_YOU_1", A::None, M::Stays, K::FactorItems),
    B(42, "要因項目(個性率)", 0, "SI_YOU_2", A::None, M::Stays, K::FactorItems),
    B(43, "旧比準項目(地域格差)", 0, "SI_YOU_3", A::None, M::Stays, K::FactorItems),
    B(44, "一 括 表 示", 0, "SI_ALL", A::EmptyLotRows, M::Closes, K::None, G::LotSetting),
    B(45, "埼玉県協会ﾌｫｰﾏｯﾄ作成", 3, "CSVout11", A::None, M::Stays),
    B(46, "再 評 価 ナ ビ", 3, "SI_WizFile", A::None, M::Stays),
    B(47, "事例取込    [2027形式]", 2, "KAN_WizPub2027", A::None, M::Stays),
    B(48, "標準宅地番号・市区町村一括変換", 3, "SI_ReName", A::Parent, M::Stays),
    B(49, "Ｑｖフォーマット標準評価書ＴＸＴ出力", 3, "SI_WizVovovExport", A::NoCaller, M::Stays),
    B(50, "Ｑｖフォーマット標準評価書ＴＸＴ取込", 3, "SI_WizVovovInport", A::NoCaller, M::Stays),
    B(51, "比準表・要因項目　　　　　　　一括データ授受", 0, "SI_WizHijunAll", A::MenuTrue, M::Stays),
    B(52, "事例作成    [2027形式]", 2, "KAN_WizPub01", A::Mode, M::Stays),
    B(53, "履歴管理情報作成 [2027形式]", 2, "KAN_WizPub03", A::None, M::Stays),
    Stored(B(54, "キーチェック", 4, "SI_OPT_13_Key", A::None, M::Closes), 5054),
    Stored(B(55, "① TKH・・・ＴＸＴ取込", 4, "SI_OPT_13_INPUT", A::None, M::Closes), 5055),
    Stored(B(56, "② 鑑 定 価 格 一 覧 表", 4, "SI_OPT_13_CHITEN", A::None, M::Closes), 5056),
    Stored(B(57, "② 公示地・基準地補正率一覧表", 4, "SI_OPT_009", A::None, M::Closes), 5037),
    Stored(B(58, "③ 鑑定評価書  ＴＸＴ作成", 4, "SI_OPT_13_OUTPUT", A::None, M::Closes, K::None, G::TitlePage), 5058),
    B(59, "⑧ 試算価格早見表", 1, "SI_OPT_14", A::None, M::Stays),
};
static_assert(std::size(kButtons) == 60);

constexpr MenuCommand TitleGuarded(MenuCommand c) {
    c.guard = G::TitlePage;
    return c;
}

constexpr MenuCommand kTools[] = {
    Special(T("ID_戻る", "ファイル選択へ戻る", ""), S::ReturnToList),
    T("ID_Map設定", "Map設定", "frmMapSetting", A::Menu),
    Special(Modal(T("ID_変動率マスタ", "月率変動率マスタ", "KAN_HENDO", A::AreaCode)), S::FluctuationRate),
    WithText(Modal(T("ID_収益チェック", "収益チェック", "SI_OPT_002_SET", A::MenuText)), "住宅"),
    Special(T("ID_入力済印一括クリア", "入力済印一括クリア", ""), S::ClearMarks),
    T("ID_再評価ナビ", "再評価ナビ", "SI_WizFile"),
    WithMode(T("ID_ファイル一括削除", "ファイル一括削除", "SI_DEL", A::Mode), -1),
    Special(T("ID_メニュー切替にキャッシュモードを使わない", "メニュー切替にキャッシュモードを使わない", ""),
            S::CacheToggle),
    T("ID_評価書TXT授受", "鑑定評価書TXT授受...", "SI_WizVovov"),
    TitleGuarded(T("ID_H30東京都ＣＳＶ取込", "rivuvi鑑定評価書TXT取込", "SI_OPT_13_INPUT_HYOKA")),
    T("ID_外部標準宅地調書・メモ価格取込", "外部 標準宅地調書・メモ価格取込", "FrmCsvImp"),
    T("ID_外部標準宅地調書・メモ価格出力", "外部 標準宅地調書・メモ価格出力", "FrmCsvExp"),
    T("ID_外部標準的画地収益ﾃﾞｰﾀ取込", "外部 直接法カード取込", "FrmCsvImp_S"),
    T("ID_旧形式データ授受", "旧形式標準宅地調書・メモ価格データ授受(TXT)", "SI_FD_H27", A::Menu),
    T("ID_データ授受", "標準宅地調書・メモ価格データ授受", "SI_FD_2027", A::Menu),
    T("ID_トポロジー", "トポロジーデータ取込", "SI_OPT_5002"),
    T("ID_APOffice", "APOffice", "SI_OPT_5001"),
    T("ID_ｼｽﾃﾑ科学", "ｼｽﾃﾑ科学", "SI_OPT_5003"),
    Modal(T("ID_OPS", "OPS", "SI_OPT_5004", A::WorkFolder)),
    T("ID_Qvフォーマット標準評価書TXT出力", "Qvフォーマット標準評価書TXT出力", "SI_WizVovovExport", A::Menu),
    T("ID_Qvフォーマット標準評価書TXT取込", "Qvフォーマット標準評価書TXT取込", "SI_WizVovovInport", A::Menu),
    TitleGuarded(T("ID_東京都フォーマット取込", "東京都フォーマット取込", "SI_OPT_13_INPUT_HYOKA")),
    T("ID_標準宅地txt取込", "標準宅地txt取込", "SI_IMP_XLS", A::Mode, 5),
    T("ID_評価員txt取込", "評価員txt取込", "SI_IMP_XLS", A::Mode, 2),
    T("ID_文章登録txt取込", "文章登録txt取込", "SI_IMP_XLS", A::Mode, 3),
    T("ID_収益価格txt取込", "収益価格txt取込", "SI_IMP_XLS", A::Mode, 4),
    T("ID_標準宅地txt作成", "標準宅地txt作成", "SI_EXP_XLS", A::Mode, 2),
    T("ID_鑑定評価価格一覧表取込", "鑑定評価価格一覧表　取込", "SI_IMP_XLS", A::Mode, 0),
    T("ID_鑑定評価価格一覧表作成", "鑑定評価価格一覧表　作成", "SI_EXP_XLS", A::Mode, 0),
    T("ID_時点修正率一覧表取込", "時点修正率一覧表　取込", "SI_IMP_XLS", A::Mode, 1),
    T("ID_時点修正率一覧表作成", "時点修正率一覧表　作成", "SI_EXP_XLS", A::Mode, 1),
    Modal(T("ID_Qv事例ライブラリログイン情報", "ログイン情報", "FrmCaselibLogin")),
    Special(T("ID_Qv事例ライブラリ", "事例ライブラリ", ""), S::CaseServiceMap),
    T("ID_トポロジー（出力）", "トポロジー", "SI_OPT_5006"),
    Special(T("ID_地図表示", "全対象地の位置表示", ""), S::MapDisplay),
    Special(T("ID_評価書印刷（佐賀県仕様）", "評価書印刷（佐賀県仕様）", ""), S::Nothing),
    Special(T("ID_青森市仕様テキスト出力", "青森市仕様テキスト出力", ""), S::Nothing),
};

constexpr MenuCommand pointMap() {
    MenuCommand c = Modal(T("", "最寄検索", "frmPointMap1", A::PointSearch));
    c.page = 5;
    c.operation = "ShowSearch";
    return c;
}
constexpr MenuCommand kPointMap = pointMap();

const QString kMenuForm = QStringLiteral("SI_MENU1");

MenuContext &ctx() {
    static MenuContext c;
    return c;
}

QString workFolder() {
    return workFile().gszWorkPath;
}

// The work folder's file, found regardless of case; the exact name when missing.
QString inWorkFolder(const QString &name) {
    const QString path = QDir(workFolder()).filePath(name);
    return ResolvePath(path);
}

bool lotSettingHasRows() {
    bool rows = false;
    try {
        WithOpenDatabase(inWorkFolder(QStringLiteral("SI_04.mdb")), [&](Database &db) {
            Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
            rows = !rs.IsEOF();
            rs.Close();
        });
    } catch (...) {
        rows = false;
    }
    return rows;
}

} // namespace

MenuContext &menuContext() {
    return ctx();
}
void ResetMenuContext() {
    ctx() = MenuContext{};
}

std::span<const MenuCommand> MenuButtons() {
    return kButtons;
}
std::span<const MenuCommand> MenuTools() {
    return kTools;
}
const MenuCommand &MenuPointMap() {
    return kPointMap;
}

const MenuCommand *FindMenuButton(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(kButtons)))
        return nullptr;
    return &kButtons[index];
}

const MenuCommand *FindMenuTool(const QString &id) {
    for (const MenuCommand &c : kTools)
        if (id == QString::fromUtf8(c.id))
            return &c;
    return nullptr;
}

QString MenuTargetScreen(const MenuCommand &command) {
    if (*command.groupScreen && gtSettings().GroupEvaluation == 1)
        return QString::fromUtf8(command.groupScreen);
    return QString::fromUtf8(command.screen);
}

QVariantList MenuTargetArgs(const MenuCommand &command) {
    const QString none;
    const QString text = QString::fromUtf8(command.text);
    switch (command.args) {
    case A::None:
    case A::Shown:
        return {};
    case A::NoCaller:
        return {none};
    case A::Mode:
        return {command.mode};
    case A::NoCallerLotRows:
        return {none, none, 0.0, 0.0, 0, 0};
    case A::EmptyLot:
        return {none, 0.0, 0.0};
    case A::EmptyLotRows:
        return {none, 0.0, 0.0, 0, 0};
    case A::EmptyLotRowsText:
        return {none, 0.0, 0.0, 0, 0, none};
    case A::Menu:
    case A::Parent:
        return {kMenuForm};
    case A::MenuMode:
        return {kMenuForm, command.mode};
    case A::MenuNoReturn:
        return {kMenuForm, none};
    case A::MenuText:
        return {kMenuForm, text};
    case A::MenuLotZero:
        return {kMenuForm, none, 0.0, 0.0, 0};
    case A::WorkFolder: {
        QString folder = workFolder();
        while (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
            folder.chop(1);
        return {folder};
    }
    case A::MenuWorkFolderSep:
        return {kMenuForm, AddPathSep(workFolder())};
    case A::NoCallerNameZero:
        return {none, none, 0};
    case A::FileNoMenu:
        return {static_cast<qlonglong>(workFile().glFileNo), kMenuForm};
    case A::MenuFourTexts:
        return {kMenuForm, none, none, none, none};
    case A::MenuTrue:
        return {kMenuForm, true};
    case A::AreaCode:
        return {0, QString::number(defaultInfo().gaSetteiPrefCode[0]) + QStringLiteral("000"), none};
    case A::PointSearch:
        return {none, defaultInfo().gaSetteiPrefCode[0], 0, none, 0.0, 0.0, 0, 1};
    }
    return {};
}

ScreenOpenRequest MenuOpenRequest(const MenuCommand &command) {
    ScreenOpenRequest request{MenuTargetScreen(command), MenuTargetArgs(command)};
    request.operation = QString::fromUtf8(command.operation);
    request.modal = command.modal;
    request.plainShow = command.args == A::Shown;
    return request;
}

bool MenuCommandAvailable(const MenuCommand &command) {
    switch (command.special) {
    case S::ReturnToList:
    case S::CacheToggle:
    case S::ClearMarks:
        return true;
    case S::Nothing:
        return false;
    case S::CaseServiceMap:
        return true;
    case S::MapDisplay:
        return !appContext().gszMapSwitch.isEmpty() && ScreenAvailable(QStringLiteral("FrmMapDisp"));
    default:
        break;
    }
    const QString screen = MenuTargetScreen(command);
    return !screen.isEmpty() && ScreenAvailable(screen);
}

int MenuStoredNumber(const MenuCommand &command) {
    return command.storedNo >= 0 ? command.storedNo : command.index;
}

bool CheckMenuGuard(const MenuCommand &command) {
    switch (command.guard) {
    case G::None:
        return true;
    case G::Municipality:
        if (titleInfo().gdShikuNo != 0)
            return true;
        Beep();
        MsgBox(QStringLiteral("表題入力で、市区町村番号を入力して下さい。"), vbExclamation);
        return false;
    case G::LotSetting:
        // A damaged lot setting is no lot setting still to be made.
        if (const QString lots = inWorkFolder(QStringLiteral("SI_04.mdb")); FileExists(lots) && DB_IsDamaged(lots)) {
            ReportDamagedFile(lots);
            return false;
        }
        if (lotSettingHasRows())
            return true;
        Beep();
        MsgBox(QStringLiteral("「評価宅地設定」を先に行って下さい！"), vbExclamation);
        return false;
    case G::TitlePage:
        if (FileExists(inWorkFolder(QStringLiteral("SI_01.mdb"))))
            return true;
        MsgBox(QStringLiteral("[評価書作成]-[表題入力]を登録してください。"), vbOKOnly);
        return false;
    }
    return true;
}

void ResetMenuKey(const MenuCommand &command) {
    const QString screen = MenuTargetScreen(command);
    switch (command.reset) {
    case K::None:
        return;
    case K::Lot:
        ResetScreenLotKey(screen);
        return;
    case K::Case:
        ScreenKeys(screen) = {{QStringLiteral("管理１"), QString()}, {QStringLiteral("管理２"), 0.0}};
        return;
    case K::Point:
        ScreenKeys(screen) = {{QStringLiteral("番号№"), 0.0},
                              {QStringLiteral("番号"), QString()},
                              {QStringLiteral("番号１"), 0.0},
                              {QStringLiteral("番号２"), 0.0}};
        return;
    case K::ComparisonTable:
        pickList().hjnKey = HijunTableKey{}; // the editor opens free
        ScreenKeys(screen) = {{QStringLiteral("用途区域"), QString()}, {QStringLiteral("比準表名"), QString()},
                              {QStringLiteral("条件"), QString()},     {QStringLiteral("項目名"), QString()},
                              {QStringLiteral("用途区域番号"), 0.0},   {QStringLiteral("条件番号"), 0.0}};
        return;
    case K::FactorItems:
        ScreenKeys(screen) = {{QStringLiteral("用途区域"), QString()}, {QStringLiteral("書式名"), QString()}};
        return;
    }
}

void OpenMunicipalityCaseMap() {
    QString prefecture, municipality;
    reportingErrors([&] { prefecture = Ken_NameByCode(titleInfo().prefectureNo); }, PrefectureMasterPath());
    const double pref = defaultInfo().gaSetteiPrefCode[0];
    reportingErrors([&] { municipality = Mst003_Text(pref, titleInfo().gdShikuNo); }, MunicipalityMasterPath(pref));
    const QString address = Map_MakeAddress(prefecture, municipality, QString(), QString());
    QString latitude, longitude;
    if (!address.isEmpty()) {
        QString status;
        // "0" is the geocoder's word for a place it did not find: no position to centre on.
        if (!Map_Geocode(address, latitude, longitude, status) || Val(latitude) == 0 || Val(longitude) == 0) {
            latitude.clear();
            longitude.clear();
        }
    }
    OpenCaselibMap(QString(), QString(), latitude, longitude, QString());
}

} // namespace doza
