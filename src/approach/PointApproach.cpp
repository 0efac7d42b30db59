/*
 * Loads, saves, clears and calculates the screen that prices a lot from an official point and a
 * benchmark point. Both halves run through the same code, with a table of control indexes for each
 * telling it where to read and write. The controls are the shared state: loading fills them from
 * the record and then from the cards of linked points, the calculation reads and updates them, and
 * saving writes them back. Loading therefore clears first and calculates last. The case
 * corrections and the lot summary are loaded and saved along with the record.
 */
#include "approach/PointApproach.h"

#include <array>

#include "approach/ApproachScreen.h"
#include "approach/ConditionStore.h"
#include "approach/CorrectionGrid.h"
#include "approach/FactorRows.h"
#include "approach/GridCellTables.h"
#include "approach/PointCalc.h"
#include "approach/PointFields.h"
#include "common/Context.h"
#include "common/EraDate.h"
#include "common/EraMaster.h"
#include "common/ErrorBox.h"
#include "common/RecordHelpers.h"
#include "common/Rounding.h"
#include "common/TimeCorrection.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "lots/ChildLotCopy.h"
#include "lots/LotNavigation.h"
#include "lots/LotTransaction.h"
#include "lots/PriceSummary.h"
#include "platform/db/DbError.h"
#include "settings/SettingsLoader.h"
#include "common/SettingsRecord.h"
#include "storage/PointApproachDb.h"

namespace doza {

namespace {

const QString kNum = QStringLiteral("ImNumber1");
const QString kText = QStringLiteral("ImText1");
const QString kNum2 = QStringLiteral("ImNumber2");
const QString kMark = QStringLiteral("Check1");
const QString kEntered = QStringLiteral("Check2");
const QString kOption = QStringLiteral("Option1");
const QString kMainTable = QStringLiteral("主テーブル");

// The controls of one point that the calculation works on; kind 1 official, 2 benchmark.
struct PointControls {
    // Most members are ImNumber1 indexes, but mark belongs to Check1, target and targetDifference
    // to ImNumber2 and linkedOption to Option1.
    int price, time, standardization, area, result, previous, change, eraCode, eraYear, month;
    // Each names the start of a run: five time rates and five area rates at every second index,
    // and six standardization groups side by side.
    int firstTimeRate, firstAreaRate, firstGroup;
    int mark, target, targetDifference, linkedOption, halfIndex;
    const char16_t *word;
};
// The values are matched to the members by position, so a new member has to be added at the same
// place in both tables. The distance between the halves is not constant: price goes from 8 to 49,
// previous from 84 to 95.
constexpr PointControls kOfficial = {8, 9, 10, 11, 12, 84, 85, 5, 6, 7, 14, 34, 87, 0, 0, 1, 0, 0, u"公示地"};
constexpr PointControls kBenchmark = {49, 50, 51, 52, 53, 95, 96, 46, 47, 48, 55, 75, 98, 1, 2, 3, 2, 1, u"基準地"};

const PointControls &ControlsOf(int kind) {
    return kind == 2 ? kBenchmark : kOfficial;
}

QString PointDbPath() {
    return LotFilePath(QStringLiteral("SI_08.MDB"));
}

// Handed to Open when saving, so that the first save can create the file; loading opens without it
// and creates nothing.
void CreatePointDb(const QString &path) {
    Database created;
    CreateDb_SI_08(workFile().glFileNo, path, created);
}

// Counterpart of SetControl. Both take the array and index from the same field description, so a
// field is stored from the control it is later read into.
QVariant ControlValue(const ApproachScreen &screen, const PointField &f, int kind) {
    const QString array = PointControlArray(f.ctl);
    const int index = PointControlIndex(f, kind);
    if (f.ctl == PointCtl::Text)
        return screen.controls.text(array, index);
    return screen.controls.number(array, index);
}

void SetControl(ApproachScreen &screen, const PointField &f, int kind, const QVariant &stored) {
    const QString array = PointControlArray(f.ctl);
    const int index = PointControlIndex(f, kind);
    if (f.ctl == PointCtl::Text)
        screen.controls.setText(array, index, Nz_Str(stored));
    else
        screen.controls.setNumber(array, index, Nz_Num(stored));
}

void ReadRecord(ApproachScreen &screen, const Recordset &rs) {
    screen.setChecked(kEntered, 0, Nz_Num(rs.Value(QStringLiteral("入力済"))) == 1);
    for (int kind : {1, 2}) {
        const QString prefix = PointPrefix(kind);
        // Both buttons of the pair are set from the one stored flag, so exactly one is ticked
        // after a record is read: options 0 and 1 for the official point, 2 and 3 for the
        // benchmark.
        const bool linked = Nz_Num(rs.Value(prefix + QStringLiteral("連動"))) == 1;
        const int option = ControlsOf(kind).linkedOption;
        screen.setChecked(kOption, option, linked);
        screen.setChecked(kOption, option + 1, !linked);
        for (const PointField &f : PointBlockFields())
            SetControl(screen, f, kind, rs.Value(prefix + f.stem));
    }
}

// The caller must have put the row into edit or add mode, and still has to call Update afterwards.
void WriteRecord(const ApproachScreen &screen, Recordset &rs) {
    WriteLotKey(rs, screen.screenKey);
    // A tick in its grey state is not "entered".
    rs.SetValue(QStringLiteral("入力済"), screen.controls.number(kEntered, 0) == 1 ? 1.0 : 0.0);
    for (int kind : {1, 2}) {
        const QString prefix = PointPrefix(kind);
        rs.SetValue(prefix + QStringLiteral("連動"),
                    screen.checked(kOption, ControlsOf(kind).linkedOption) ? 1.0 : 0.0);
        for (const PointField &f : PointBlockFields())
            rs.SetValue(prefix + f.stem, ControlValue(screen, f, kind));
    }
}

// The point key standing in the key controls of a half.
struct PointKeyText {
    double no;
    QString text;
    double no1, no2;
};
PointKeyText KeyOfHalf(const ApproachScreen &screen, int kind) {
    // The official key stands in numbers 2 to 4 and text 1, the benchmark key in numbers 43 to 45
    // and text 18.
    const int n = kind == 2 ? 43 : 2;
    const int t = kind == 2 ? 18 : 1;
    return {screen.number(n), screen.text(t), screen.number(n + 1), screen.number(n + 2)};
}

void LoadInScope(ApproachScreen &screen, CorrectionScreen &hosei, LotTransaction &scope) {
    const LotKey &key = screen.screenKey;
    LoadStyleName(key.shikuNo, key.shiku, key.lotNo, key.lotNo1, key.lotNo2);
    // Drawing stays off for the whole load; Load_SI_08 turns it on again on each way out.
    screen.summary.SetReDraw(false);

    LotSummaryPanel panel = screen.Panel();
    RefreshLotSummary(panel, screen.screenKey, true);
    screen.TakePanel(panel);
    LotSummaryPanel hoseiPanel = hosei.Panel();
    LotKey hoseiKey = screen.screenKey;
    RefreshLotSummary(hoseiPanel, hoseiKey, true);
    hosei.TakePanel(hoseiPanel);

    // Clearing has to come before ReadRecord, since it resets the controls the record fills. A lot
    // without a record, or without a database, keeps these cleared defaults.
    Clear_SI_08(screen, 1);
    Clear_SI_HOSEI_Grid(hosei, 0);
    Set_Hosei_Komoku(screen.controls.text(QStringLiteral("Label5"), 0), gtSettings().AdoptedTableName, hosei.factor);
    Set_Hosei_KakutiComboList(screen, hosei);

    if (Database *db = scope.Open(PointDbPath())) {
        Recordset &rs = scope.Table(db, kMainTable);
        if (SeekLot(rs, screen.screenKey))
            ReadRecord(screen, rs);
    }

    LoadHoseiAll(hosei, screen.screenKey);
    for (int kind : {1, 2}) {
        // The link state has just come from the record. A linked half takes its card's current
        // values over the stored ones; an unlinked half keeps what was saved.
        if (!screen.checked(kOption, ControlsOf(kind).linkedOption))
            continue;
        // The key is copied out of the controls first, because GetPoint_SI_08 may overwrite those
        // controls while it is still using the key.
        const PointKeyText k = KeyOfHalf(screen, kind);
        GetPoint_SI_08(screen, kind, k.no, k.text, k.no1, k.no2);
    }
    if (gtSettings().KijunMasterLive == 0)
        Load_SI_HOSEI(screen, hosei);
    // Runs last, once the record and the linked cards have supplied their figures.
    Keisan_SI_08(screen);
}

} // namespace

bool Load_SI_08(ApproachScreen &screen) {
    screen.TakeKeyFromBoxes();
    if (screen.screenKey.IsEmpty())
        return false;
    CorrectionScreen &hosei = CurrentCorrection();
    hosei.caller = screen.name;
    screen.loading = 1;
    bool done = false;
    try {
        LotTransaction scope;
        LoadInScope(screen, hosei, scope);
        // Stays false if the load throws a database error. The error is shown, but the flags and
        // the tab below are still brought up to date.
        done = scope.Commit();
    } catch (const DbError &e) {
        ShowErrorBox(e);
    } catch (...) {
        // Any other failure still leaves the screen recomputing and drawing.
        screen.loading = 0;
        screen.summary.SetReDraw(true);
        throw;
    }
    screen.loading = 0;
    screen.summary.SetReDraw(true);
    const LotKey &k = screen.screenKey;
    const ParentChildTab tab = ShowParentChildTab(screen.name, k.lotNo, k.lotNo1, k.lotNo2);
    const CardAddress menuTab{QStringLiteral("MenuTab"), 5};
    screen.controls.setVisible(menuTab, tab.visible);
    if (tab.visible)
        screen.controls.setText(menuTab.array, menuTab.index, tab.caption);
    return done;
}

bool Save_SI_08(ApproachScreen &screen) {
    if (screen.screenKey.IsEmpty())
        return false;
    try {
        LotTransaction save;
        Database *db = save.Open(PointDbPath(), CreatePointDb);
        if (!db)
            return false;
        Recordset rs = db->OpenRecordset(kMainTable, RecordsetType::Table);
        // An existing row for the lot is overwritten; otherwise a new one is added.
        if (SeekLot(rs, screen.screenKey))
            rs.Edit();
        else
            rs.AddNew();
        WriteRecord(screen, rs);
        // The child lots are copied from the row that has just been filled, before Update ends its
        // editing.
        if (gtSettings().GroupEvaluationInUse == 1)
            CopyToChildLots_SI08(*db, rs);
        rs.Update();
        rs.Close();

        // Corrections and summary are written before the commit, so a database error in either
        // skips it and the save returns false.
        SaveHoseiAll(CurrentCorrection(), screen.screenKey);
        UpdateLotSummary(QStringLiteral("SI_08"), screen.screenKey, screen.number(kOfficial.result),
                         screen.number(kBenchmark.result));
        return save.Commit();
    } catch (const DbError &e) {
        ShowErrorBox(e);
    }
    return false;
}

// With keepKey 0 the lot number is emptied too, though the municipality in the key stays. Any
// other value keeps the lot and clears its figures.
void Clear_SI_08(ApproachScreen &screen, int keepKey) {
    if (keepKey == 0) {
        screen.screenKey.lotNo.clear();
        screen.screenKey.lotNo1 = 0;
        screen.screenKey.lotNo2 = 0;
        screen.SetKeyBoxes(screen.screenKey);
    }
    for (int i = 2; i <= 105; ++i)
        screen.setNumber(i, 0);
    for (int i = 0; i <= 3; ++i)
        screen.controls.setNumber(kNum2, i, 0);
    for (int i = 1; i <= 48; ++i)
        screen.setText(i, QString());
    for (int i : {0, 1})
        screen.setChecked(kMark, i, false);
    screen.setChecked(kEntered, 0, false);
    for (int i = 0; i <= 3; ++i) {
        const CardAddress option{kOption, i};
        screen.setChecked(kOption, i, false);
        screen.controls.setColour(option, QColor(243, 243, 243));
        screen.controls.setColour(option, QColor(0, 0, 0), CardBuffer::ColourRole::Value);
    }

    // Both survey dates start in today's era, the official point in January and the benchmark point in July.
    const QString era = Format_Wareki(TodayText(), QStringLiteral("GGG"));
    // The code is a base year to which the calculation adds the era year: 2018 and year 7 give
    // 2025. It is set after the loops above, which have just zeroed these controls.
    const double eraCode = static_cast<double>(Mst001_CodeByName(era));
    for (const PointControls *p : {&kOfficial, &kBenchmark}) {
        screen.setText(p == &kOfficial ? 2 : 19, era);
        screen.setNumber(p->eraCode, eraCode);
    }
    screen.setNumber(kOfficial.month, 1);
    screen.setNumber(kBenchmark.month, 7);

    CorrectionScreen &hosei = CurrentCorrection();
    if (keepKey != 0) {
        // With the lot kept, only the corrections of cases 6 and 7 are cleared and the rest of the
        // correction grid remains.
        Clear_SI_HOSEI_Jirei(hosei, 6);
        Clear_SI_HOSEI_Jirei(hosei, 7);
    } else {
        Clear_SI_HOSEI_Grid(hosei, 0);
    }
}

double Uchiwake_SI_08(const ApproachScreen &screen, const QString &combine, const QString &digits,
                      const QString &method, int firstIndex) {
    std::array<double, 5> rates{};
    // The rates stand at every second index: starting from 14 they are read from 14, 16, 18, 20
    // and 22.
    for (int i = 0; i < 5; ++i)
        rates[size_t(i)] = screen.number(firstIndex + 2 * i);
    return CombineAndRound({combine, digits, method}, rates);
}

double Hyojunka_SI_08(ApproachScreen &screen, const QString &digits, const QString &method, const QString &pointWord) {
    const int kind = pointWord == QStringLiteral("基準地") ? 2 : 1;
    const PointControls &p = ControlsOf(kind);
    std::array<QString, 6> words;
    std::array<double, 6> diffs{};
    for (int n = 1; n <= 6; ++n) {
        words[size_t(n - 1)] = screen.text(PointControlIndex({{}, PointCtl::Text, 34 + n}, kind));
        // The first five differences have the official indexes 24 to 32 in steps of two, while the
        // sixth stands apart at 94. PointControlIndex turns them into the indexes of the half in
        // question.
        diffs[size_t(n - 1)] = screen.number(PointControlIndex({{}, PointCtl::Number, n < 6 ? 22 + 2 * n : 94}, kind));
    }
    const std::array<double, 6> groups = StandardizationGroups(words, diffs);
    std::array<double, 6> shown{};
    for (int g = 0; g < 6; ++g) {
        screen.setNumber(p.firstGroup + g, groups[size_t(g)]);
        // The groups are read back from the controls, so the combined rate is built from the
        // figures the screen holds.
        shown[size_t(g)] = screen.number(p.firstGroup + g);
    }
    // The groups are filled in even without a price; only the combined rate becomes 0.
    if (screen.number(p.price) == 0)
        return 0;
    return RoundByPointWords(CombinePointRates(KijunWords(gtSettings(), 2).combine, shown), digits, method);
}

// Each half is worked out in order: time, standardization, area difference, then the price that
// reads all three back from the controls. Those controls must be up to date before the result is
// taken.
void Keisan_SI_08(ApproachScreen &screen) {
    const SettingsRecord &s = gtSettings();
    const PointWords timeWords = KijunWords(s, 1), stdWords = KijunWords(s, 2), areaWords = KijunWords(s, 3);
    for (int kind : {1, 2}) {
        const PointControls &p = ControlsOf(kind);
        const double price = screen.number(p.price);

        screen.setNumber(
            p.time, Uchiwake_SI_08(screen, timeWords.combine, timeWords.digits, timeWords.method, p.firstTimeRate));
        const QString candidateLabel = QStringLiteral("Label_tukiritu");
        // A linked point shows no candidate rate, and its yearly change is left as it is.
        if (screen.checked(kOption, p.linkedOption)) {
            screen.controls.setText(candidateLabel, p.halfIndex, QString());
        } else {
            if (const auto change = YearOnYearChange(price, screen.number(p.previous)))
                screen.setNumber(p.change, *change);
            // An era year of 0 is no date; the era's code alone would name the year before the era began.
            const double eraYear = screen.number(p.eraYear);
            const double fromYear = eraYear == 0 ? 0 : screen.number(p.eraCode) + eraYear;
            QString formula;
            // The rate from the point's own date to the title's price date is offered beside the
            // field as a candidate; it does not replace the time correction in use.
            const double rate =
                Getsuritu_FromJitenRitu(screen.number(p.time), fromYear, screen.number(p.month), 1,
                                        titleInfo().gdPriceYearAD, titleInfo().gdPriceMonth, 1, formula);
            screen.controls.setText(candidateLabel, p.halfIndex,
                                    QStringLiteral("(候補= ") + QString::number(rate, 'f', 2) + QStringLiteral(" )"));
        }

        screen.setNumber(p.standardization,
                         Hyojunka_SI_08(screen, stdWords.digits, stdWords.method, QString::fromUtf16(p.word)));

        const double combinedArea =
            Uchiwake_SI_08(screen, areaWords.combine, areaWords.digits, areaWords.method, p.firstAreaRate);
        // The mark can change along with the value, so both are written back before the price is
        // calculated.
        const AreaDifference area = ApplyAreaMark(combinedArea, screen.controls.number(kMark, p.mark));
        screen.controls.setNumber(kMark, p.mark, area.mark);
        screen.setNumber(p.area, area.value);

        const double result =
            PointFactorPrice(price, screen.number(p.time), screen.number(p.standardization), screen.number(p.area));
        screen.setNumber(p.result, RoundPointPrice(result, s));
        // Without a price the three corrections are shown as 0. This waits until the result is
        // stored, because the result is calculated from them.
        if (price == 0) {
            screen.setNumber(p.time, 0);
            screen.setNumber(p.standardization, 0);
            screen.setNumber(p.area, 0);
        }
    }

    const double official = screen.number(kOfficial.result), benchmark = screen.number(kBenchmark.result);
    // The two panels appear only when both points have a result.
    const bool both = official != 0 && benchmark != 0;
    for (int i : {0, 1})
        screen.controls.setVisible({QStringLiteral("DouleClickPanel"), i}, both);
    screen.summary.SetText(5, 3, GridNumberText(official));
    screen.summary.SetText(5, 4, GridNumberText(benchmark));
    MokuhyoKakusa_SI_08(screen);
}

void MokuhyoKakusa_SI_08(ApproachScreen &screen) {
    for (int kind : {1, 2}) {
        const PointControls &p = ControlsOf(kind);
        // When no difference can be given, the control keeps its previous figure. The area
        // difference is not passed in, since this is the figure being sought for the target price.
        const auto diff = TargetDifference(screen.number(p.price), screen.number(p.time),
                                           screen.number(p.standardization), screen.controls.number(kNum2, p.target));
        if (diff)
            screen.controls.setNumber(kNum2, p.targetDifference, *diff);
    }
}

void GetPoint_SI_08(ApproachScreen &screen, double kind, double bangouNo, const QString &bangou, double bangou1,
                    double bangou2) {
    if (kind != 1 && kind != 2)
        return;
    // The trimmed copy serves the empty test alone, so a text of blanks counts as no key; the
    // search below uses the text as it was given.
    QString text = bangou;
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    if (bangouNo == 0 && text.isEmpty() && bangou1 == 0 && bangou2 == 0)
        return;
    const int k = static_cast<int>(kind);
    const QString path = LotFilePath(k == 1 ? QStringLiteral("SI_KOUJI.MDB") : QStringLiteral("SI_KIJUN.MDB"));
    try {
        LotTransaction scope;
        Database *db = scope.Open(path);
        if (!db)
            return;
        Recordset rs = db->OpenRecordset(kMainTable, RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        rs.Seek(QStringLiteral("="), bangouNo, bangou, bangou1, bangou2);
        // A point that is not on file leaves the half as it stands. One that is found replaces
        // just the fields marked as coming from the card, whose columns carry no prefix there.
        if (!rs.NoMatch()) {
            for (const PointField &f : PointBlockFields())
                if (f.fromCard)
                    SetControl(screen, f, k, rs.Value(f.stem));
        }
        rs.Close();
        scope.Commit();
    } catch (const DbError &e) {
        ShowErrorBox(e, path);
    }
}

} // namespace doza
