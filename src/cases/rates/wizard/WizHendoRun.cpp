/*
 * Works out and stores the monthly and time-adjustment rates for the ticked cases of a data list.
 * BuildAreaList reduces the cases to distinct combinations of prefecture, city and land type, the
 * user picks a master area for each, and the choices are kept in an ini file. CaseRateRun::Run
 * then opens the case database and calls Step for each ticked case, which loads it into the shared
 * card session, gets the rates and, in update mode, writes and saves the card. Each step reports
 * through check-list lines, and one failing case does not end the run.
 */
#include "cases/rates/wizard/WizHendoRun.h"

#include "cases/CardBatchRun.h"
#include "cases/CaseCardSession.h"
#include "cases/TransactionCard.h"
#include "cases/calc/TimeAdjustment.h"
#include "cases/calc/TransactionCalc.h"
#include "cases/datalist/ListKinds.h"
#include "cases/datalist/ListTicks.h"
#include "cases/rates/FluctuationMaster.h"
#include "common/ReportingErrors.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/EraMaster.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/SettingsRecord.h"
#include "common/TimeCorrection.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "settings/DefaultInfo.h"

namespace doza::wizhendo {

namespace {

const QString kMemorySection = QStringLiteral("月率変動率マスタ地域名");
// The arrays of the card's first sheet: element 0 holds the two parts of the case key, element 1
// the era and the year of the price point.
const QString kT1 = QStringLiteral("ImT_T01_1");
const QString kN1 = QStringLiteral("ImN_T01_1");

// Fifteen digits keep whole codes plain: 13.0 gives "13" and 1234567 stays as it is, where the
// default six digits would give "1.23457e+06".
QString PlainNumber(double v) {
    return QString::number(v, 'g', 15);
}

// A column number of 0 or below reads as empty text, so callers can pass the result of a column
// lookup unchecked.
QString CellText(const GridModel &g, long col, int row) {
    return col > 0 ? g.GetText(int(col), row) : QString();
}

QString SheetArray(int sheet) {
    return QStringLiteral("ImN_T01_%1").arg(sheet);
}

// The land-type code master (コード表 of "CODE_106.MDB"), open while the list is built.
class LandTypeCodes {
public:
    // When the file is missing or does not open, open() stays false and BuildAreaList leaves the
    // code column empty.
    LandTypeCodes() {
        path_ = AddBackslash(folders().gszUnifiedCodePath) + QStringLiteral("CODE_106.MDB");
        if (!FileExists(path_))
            return;
        try {
            open_ = DB_OpenReadOnly(db_, path_);
        } catch (const DbError &) {
            open_ = false;
        }
    }
    ~LandTypeCodes() { Dbc_Close(db_); }
    bool open() const { return open_; }
    // The code as text; empty when the table has no row for it.
    QString codeOf(const QString &landType) {
        // This type has a fixed code and is answered without a query.
        if (landType == u"その他")
            return QStringLiteral("99");
        // A master that opened but cannot be read is told once for the list, not once for each row.
        QString code;
        told_.run(
            [&] {
                Recordset rs = db_.OpenRecordset(QStringLiteral("SELECT コード FROM コード表 WHERE 内容 = ?"),
                                                 RecordsetType::Snapshot, {landType});
                code = rs.IsEOF() ? QString() : PlainNumber(Nz_Num(rs.Value(0)));
                rs.Close();
            },
            path_);
        return code;
    }

private:
    Database db_;
    QString path_;
    ToldOnce told_;
    bool open_ = false;
};

} // namespace

// Without a case folder the name is empty, which ReadAreaChoices and WriteAreaChoices take as
// having no memory.
QString AreaMemoryFile() {
    QString folder = JireiDB_Folder();
    while (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        folder.chop(1);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("KAN_WizHendo.ini");
}

// Zero padding gives the codes a fixed width: 1, 23 and "住宅地" make "01023住宅地". Reading and writing
// must both use this function, or stored choices are no longer found.
QString AreaMemoryKey(double pref, double city, const QString &landType) {
    return VbFormat(pref, QStringLiteral("00")) + VbFormat(city, QStringLiteral("000")) + landType;
}

// The keys become the combo entries. ChosenAreaName and MasterButtonArea split them after five
// characters, so the area code must fill exactly the first five.
QStringList RateMasterKeys() {
    QStringList keys;
    for (const RateArea &area : ListRateAreas())
        keys << area.key();
    return keys;
}

void SetUpAreaList(GridModel &areas) {
    areas.SetMaxCols(kAreaColumns);
    areas.SetMaxRows(0);
    const std::pair<int, const char16_t *> captions[] = {
        {1, u""},         {kColPref, u"県"},           {kColCity, u"市"},
        {kColCityName, u"市区町村名"}, {kColLandCode, u"種別CODE"}, {kColLandType, u"土地の種別"},
        {kColArea, u"月率変動率マスタ地域名"}, {kColButton, u"ﾏｽﾀ"}};
    for (const auto &[col, caption] : captions)
        areas.SetText(col, 0, QString::fromUtf16(caption));
    areas.SetColHidden(1, true);
    for (int col : {int(kColPref), int(kColCity), int(kColLandCode)})
        areas.SetCellType(GridBlock(col, kGridAll), kCellTypeInteger);
    areas.SetCellType(GridBlock(kColArea, kGridAll), kCellTypeComboBox);
    areas.SetCellType(GridBlock(kColButton, kGridAll), kCellTypeButton);
    areas.SetTypeButtonText(GridBlock(kColButton, kGridAll), QStringLiteral("ﾏｽﾀ"));
    // The area combo and the master button are left unlocked; the other visible columns come from
    // the case list and identify the row.
    for (int col : {int(kColPref), int(kColCity), int(kColCityName), int(kColLandCode), int(kColLandType)})
        areas.SetLock(GridBlock(col, kGridAll), true);
    areas.SetProtect(true);
}

// Makes one row for each distinct prefecture, city and land type among the ticked cases. Three
// ticked cases of 13, 101, "住宅地" and one of 13, 101, "商業地" give two rows. The area column is still
// empty afterwards; ReadAreaChoices fills it.
void BuildAreaList(GridModel &areas, const DataListState &list) {
    SetUpAreaList(areas);
    LandTypeCodes codes;
    const GridModel &cases = list.list();
    const QString kind = list.kindName;
    const long prefCol = ListKindColumn(kind, QStringLiteral("県名"));
    const long cityCol = ListKindColumn(kind, QStringLiteral("市区町村ｺｰﾄﾞ"));
    const long typeCol = ListKindColumn(kind, QStringLiteral("土地の種別"));
    const long nameCol = ListKindColumn(kind, QStringLiteral("市区町村名"));
    // Many cases share a prefecture, so each name is looked up once and its code kept.
    std::map<QString, double> prefCodes;
    for (int r = 1; r <= cases.MaxRows(); ++r) {
        if (!datalist::IsTicked(cases, r))
            continue;
        const QString prefName = CellText(cases, prefCol, r);
        auto it = prefCodes.find(prefName);
        if (it == prefCodes.end())
            it = prefCodes.emplace(prefName, prefName.isEmpty() ? 0 : Mst002_Naiyou(prefName)).first;
        const double pref = it->second;
        const double city = Val(CellText(cases, cityCol, r));
        const QString landType = CellText(cases, typeCol, r);
        // All three parts are needed to match a case to its row later, so a case lacking one gets
        // no row.
        if (pref == 0 || city == 0 || landType.isEmpty())
            continue;
        bool known = false;
        // Compared with the rows already added; the search ends at the first match.
        for (int a = 1; a <= areas.MaxRows() && !known; ++a)
            known = Val(areas.GetText(kColPref, a)) == pref && Val(areas.GetText(kColCity, a)) == city &&
                    areas.GetText(kColLandType, a) == landType;
        if (known)
            continue;
        const int row = areas.MaxRows() + 1;
        areas.SetMaxRows(row);
        areas.SetText(kColPref, row, PlainNumber(pref));
        areas.SetText(kColCity, row, PlainNumber(city));
        areas.SetText(kColCityName, row, CellText(cases, nameCol, r));
        areas.SetText(kColLandType, row, landType);
        if (codes.open())
            areas.SetText(kColLandCode, row, codes.codeOf(landType));
    }
    // The combo list covers rows 1 to MaxRows, so it is set after the last row is added. It is the
    // same for each row, so the sort below cannot disturb it.
    FillAreaCombos(areas);
    // Without the code master the third sort key is empty in each row, and only prefecture and
    // city decide the order.
    if (areas.MaxRows() > 1)
        areas.Sort(GridBlock(1, 1, kAreaColumns, areas.MaxRows()), kSortByRow,
                   {{kColPref, kSortAscending}, {kColCity, kSortAscending}, {kColLandCode, kSortAscending}});
}

void FillAreaCombos(GridModel &areas) {
    if (areas.MaxRows() < 1)
        return;
    // A tab separates the entries of the combo list.
    areas.SetTypeComboBoxList(GridBlock(kColArea, 1, kColArea, areas.MaxRows()), RateMasterKeys().join(QLatin1Char('\t')));
}

// Works on the rows already in the grid, so BuildAreaList has to run first. It overwrites the area
// column of each row, and with no memory file it empties it.
void ReadAreaChoices(GridModel &areas) {
    const QString file = AreaMemoryFile();
    for (int r = 1; r <= areas.MaxRows(); ++r) {
        const QString key = AreaMemoryKey(Val(areas.GetText(kColPref, r)), Val(areas.GetText(kColCity, r)),
                                          areas.GetText(kColLandType, r));
        areas.SetText(kColArea, r, file.isEmpty() ? QString() : ReadIni(kMemorySection, key, file));
    }
}

// Empty choices are written too, so an area the user has cleared does not come back from an
// earlier run.
void WriteAreaChoices(const GridModel &areas) {
    const QString file = AreaMemoryFile();
    if (file.isEmpty())
        return;
    for (int r = 1; r <= areas.MaxRows(); ++r)
        WriteIni(kMemorySection,
                 AreaMemoryKey(Val(areas.GetText(kColPref, r)), Val(areas.GetText(kColCity, r)),
                               areas.GetText(kColLandType, r)),
                 file, areas.GetText(kColArea, r));
}

// Gives the area name without its five-character code: "13101中央" gives "中央". The result is empty
// both when no row matches and when the row has no choice; Step treats the two alike.
QString ChosenAreaName(const GridModel &areas, double pref, double city, const QString &landType) {
    for (int r = 1; r <= areas.MaxRows(); ++r)
        if (Val(areas.GetText(kColPref, r)) == pref && Val(areas.GetText(kColCity, r)) == city &&
            areas.GetText(kColLandType, r) == landType)
            return areas.GetText(kColArea, r).mid(5);
    return QString();
}

bool AnyAreaChosen(const GridModel &areas) {
    for (int r = 1; r <= areas.MaxRows(); ++r)
        if (!areas.GetText(kColArea, r).isEmpty())
            return true;
    return false;
}

// Splits the row's chosen key into code and name. For a row outside the list, or a key lacking
// either part, it falls back to the default prefecture with city 000 and no name: prefecture 13
// gives "13000".
void MasterButtonArea(const GridModel &areas, int row, QString &code, QString &name) {
    const QString key = row >= 1 && row <= areas.MaxRows() ? areas.GetText(kColArea, row) : QString();
    code = key.left(5);
    name = key.mid(5);
    if (code.isEmpty() || name.isEmpty()) {
        code = VbFormat(defaultInfo().gaSetteiPrefCode[0], QStringLiteral("00")) + QStringLiteral("000");
        name.clear();
    }
}

// --- check-list lines ---

namespace {

// An update reports what was done, a trial run announces what would be done.
QString Suffix(bool update) {
    return update ? QStringLiteral("に更新しました！") : QStringLiteral("に更新します！");
}

// The mark and the case key open each line: "×", "A" and 3 give "×Aー3".
QString Head(const QString &mark, const QString &k1, double k2) {
    return mark + k1 + QStringLiteral("ー") + PlainNumber(k2);
}

QString AreaPart(const QString &jis, const QString &landType) {
    return QStringLiteral(" 【") + jis + landType + QStringLiteral("】");
}

} // namespace

QString LineNoArea(const QString &k1, double k2) {
    return Head(QStringLiteral("×"), k1, k2) + QStringLiteral("　月率変動率マスタが指定されていません！");
}

QString LinePricePoint(const QString &k1, double k2, const PricePoint &point, bool update) {
    return Head(QStringLiteral("○"), k1, k2) + QStringLiteral(" 【価格年】") + point.era + PlainNumber(point.year) +
           QStringLiteral("年") + Suffix(update);
}

QString LineRateFailed(const QString &k1, double k2, const QString &jis, const QString &landType, const QString &msg) {
    return Head(QStringLiteral("×"), k1, k2) + AreaPart(jis, landType) + QStringLiteral("  ") + msg;
}

QString LineStepFailed(const QString &k1, double k2, const QString &reason) {
    QString line = Head(QStringLiteral("×"), k1, k2) + QStringLiteral("　処理できませんでした！");
    if (!reason.isEmpty())
        line += QStringLiteral("（") + reason + QStringLiteral("）");
    return line;
}

// The time rate is shown only when timeRateAuto is 0, the same condition under which
// WriteCaseRates stores it. A monthly rate of 0.25 shows as "月率:0.25" and a time rate of 101.3 as
// "時点:101.3".
QString LineRates(const QString &k1, double k2, const QString &jis, const QString &landType, const CaseRates &rates,
                  int timeRateAuto, bool update) {
    QString line = Head(QStringLiteral("○"), k1, k2) + AreaPart(jis, landType) + QStringLiteral(" 月率:") +
                   VbFormat(rates.hendoRitu, QStringLiteral("0.00"));
    if (timeRateAuto == 0)
        line += QStringLiteral(" 時点:") + VbFormat(rates.jitenRitu, QStringLiteral("0.0"));
    return line + Suffix(update);
}

// --- the card ---

void WriteCaseRates(CardBuffer &card, const CaseRates &rates, const RunSettings &settings) {
    // The monthly rate goes into one sheet only, 5 for a prospective land type and 4 otherwise,
    // while the time rate below goes into both.
    const QString form = QStringLiteral("SI_T01");
    const int rateSheet = IsProspectiveLandType(card.text(kT1, 11)) ? 5 : 4;
    card.setNumber(SheetArray(rateSheet), 3, rates.hendoRitu);
    if (settings.timeRateAuto == 0)
        for (int sheet : {4, 5})
            card.setNumber(SheetArray(sheet), 4, rates.jitenRitu == 0 ? 100 : rates.jitenRitu);
    if (settings.convertPriceLevel) {
        for (int sheet : {4, 5}) {
            const QString a = SheetArray(sheet);
            // The level conversion uses each sheet's own monthly rate, so this copy must follow
            // the write of the new rate above. The sheet that did not get the new rate passes on
            // the one it already held.
            card.setNumber(a, 19, card.number(a, 3));
            // The era code is added to the year within the era, which puts both years on one scale
            // even when the eras differ. toYear reads the card's price year, so Step must have
            // written the new price point before.
            const double fromYear = card.code(5, sheet) + card.number(a, 14);
            const double toYear = card.code(1, 1) + card.number(kN1, 1);
            double level = Val(JitenRitu_Kouho(card.number(a, 19), fromYear, card.number(a, 15), card.number(a, 16),
                                               toYear, settings.point.month, 1, QStringLiteral("一括")));
            card.setNumber(a, 20, level == 0 ? 100 : level);
        }
    }
    // The recalculations come last because they have to work on the rates written above.
    Keisan_Card_T01(card);
    Keisan_JitenSyuusei(card, form, settings.timeRateAuto, 4);
    Keisan_JitenSyuusei(card, form, settings.timeRateAuto, 5);
}

// --- the run ---

namespace {

// The case key of a data-list row.
CaseKey RowCaseKey(const DataListState &list, int row) {
    const GridModel &cases = list.list();
    return {CellText(cases, ListKindColumn(list.kindName, QStringLiteral("管理番号1")), row),
            Val(CellText(cases, ListKindColumn(list.kindName, QStringLiteral("管理番号2")), row))};
}

} // namespace

// Step calls calc and addLine without testing them, so both must be set. MasterRateCalc gives the
// calc that reads the rate masters.
CaseRateRun::CaseRateRun(const DataListState &list, const GridModel &areas, RunSettings settings, CaseRateCalc calc,
                         std::function<void(const QString &)> addLine)
    : list_(list), areas_(areas), settings_(std::move(settings)), calc_(std::move(calc)), addLine_(std::move(addLine)) {}

// Keeps each code for the whole run; an empty name gives 0 without a lookup.
double CaseRateRun::PrefectureCode(const QString &name) {
    auto it = prefCodes_.find(name);
    if (it == prefCodes_.end())
        it = prefCodes_.emplace(name, name.isEmpty() ? 0 : Mst002_Naiyou(name)).first;
    return it->second;
}

// Handles one ticked row: match the area, load the case, set the price point and period, get the
// rates, then save or only report. Changed means the case was stored, Failed that the save did not
// succeed, and Skipped that it was left as it is, which includes each case of a trial run.
RowOutcome CaseRateRun::Step(int row) {
    const GridModel &cases = list_.list();
    const QString &kind = list_.kindName;
    const CaseKey key = RowCaseKey(list_, row);
    const QString k1 = key.kanri1;
    const double k2 = key.kanri2;
    const double pref = PrefectureCode(CellText(cases, ListKindColumn(kind, QStringLiteral("県名")), row));
    const double city = Val(CellText(cases, ListKindColumn(kind, QStringLiteral("市区町村ｺｰﾄﾞ")), row));
    const QString landType = CellText(cases, ListKindColumn(kind, QStringLiteral("土地の種別")), row);
    // The five-digit code in the form the rate masters are asked with: 13 and 5 give "13005".
    const QString jis = VbFormat(pref, QStringLiteral("00")) + VbFormat(city, QStringLiteral("000"));
    // Skipped without a line, unlike a missing area just below, which the check list names.
    if (landType.isEmpty())
        return RowOutcome::Skipped;
    const QString area = ChosenAreaName(areas_, pref, city, landType);
    if (area.isEmpty()) {
        addLine_(LineNoArea(k1, k2));
        return RowOutcome::Skipped;
    }

    CaseCardSession &session = transactionCardSession();
    // A ticked row whose case is gone must not come back as a new case through the card's save.
    if (!CaseExists(dbArrays().gaWizHendoCaseDb[1], session.kind(), CaseKey{k1, k2}))
        return RowOutcome::Skipped;
    CardBuffer &card = session.card;
    // Load is given no key of its own, so the key has to be in the card before the call.
    card.setText(kT1, 0, k1);
    card.setNumber(kN1, 0, k2);
    // What the card holds from now on is the wizard's working copy: only the update's own save stores it.
    session.cardState = 1;
    CaseLoadOptions load;
    load.rateWizard = true;
    load.noQuestion = true;
    session.Load(card, load);

    const PricePoint &p = settings_.point;
    // One differing part is enough for the line. In a trial run the change is only announced and
    // the card keeps its old price point.
    if (card.number(kN1, 1) != p.year || card.text(kT1, 1) != p.era || card.code(1, 1) != p.eraCode) {
        addLine_(LinePricePoint(k1, k2, p, settings_.update));
        if (settings_.update) {
            card.setText(kT1, 1, p.era);
            card.setCode(1, 1, p.eraCode);
            card.setNumber(kN1, 1, p.year);
        }
    }

    Get_TorihikiBi_Card(card, QStringLiteral("SI_T01"));
    // This object is shared: the calc from MasterRateCalc reads it during the call below. The
    // period therefore has to be complete first, with its end on day 1 of the price month.
    TimeCorrectionPeriod &period = timeCorrectionPeriod();
    // The price year and month are read at the first case that gets here and reused for the rest
    // of the run. The flag, not the value, tells whether they were read.
    if (!priceRead_) {
        priceRead_ = true;
        priceYear_ = GetKakakuJiten(QStringLiteral("価格年"));
        priceMonth_ = GetKakakuJiten(QStringLiteral("価格月"));
    }
    period.gdJitenToYear = priceYear_;
    period.gdJitenToMonth = priceMonth_;
    period.gdJitenToDay = 1;
    const CaseRates rates = calc_(jis, area);
    // Leaving here drops a price point set above as well, since only the save stores the card.
    if (!rates.ok) {
        addLine_(LineRateFailed(k1, k2, jis, landType, rates.errMsg));
        return RowOutcome::Skipped;
    }
    if (!settings_.update) {
        addLine_(LineRates(k1, k2, jis, landType, rates, settings_.timeRateAuto, false));
        return RowOutcome::Skipped;
    }

    WriteCaseRates(card, rates, settings_);
    // An exception from Save ends in the same value as a missing file, so the one test below
    // covers both and the case gets its line.
    CaseSaveResult saved = CaseSaveResult::NoFile;
    try {
        saved = session.Save(card, true);
    } catch (...) {
        saved = CaseSaveResult::NoFile;
    }
    if (saved != CaseSaveResult::Saved) {
        addLine_(LineRateFailed(k1, k2, jis, landType, QStringLiteral("保存できませんでした！")));
        return RowOutcome::Failed;
    }
    // Only saved cases are queued; Run writes the names out together at its end.
    areaNames_.push_back({k1, k2, rates.chiikiName});
    addLine_(LineRates(k1, k2, jis, landType, rates, settings_.timeRateAuto, true));
    savedAny_ = true;
    return RowOutcome::Changed;
}

// Returns an empty tally when the database does not open; `opened` lets the caller tell this from
// a run that had nothing to do.
BatchTally CaseRateRun::Run(const QString &kindName, const std::function<void()> &started,
                            const std::function<bool(int done, int total)> &before, bool *opened) {
    BatchTally tally;
    const bool open = WizHendo_OpenCaseDB(kindName);
    if (opened)
        *opened = open;
    if (!open)
        return tally;
    // Created only after a successful open, so a failed one is not closed. Locals are destroyed in
    // reverse order: the area names are written first, and the database closes last, also when an
    // exception leaves the function.
    struct CloseDb {
        ~CloseDb() { WizHendo_CloseCaseDB(); }
    } closeDb;
    // The allocation sheets and the layouts checked once for the run, not per case.
    const CardBatchRun keepOpen;
    // The area names of the saved cases go into "HendoName.Ini" in one rewrite, also after a stop or a failure.
    struct WriteNames {
        std::vector<HendoNameEntry> &names;
        ~WriteNames() {
            HendoName_WriteAll(QStringLiteral("取引宅地"), names);
            names.clear();
        }
    } writeNames{areaNames_};
    if (started)
        started();
    const GridModel &cases = list_.list();
    int total = 0, done = 0;
    // Counted ahead because the progress callback needs the total from its first call.
    for (int r = 1; r <= cases.MaxRows(); ++r)
        total += datalist::IsTicked(cases, r) ? 1 : 0;
    for (int r = 1; r <= cases.MaxRows(); ++r) {
        if (!datalist::IsTicked(cases, r))
            continue;
        // Called ahead of each ticked row with the number already passed: three ticked rows give
        // 0, 1 and 2 of 3. Returning true stops the run before that row; cases saved until then
        // stay saved.
        if (before && before(done++, total)) {
            tally.stopped = true;
            break;
        }
        // Rows of another kind move the progress on but are neither processed nor counted in the
        // tally.
        if (kindName != u"取引宅地")
            continue;
        // Starts as Failed, so a Step that throws is counted as a failure.
        RowOutcome outcome = RowOutcome::Failed;
        try {
            outcome = Step(r);
        } catch (const DbError &e) {
            const CaseKey key = RowCaseKey(list_, r);
            addLine_(LineStepFailed(key.kanri1, key.kanri2, e.description));
        } catch (...) {
            // One case failing leaves the others to run; the check list names it.
            const CaseKey key = RowCaseKey(list_, r);
            addLine_(LineStepFailed(key.kanri1, key.kanri2, QString()));
        }
        datalist::CountOutcome(tally, outcome);
    }
    return tally;
}

} // namespace doza::wizhendo
