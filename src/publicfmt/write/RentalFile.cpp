/*
 * Writes the rental cases of the given keys as lines of one text file, reading each case from
 * three tables of the case database. The key walk calls back for each case; the callback finds the
 * header row, loads the value and code rows, and has one reused record filled and written. Success
 * or failure is settled after the file and the database are closed. A failed run removes the file
 * and ticks the handled rows again, so a file left behind by this function comes from a run that
 * reported success.
 */
#include "publicfmt/write/RentalFile.h"

#include <QFile>

#include "cases/CaseKey.h"
#include "cases/CaseRows.h"
#include "cases/transaction/AllocationRemarks.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/EraDate.h"
#include "common/EraMaster.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/TimeCorrection.h"
#include "exchange/PubFmt2027.h"
#include "platform/db/DbKeptFiles.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "publicfmt/PubNames.h"
#include "settings/unifiedcodes/UniCodeLists.h"
#include "storage/CodeTableCache.h"

namespace doza {

namespace {

const QString kFileName = QStringLiteral("PCF.TXT");

// The header fields the file reads, by the order of kFields.
enum Field {
    // The order is that of kFields, since each enumerator is the index of its name there. A new
    // field goes in at the same place in both, before fieldCount, which sizes the arrays.
    fPostcode,
    fLocation,
    fResidence,
    fBuilding,
    fLine,
    fStation,
    fStationDir,
    fBusStop,
    fBusStopDir,
    fNature,
    fSurroundings,
    fLandKind,
    fGrade,
    fZoneDivision,
    fUseZone,
    fUse,
    fUseOther,
    fFloorFrom,
    fFloorTo,
    fDirection,
    fRooms,
    fLeaseForm,
    fLeaseFormOther,
    fInterior,
    fInteriorOther,
    fOaFloor,
    fAutoLock,
    fElevator,
    fEquipmentOther,
    fBuildingUse,
    fStructure,
    fStructureOther,
    fBuiltEra,
    fCommonFee,
    fParkingFee,
    fContractForm,
    fCircumstance,
    fCircumstanceText,
    fLeaseEra,
    fRemarks,
    fAppraiser,
    fSurveyEra,
    fPublicKind,
    fRentLevel,
    fCaseNumber,
    fieldCount
};

constexpr const char *kFields[fieldCount] = {
    "郵便番号",     "所在地番",     "住居表示",     "ビルアパート名",   "最寄り駅線",
    "最寄り駅",     "最寄り駅方位", "最寄りバス停", "最寄りバス停方位", "自然環境",
    "周辺利用状況", "土地の種別",   "品等",         "区域区分",         "用途地域",
    "契約用途",     "契約用途他",   "階層１",       "階層２",           "方位",
    "間取り",       "契約賃貸",     "契約賃貸他",   "契約内装",         "契約内装他",
    "ＯＡフロアー", "オートロック", "ＥＶ",         "設備他",           "建物用途",
    "構造",         "その他構造",   "建築和暦",     "共益費との関係",   "駐車場料金との関係",
    "契約形態",     "事情の有無",   "事情の内容",   "賃貸和暦",         "特記事項",
    "評価員",       "調査和暦",     "事例区分公開", "賃料水準",         "事例番号",
};

// A case's header field by the column the table has it in; the empty text when the table lacks it.
class HeaderRow {
public:
    // The column numbers are looked up once here; later rows of the same table are read by index.
    explicit HeaderRow(CaseRowTable &t) {
        for (int i = 0; i < fieldCount; ++i)
            cols_[i] = t.column(kFields[i]);
    }
    // Keeps only a pointer: it must be called before the first value(), and the row must stay
    // alive while its fields are read.
    void setRow(const CaseRow *row) { row_ = row; }
    QVariant value(Field f) const {
        const int c = cols_[f];
        return c < 0 || size_t(c) >= row_->values.size() ? QVariant() : row_->values[size_t(c)];
    }
    QString text(Field f) const { return Nz_Str(value(f)); }

private:
    int cols_[fieldCount];
    const CaseRow *row_ = nullptr;
};

// A missing entry counts as 0, so a line gets a number in that column either way.
double valueOf(const CaseValueRows &rows, double page, double number) {
    const QVariant *v = rows.valueOf(page, number);
    return v ? Nz_Num(*v) : 0;
}

// One line's columns set from the case: key, header row and its value and code rows.
class RentalLine {
public:
    RentalLine(ClsPubFmt2027 &rec, const ClsUniCode2011 &codes) : rec_(rec), codes_(codes) {}

    // The record is reused from line to line, so each column here is set for each case, even when
    // its value is empty; a condition around one of them would let the previous case's value
    // through.
    void fill(const CaseKey &key, const HeaderRow &h, const CaseValueRows &v2, const CaseValueRows &v3) {
        const auto v = [&](double p, double n) { return valueOf(v2, p, n); };
        // `kind` is the number of the code list in which the field's text is looked up; what goes
        // into the column is the code, not the text.
        const auto code = [&](int col, int kind, Field f, bool reverse = false) {
            set(col, UniNameToCode(codes_, kind, h.text(f), QString(), reverse));
        };
        const auto text = [&](int col, Field f) { set(col, h.text(f)); };

        set(1, key.kanri1);
        set(2, key.kanri2);
        // Kept as numbers because they serve twice: as codes in columns 7 and 8 and together as
        // the lookup for the printed city name in column 9.
        const double pref = v(1, 2), city = v(1, 3);
        set(7, pref);
        set(8, city);
        set(9, cities_(pref, city));
        text(10, fPostcode);
        text(11, fLocation);
        text(14, fResidence);
        text(15, fBuilding);
        text(19, fLine);
        text(20, fStation);
        code(21, 7, fStationDir);
        set(22, v(2, 9));
        text(23, fBusStop);
        code(24, 7, fBusStopDir);
        set(25, v(2, 10));
        text(26, fNature);
        text(27, fSurroundings);
        // The one lookup made with the reverse switch on.
        code(28, 106, fLandKind, true);
        code(30, 104, fGrade);
        code(32, 41, fZoneDivision);
        code(33, 17, fUseZone);
        set(35, v(2, 11));
        set(37, v(2, 13));
        code(39, 100, fUse);
        text(40, fUseOther);
        code(41, 101, fFloorFrom);
        set(42, v(1, 8));
        code(43, 101, fFloorTo);
        set(44, v(1, 9));
        set(45, v(1, 10));
        code(46, 7, fDirection);
        text(47, fRooms);
        code(48, 102, fLeaseForm);
        text(49, fLeaseFormOther);
        code(50, 103, fInterior);
        text(51, fInteriorOther);
        code(52, 85, fOaFloor);
        code(53, 86, fAutoLock);
        code(54, 94, fElevator);
        text(55, fEquipmentOther);
        text(56, fBuildingUse);
        code(57, 42, fStructure);
        text(58, fStructureOther);
        set(59, v(2, 0));
        set(60, v(2, 1));
        code(61, 89, fBuiltEra);
        set(62, v(2, 3));
        set(63, v(2, 4));
        set(65, v(2, 2));
        // Pairs of record column and item on page 1. The items don't rise with the columns (column
        // 73 takes item 15, column 75 item 19), so a plain offset would not do.
        for (const auto &[col, n] : {std::pair{67, 17},
                                     {68, 18},
                                     {69, 21},
                                     {70, 22},
                                     {71, 23},
                                     {72, 24},
                                     {73, 15},
                                     {74, 16},
                                     {75, 19},
                                     {76, 20}})
            set(col, v(1, n));
        code(77, 96, fCommonFee);
        set(78, v(1, 29));
        set(79, v(1, 28));
        code(80, 97, fParkingFee);
        set(83, 12 * v(1, 30));
        code(84, 93, fContractForm);
        code(85, 64, fCircumstance);
        text(86, fCircumstanceText);
        set(87, 100 + v(1, 25));
        set(88, EraDateNumber(dates_, h.text(fLeaseEra), v(1, 11), v(1, 12), v(1, 13)));
        set(89, v(1, 14));
        set(90, v(3, 4));
        set(91, v(3, 3));
        set(92, v(3, 5));
        set(94, AdjustedPrice(v(3, 0), v(3, 2), v(3, 4), v(3, 5)));
        // Columns 95 to 98 take up to four lines of the remarks. With two lines, 95 and 96 are
        // filled and 97 and 98 get the empty text, which clears the case before.
        const QStringList remark = GET_BUN(h.text(fRemarks), 120);
        for (int i = 0; i < 4; ++i)
            set(95 + i, i < remark.size() ? remark.at(i) : QString());
        set(99, valueOf(v3, 1, 3));
        text(100, fAppraiser);
        set(102, EraDateNumber(dates_, h.text(fSurveyEra), v(1, 5), v(1, 6), v(1, 7)));
        set(103, Nz_Num(h.value(fPublicKind)));
        code(109, 92, fRentLevel);
        set(110, v(1, 4));
        text(120, fCaseNumber);
        set(130, QStringLiteral("VESTREL"));
    }

private:
    // The record is addressed by the column number written as text: column 7 is "7".
    void set(int col, const QVariant &value) { rec_.SetCOLDATA(QString::number(col), value); }

    ClsPubFmt2027 &rec_;
    const ClsUniCode2011 &codes_;
    ClsDate dates_;
    CityPrintNames cities_;
};

} // namespace

bool JIREI_PCF(const QString &workFolder, const QString &caseDbName, const std::vector<PubCaseKey> &keys,
               const PubRunHooks &hooks) {
    const int total = int(keys.size());
    if (hooks.progress)
        hooks.progress(0, total);
    const QString dbPath = AddBackslash(workFolder) + caseDbName;
    const QString outPath = AddBackslash(workFolder) + kFileName;
    // A file of an earlier run must not be copied on as if this run had written it.
    if (!FileExists(dbPath)) {
        QFile::remove(outPath);
        return false;
    }
    DbKeepOpenScope keepOpen;
    // The code databases are read once for the run.
    CodeTableCacheScope codeTables;
    // Declared after the two scopes above and so destroyed before them.
    Database db;
    bool opened = false;
    // The opening can fail in two ways, by returning false or by throwing. Both leave `opened`
    // false and meet in the test below; only the exception brings up the error box here.
    try {
        opened = DB_Open(db, dbPath);
    } catch (const DbError &e) {
        // Damaged past the opener's retries.
        ShowErrorBox(e, dbPath);
    }
    if (!opened) {
        QFile::remove(outPath);
        return false;
    }
    gszUniCodePath() = folders().gszUnifiedCodePath;
    const ClsUniCode2011 codes;

    ClsPubFmt2027 rec;
    rec.InitClass(1, 3);
    if (!rec.FileWriteOpenText(outPath, true)) {
        // The database is already open at this point, so this early return has to close it.
        DB_Close(db);
        MsgBox(U("「") + kFileName + U("」を作成できませんでした。") + U("\r\n") + outPath, vbExclamation);
        return false;
    }
    bool written = true;
    // Needed only after a failure, to tick these rows again.
    std::vector<int> handled; // the rows unticked so far
    const auto tellNotWritten = [&] {
        MsgBox(U("「") + kFileName + U("」に書き込めませんでした。") + U("\r\n") + outPath, vbExclamation);
    };
    try {
        CaseRowTable header(db, "賃貸事例１");
        CaseRowTable values(db, "賃貸事例２");
        CaseRowTable codeRows(db, "賃貸事例３");
        HeaderRow h(header);
        RentalLine line(rec, codes);
        // The callback's answer steers the walk: true means the key is handled, false that the run
        // has failed. A key without a header row counts as handled and adds no line.
        const KeyWalk walk = WalkCaseKeys(keys, hooks, U("賃貸事例"), [&](const PubCaseKey &k) {
            const CaseKey key{k.kanri1, k.kanri2};
            if (const CaseRow *row = header.firstOf(key)) {
                // Has to come before fill(), which reads the header fields through `h`.
                h.setRow(row);
                const CaseValueRows v2(values, key);
                const CaseValueRows v3(codeRows, key);
                line.fill(key, h, v2, v3);
                if (rec.FileWrite_JireiH23(true) != 0) {
                    tellNotWritten();
                    return false;
                }
            }
            // Reached only when no write failed, so the row of a failing line is not in the list
            // and is not ticked again below.
            handled.push_back(k.row); // the walk unticks it next
            return true;
        });
        // Any other end of the walk counts as written, and the lines made so far stay in the file.
        written = walk != KeyWalk::Failed;
    } catch (const DbError &e) {
        written = false;
        ShowErrorBox(e, dbPath);
    }
    // The last lines may reach the disc only at the close (a full disc).
    if (!rec.FileCloseText() && written) {
        // FileCloseText stands first in the condition so that the file is closed after a failure
        // too. The message comes only when no earlier failure has been shown.
        written = false;
        tellNotWritten();
    }
    DB_Close(db);
    // A file cut short by a failure must not be copied on as if it were complete; its rows are to be made again.
    if (!written) {
        // Comes after the close because Windows does not normally delete a file that is still
        // open.
        QFile::remove(outPath);
        if (hooks.retick)
            for (int row : handled)
                hooks.retick(row);
    }
    return written;
}

} // namespace doza
