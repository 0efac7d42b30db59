/*
 * Loads, checks and saves the heading row of a work file, and answers the page's questions about
 * its inputs: which master and pick list stand behind a number, which text shows its name, which
 * input comes next. The functions work on a TitlePageValues owned by the caller and address it by
 * position, so the field tables, the index constants and the switches must stay in step.
 * LoadTitleValues clears what it is given, so opening defaults belong after it. SaveTitleValues
 * writes the page and its catalogue row together and updates the shared title globals only once
 * both are stored.
 */
#include "app/TitlePage.h"

#include "common/AddressText.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/EraDate.h"
#include "common/EraMaster.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "platform/fs/FsPath.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"
#include "settings/DefaultInfo.h"
#include "storage/CatalogueDbs.h"
#include "storage/FolderSettings.h"

namespace doza {

namespace {

// Entry i names the column of numbers[i]. Loading and saving both walk this table, so swapping two
// entries would move stored values into the wrong inputs.
constexpr const char *kNumberFields[12] = {"価格時点№", "価格年", "価格月", "県コード№", "市区町村コード№", "提出先№",
                                           "発行時点№", "発行年", "発行月", "発行日",    "氏名№",           "氏名№2"};
// The same pairing for texts[i]. A name does not share the position of its code: the prefecture
// code is number 3 but its name is text 1, and TitleTextOfNumber holds that mapping.
constexpr const char *kTextFields[11] = {"価格時点", "県コード", "市区町村コード", "タイトル", "提出先", "発行番号",
                                         "発行時点", "氏名",     "住所",           "名称",     "氏名2"};

// Positions in numbers. Those without a constant (7, 8 and 9: issue year, month and day) appear as
// plain numbers in TitleNextInput.
constexpr int kEraCode = 0, kPriceYear = 1, kPriceMonth = 2, kPrefCode = 3, kCityCode = 4, kAddressee = 5,
              kIssueEraCode = 6, kAppraiser = 10, kAppraiser2 = 11;
// Positions in texts. These overlap in value with the constants above (3 is both the prefecture
// code and the title), so each set fits only its own array.
constexpr int kEraName = 0, kPrefName = 1, kCityName = 2, kTitle = 3, kIssueEraName = 6, kAppraiserName = 7,
              kOfficeAddress = 8;

QString field(const char *name) {
    return QString::fromUtf8(name);
}

// Codes are held as double, while the per-prefecture masters are chosen by a whole number; a
// fraction is cut off.
int prefOf(const TitlePageValues &v) {
    return static_cast<int>(v.numbers[kPrefCode]);
}

} // namespace

// An index outside the table gives an empty string, not null, so the result can be turned into a
// QString without a test.
const char *TitleNumberField(int index) {
    return index >= 0 && index < 12 ? kNumberFields[index] : "";
}

const char *TitleTextField(int index) {
    return index >= 0 && index < 11 ? kTextFields[index] : "";
}

QString TitlePagePath() {
    return ResolvePath(WorkFolderPath() + QStringLiteral("SI_01.MDB"));
}

// The existence test comes first so that a page already holding data is never handed to the
// creation routine.
void EnsureTitlePage() {
    if (FileExists(TitlePagePath()))
        return;
    Database db;
    CreateDb_SI_01(workFile().glFileNo, WorkFolderPath() + QStringLiteral("SI_01.MDB"), db);
}

void ClearTitleValues(TitlePageValues &values) {
    values = TitlePageValues();
}

// The values are cleared before the file is opened, so a failed open or a missing row cannot leave
// the previous work file's heading behind.
bool LoadTitleValues(TitlePageValues &values) {
    ClearTitleValues(values);
    const bool opened = WithOpenDatabase(TitlePagePath(), [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        // The heading is the single row with key 1, the key SaveTitleValues writes.
        rs.Seek(QStringLiteral("="), 1);
        if (!rs.NoMatch()) {
            for (int i = 0; i < 12; ++i)
                values.numbers[i] = Nz_Num(rs.Value(field(kNumberFields[i])));
            for (int i = 0; i < 11; ++i)
                values.texts[i] = RTrimBlanks(Nz_Str(rs.Value(field(kTextFields[i]))));
            values.qualification = RTrimBlanks(Nz_Str(rs.Value(QStringLiteral("資格"))));
        }
        rs.Close();
    });
    // This runs even when the open failed or no row was found, so the values may hold a prefecture
    // although the result is false. A page with its own prefecture keeps it, since only a code of
    // 0 is replaced.
    const double pref = defaultInfo().gaSetteiPrefCode[0];
    if (pref > 0 && values.numbers[kPrefCode] == 0) {
        values.numbers[kPrefCode] = pref;
        values.texts[kPrefName] = LotCode_Lookup(LotCodePath(LotCodePrefecture, 0), pref, QStringLiteral("IDX2"));
    }
    return opened;
}

void ApplyOpeningDefaults(TitlePageValues &values, const QDate &today) {
    const QString todayText = today.toString(QStringLiteral("yyyyMMdd"));
    // Both the code and the name must be empty: an issue era with just one of them counts as
    // entered and is left alone.
    const bool issueEraEmpty = values.numbers[kIssueEraCode] == 0 && values.texts[kIssueEraName].isEmpty();
    if (values.texts[kEraName].isEmpty() && values.numbers[kEraCode] == 0) {
        values.texts[kEraName] = Format_Wareki(todayText, QStringLiteral("GGG"));
        // A missing result and a code of 0 are treated alike, and both lead to the built-in code.
        long code = Mst001_CodeTold(values.texts[kEraName]).value_or(0);
        // An era master without today's era, or one that cannot be read (told), would leave a default that the
        // check on leaving refuses.
        if (code == 0)
            code = BuiltInEraCode(values.texts[kEraName]);
        values.numbers[kEraCode] = static_cast<double>(code);
    }
    if (values.numbers[kPriceYear] == 0)
        values.numbers[kPriceYear] = 8;
    if (values.numbers[kPriceMonth] == 0)
        values.numbers[kPriceMonth] = 1;
    // This has to follow the price era's default. It copies whatever price era now stands, so a
    // stored era is passed on as it is and not replaced by today's.
    if (issueEraEmpty) {
        values.texts[kIssueEraName] = values.texts[kEraName];
        values.numbers[kIssueEraCode] = values.numbers[kEraCode];
    }
}

namespace {

// The price point has no day, so the first of the month is checked in its place. Both callers use
// this one test, which keeps the warning while editing and the check on leaving in agreement.
bool priceDateValid(const TitlePageValues &v) {
    return IsValidWarekiDate(RTrimBlanks(v.texts[kEraName]), static_cast<qint32>(v.numbers[kPriceYear]),
                             static_cast<qint32>(v.numbers[kPriceMonth]), 1, 0);
}

} // namespace

// Missing entries are tested before the date, so an unfilled page is asked for its price point and
// not told that its date is wrong. A month of 0 is not among the missing entries; it is left to
// the date check.
QString TitleCloseMessage(const TitlePageValues &values) {
    if (values.numbers[kEraCode] == 0 || values.texts[kEraName].trimmed().isEmpty() || values.numbers[kPriceYear] == 0)
        return QStringLiteral("価格時点を正しく入力してください。");
    if (!priceDateValid(values))
        return QStringLiteral("和暦が正しくありません。");
    return QString();
}

QString TitleEraWarning(const TitlePageValues &values) {
    return priceDateValid(values) ? QString() : QStringLiteral("注：和暦が正しくありません！");
}

namespace {

QString cataloguePath() {
    return ResolvePath(AddBackslash(folders().gszDataPath) + QStringLiteral("SI_FILE.MDB"));
}

} // namespace

// The catalogue holds one row for each work file, found by the file number: the first call adds it
// and later calls edit it.
bool PutTitleCatalogueRow(const TitlePageValues &values) {
    const double fileNo = static_cast<double>(workFile().glFileNo);
    return WithOpenDatabase(
        cataloguePath(),
        [&](Database &db) {
            Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
            rs.SetIndex(QStringLiteral("IDX1"));
            rs.Seek(QStringLiteral("="), fileNo);
            if (rs.NoMatch())
                rs.AddNew();
            else
                rs.Edit();
            rs.SetValue(QStringLiteral("行番号"), fileNo);
            rs.SetValue(QStringLiteral("タイトル"), values.texts[kTitle]);
            rs.SetValue(QStringLiteral("和暦"), values.texts[kEraName]);
            rs.SetValue(QStringLiteral("年"), values.numbers[kPriceYear]);
            rs.SetValue(QStringLiteral("市区町村"), values.texts[kCityName]);
            rs.SetValue(QStringLiteral("担当不動産鑑定士"), values.texts[kAppraiserName]);
            rs.Update();
            rs.Close();
        },
        MissingDatabase::Report);
}

// The order matters: the page file must exist before it is opened, the catalogue is probed before
// it is attached, and the title globals change last. A false result leaves those globals as they
// were.
bool SaveTitleValues(const TitlePageValues &values) {
    EnsureTitlePage();
    const QString catalogue = cataloguePath();
    const long fileNo = workFile().glFileNo;
    {
        // Attaching would make an empty file of a missing catalogue; let the opener report it instead.
        Database probe;
        if (!DB_Open(probe, catalogue))
            return false;
        DB_Close(probe);
    }
    // Set only after the commit. A successful open alone does not show that the writing went
    // through, so both flags are asked below.
    bool saved = false;
    const bool opened = WithOpenDatabase(
        TitlePagePath(),
        [&](Database &db) {
            // The catalogue goes into the same transaction, so the work-file list never shows a title the
            // page does not hold.
            db.Attach(catalogue, QStringLiteral("cat"));
            // Declared before the transaction starts, so it detaches after the commit or rollback,
            // on the normal way out and on an exception alike. The destructor swallows errors
            // because an exception leaving it would terminate the program.
            struct Detacher {
                Database &db;
                ~Detacher() {
                    try {
                        db.Detach(QStringLiteral("cat"));
                    } catch (...) {
                    }
                }
            } detacher{db};
            db.BeginTrans();
            try {
                Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
                rs.SetIndex(QStringLiteral("IDX1"));
                rs.Seek(QStringLiteral("="), 1);
                if (rs.NoMatch())
                    rs.AddNew();
                else
                    rs.Edit();
                // The same key as the Seek above, so that a newly added row is the one found next
                // time.
                rs.SetValue(QStringLiteral("頁番号"), 1);
                for (int i = 0; i < 12; ++i)
                    rs.SetValue(field(kNumberFields[i]), values.numbers[i]);
                for (int i = 0; i < 11; ++i)
                    rs.SetValue(field(kTextFields[i]), values.texts[i]);
                rs.SetValue(QStringLiteral("資格"), values.qualification);
                rs.Update();
                rs.Close();

                // The file number stands last because it fills both the WHERE of the UPDATE and
                // the last column of the INSERT; one list then serves both statements. Changing
                // the column order in one of them means changing it in the other.
                const QVariantList row{values.texts[kTitle],         values.texts[kEraName],
                                       values.numbers[kPriceYear],   values.texts[kCityName],
                                       values.texts[kAppraiserName], static_cast<double>(fileNo)};
                db.Execute(QStringLiteral("UPDATE cat.主テーブル SET タイトル = ?, 和暦 = ?, 年 = ?, 市区町村 = ?, "
                                          "担当不動産鑑定士 = ? WHERE 行番号 = ?"),
                           row);
                // No row updated means the catalogue does not know this work file yet, so its row
                // is inserted within the same transaction.
                if (db.RecordsAffected() == 0)
                    db.Execute(QStringLiteral("INSERT INTO cat.主テーブル (タイトル, 和暦, 年, 市区町村, "
                                              "担当不動産鑑定士, 行番号) VALUES (?, ?, ?, ?, ?, ?)"),
                               row);
                db.CommitTrans();
            } catch (...) {
                db.Rollback();
                // Passed on after the rollback so that the failure is not taken for a finished
                // save; the line setting `saved` is skipped.
                throw;
            }
            saved = true;
        },
        MissingDatabase::Report);
    if (!opened || !saved)
        return false;
    TitleInfo &t = titleInfo();
    t.prefectureNo = values.numbers[kPrefCode];
    t.gszPriceEra = RTrimBlanks(values.texts[kEraName]);
    t.gdPriceYear = values.numbers[kPriceYear];
    t.gdPriceMonth = values.numbers[kPriceMonth];
    return true;
}

// At most one of the two flags is set: in the 23 wards, style 3 shows the ward code panel and
// another style shows the notice. Elsewhere both stay false.
TitleTokyoPanels TitleTokyoCheck(const TitlePageValues &values, int summaryStyleNo) {
    TitleTokyoPanels p;
    if (IsTokyo23Wards(values.numbers[kPrefCode], values.numbers[kCityCode])) {
        if (summaryStyleNo == 3)
            p.wardCode = true;
        else
            p.styleNotice = true;
    }
    return p;
}

// Years, months and the issue day are plain numbers without a list and fall to the default.
TitleListKind TitleListKindOf(int numberIndex) {
    switch (numberIndex) {
    case kEraCode:
    case kPrefCode:
    case kCityCode:
    case kIssueEraCode:
        return TitleListKind::Code;
    case kAddressee:
        return TitleListKind::Choice;
    case kAppraiser:
    case kAppraiser2:
        return TitleListKind::Appraiser;
    default:
        return TitleListKind::None;
    }
}

// The municipality and appraiser paths depend on the prefecture in `values`, so that code must be
// up to date before this is asked.
QString TitleMasterPath(int numberIndex, const TitlePageValues &values) {
    switch (numberIndex) {
    case kEraCode:
    case kIssueEraCode:
        return LotCodePath(LotCodeEra, 0);
    case kPrefCode:
        return LotCodePath(LotCodePrefecture, 0);
    case kCityCode:
        return LotCodePath(LotCodeCity, prefOf(values));
    case kAddressee:
        return LotMasterPath(39);
    case kAppraiser:
    case kAppraiser2:
        return LotCodePath(LotCodeAppraiser, prefOf(values));
    default:
        return QString();
    }
}

// For example, appraiser number 10 shows its name in text 7 and the second appraiser, number 11,
// in text 10.
int TitleTextOfNumber(int numberIndex) {
    switch (numberIndex) {
    case kEraCode:
        return kEraName;
    case kPrefCode:
        return kPrefName;
    case kCityCode:
        return kCityName;
    case kAddressee:
        return 4;
    case kIssueEraCode:
        return kIssueEraName;
    case kAppraiser:
        return kAppraiserName;
    case kAppraiser2:
        return 10;
    default:
        return -1;
    }
}

// The text is overwritten with whatever the lookup returns, even when a name was already there.
// Inputs without a paired text or a master, such as the years, are left unchanged.
void TitleLookupCode(int numberIndex, TitlePageValues &values) {
    const int text = TitleTextOfNumber(numberIndex);
    const QString path = TitleMasterPath(numberIndex, values);
    if (text < 0 || path.isEmpty())
        return;
    const double code = values.numbers[numberIndex];
    switch (TitleListKindOf(numberIndex)) {
    case TitleListKind::Choice:
        values.texts[text] = LotMaster_Lookup(path, code);
        break;
    case TitleListKind::Appraiser:
        // An appraiser brings the office address the master holds for them; a blank one leaves the page's.
        values.texts[text] = LotCode_Lookup(path, code, QStringLiteral("IDX2"), 1, &values.texts[kOfficeAddress]);
        break;
    default:
        values.texts[text] = LotCode_Lookup(path, code, QStringLiteral("IDX2"));
        break;
    }
}

// Only gaps are filled: a name already on the page stays, even if the master words it differently.
void TitleFillEraNames(TitlePageValues &values) {
    for (int index : {kEraCode, kIssueEraCode}) {
        const int text = TitleTextOfNumber(index);
        if (values.numbers[index] == 0 || !values.texts[text].trimmed().isEmpty())
            continue;
        const QString path = TitleMasterPath(index, values);
        // Without the era master the name stays blank and no lookup is tried.
        if (FileExists(path))
            values.texts[text] = LotCode_Lookup(path, values.numbers[index], QStringLiteral("IDX2"));
    }
}

// The values are assigned only at the end, so a false result leaves the page untouched. Record
// numbers start at 1, and a smaller one means that no record was chosen.
bool TitleTakeListChoice(int numberIndex, int rowNo, const QString &line, TitlePageValues &values) {
    const int row = rowNo;
    const int text = TitleTextOfNumber(numberIndex);
    if (row < 1 || text < 0)
        return false;
    const QString path = TitleMasterPath(numberIndex, values);
    QString found;
    double code = 0;
    switch (TitleListKindOf(numberIndex)) {
    case TitleListKind::Code:
        // The list gives a record number, so IDX1 is searched here, whereas a typed code is looked
        // up through IDX2. The record's code is then read from the shared lookup state, which must
        // happen before another lookup.
        found = LotCode_Lookup(path, row, QStringLiteral("IDX1"));
        code = mstLookup().gdMstCode;
        break;
    case TitleListKind::Choice:
        found = LotMaster_Lookup(path, row);
        // In these masters the record number itself serves as the code.
        code = row;
        break;
    case TitleListKind::Appraiser:
        // The name is taken from the list line itself; the code is read from the shared lookup
        // state after the split.
        found = SplitListItem(line);
        code = mstLookup().gdMstCode;
        break;
    case TitleListKind::None:
        return false;
    }
    values.numbers[numberIndex] = code;
    values.texts[text] = found;
    return true;
}

// A code input holding 0 leads to its name text, so the name can be typed by hand; a filled one
// skips it. Prefecture 13 goes on to number 4, prefecture 0 to text 1. An index outside the known
// ones returns `from`, so the focus stays put.
TitleInputRef TitleNextInput(TitleInputRef from, const TitlePageValues &values, int keyCode) {
    auto num = [](int i) { return TitleInputRef{0, i}; };
    auto txt = [](int i) { return TitleInputRef{1, i}; };
    const auto zero = [&](int i) { return values.numbers[i] == 0; };
    if (from.kind == 0) {
        switch (from.index) {
        case kEraCode:
            return zero(kEraCode) ? txt(0) : num(1);
        case 1:
        case 2:
        case 7:
        case 8:
            return num(from.index + 1);
        case kPrefCode:
            return zero(kPrefCode) ? txt(1) : num(4);
        case kCityCode:
            return zero(kCityCode) ? txt(2) : txt(3);
        case kAddressee:
            // Key code 107 opens the way to the addressee text even when its code is filled.
            return zero(kAddressee) || keyCode == 107 ? txt(4) : txt(5);
        case kIssueEraCode:
            return zero(kIssueEraCode) ? txt(6) : num(7);
        case 9:
            return TitleInputRef{2, 0};
        case kAppraiser:
            return zero(kAppraiser) ? txt(7) : txt(8);
        case kAppraiser2:
            return zero(kAppraiser2) ? txt(10) : txt(8);
        default:
            return from;
        }
    }
    if (from.kind == 1) {
        switch (from.index) {
        // The last texts, 9 and 10, lead back to the price year, so Enter keeps circling through
        // the page.
        case 0:
        case 9:
        case 10:
            return num(1);
        case 1:
            return num(4);
        case 3:
            return num(5);
        case 5:
            return num(6);
        case 6:
            return num(7);
        case 2:
        case 4:
        case 7:
        case 8:
            return txt(from.index + 1);
        default:
            return from;
        }
    }
    // What remains is the combo box, which sits between the issue day and the first appraiser.
    return num(kAppraiser);
}

// The first of the price point and location codes that is still 0 gets the focus, in page order;
// with all five filled it goes to the title.
TitleInputRef TitleEntryFocus(const TitlePageValues &values) {
    for (int i : {kEraCode, kPriceYear, kPriceMonth, kPrefCode, kCityCode})
        if (values.numbers[i] == 0)
            return TitleInputRef{0, i};
    return TitleInputRef{1, kTitle};
}

} // namespace doza
