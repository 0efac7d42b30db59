/*
 * Carries out transaction-card commands, some on the stored case and some on the card record in
 * memory. A key change runs inside one LotTransaction over the tables that caseTables lists, so a
 * case never ends up half under its old key and half under the new one. The commands that clear,
 * copy or split inputs write through entry::Put, which stores a value and then runs that input's
 * change rules if the value differs. Reading the environment defaults and locking the viewing
 * inputs write to the card directly and start no rules. The period command fills the shared
 * time-correction state that the rate table reads.
 */
#include "cases/transaction/CardCommands.h"

#include "cases/CardBatchRun.h"
#include "cases/CaseMasterCommon.h"

#include <QFileInfo>
#include <algorithm>
#include <iterator>
#include <map>

#include "cases/TransactionCard.h"
#include "cases/calc/JitenPeriod.h"
#include "cases/calc/TransactionCalc.h"
#include "cases/transaction/CorrectionPages.h"
#include "cases/transaction/EntryRulesInternal.h"
#include "common/AddressText.h"
#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/LandType.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/TextBytes.h"
#include "common/TimeCorrection.h"
#include "common/TitleInfo.h"
#include "lots/LotTransaction.h"
#include "maps/Geocoding.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "storage/SchemaText.h"
#include "storage/TransactionCaseDb.h"

namespace doza {

namespace {

using entry::kN1;
using entry::kT1;
const QString kT2 = QStringLiteral("ImT_T01_2");
const QString kN2 = QStringLiteral("ImN_T01_2");
// Both ends are included, and the text and its code share the same index. Reading and saving loop
// over the same range, so a changed bound changes the set of keys in the ini file for both.
constexpr int kFirstCondition = 17;
constexpr int kLastCondition = 23;
// Lies inside the condition range above. This one entry is converted when it is read from the ini
// file; the save writes it as the card holds it.
constexpr int kGasIndex = 21;
constexpr int kDistanceIndex = 9;

// The four tables of the kind, header last so a failure part-way never leaves rows without their header.
QStringList caseTables(const CardKind &kind) {
    QStringList tables{QString::fromUtf8(kind.codesTable), QString::fromUtf8(kind.valuesTable)};
    // A kind without a correction table has a null pointer here. Adding it regardless would put an
    // empty name in the list and produce an UPDATE without a table.
    if (kind.correctionTable)
        tables << QString::fromUtf8(kind.correctionTable);
    tables << QString::fromUtf8(kind.headerTable);
    return tables;
}

QString keyWhere() {
    // The leading space lets this be appended straight to a statement. Its two placeholders come
    // last, so the key that selects the rows must be bound after any SET values.
    return QStringLiteral(" WHERE 管理１ = ? AND 管理２ = ?");
}

QString kankyoSection() {
    return QStringLiteral("SI_T01-環境");
}

QString textKey(int index) {
    return QStringLiteral("ImT_T01_2(%1)").arg(index);
}

QString codeKey(int index) {
    // The 2 is the card page under which the code is kept, the same page that setCode and code
    // receive in the read and the save. Index 17 gives "SI_T01CODE#(2-17)".
    return QStringLiteral("SI_T01CODE#(2-%1)").arg(index);
}

QString distanceKey() {
    return QStringLiteral("ImN_T01_2(%1)").arg(kDistanceIndex);
}

QString numberText(double v) {
    // Fifteen significant digits keep large whole codes free of an exponent: 1234567 stays
    // "1234567", where Qt's default of six digits would give "1.23457e+06".
    return QString::number(v, 'g', 15);
}

// Inputs a command empties: the array's numbers first..last become 0, its texts empty with their codes.
struct InputRange {
    // Both ends belong to the range. The prefix of the array name decides the treatment in
    // clearRange: "ImN_" is numeric, anything else is a text with a code.
    const char *array;
    int first;
    int last;
};
struct ClearGroup {
    T01ClearGroup group;
    int page;               // of the codes
    InputRange ranges[6]{}; // up to the first without an array
};
// Building fills all six slots of ClearGroup, so one more range for it needs a larger array there.
// Groups with fewer ranges leave null arrays, which T01ClearGroupInputs skips.
const ClearGroup kClearGroups[] = {
    {T01ClearGroup::Building,
     1,
     {{"ImN_T01_1", 14, 15},
      {"ImN_T01_1", 18, 23},
      {"ImN_T01_1", 48, 49},
      {"ImN_T01_1", 52, 54},
      {"ImT_T01_1", 16, 19},
      {"ImT_T01_1", 49, 50}}},
    {T01ClearGroup::StandardLot, 1, {{"ImN_T01_1", 28, 31}, {"ImT_T01_1", 29, 29}}},
    {T01ClearGroup::BenchmarkLot, 1, {{"ImN_T01_1", 32, 35}, {"ImT_T01_1", 30, 30}}},
    {T01ClearGroup::SideRoad, 3, {{"ImN_T01_3", 8, 10}, {"ImT_T01_3", 4, 10}, {"ImT_T01_3", 31, 33}}},
};

// The viewing information's inputs.
constexpr InputRange kViewingInputs[] = {{"ImT_T01_1", 56, 60}, {"ImN_T01_1", 64, 66}, {"ImN_T01_1", 47, 47}};

// Inputs are emptied one at a time in index order, so the rules of an early input run while later
// inputs of the range still hold their old values. The page is used for texts alone, to find the
// code to reset.
void clearRange(CardBuffer &card, const InputRange &r, int page, const T01EntryHooks &hooks) {
    const QString array = QString::fromUtf8(r.array);
    for (int i = r.first; i <= r.last; ++i) {
        if (array.startsWith(QLatin1String("ImN_")))
            entry::Put(card, array, i, 0.0, hooks);
        else
            entry::ClearCoded(card, array, i, page, hooks);
    }
}

} // namespace

bool DeleteTransactionCase(const QString &mdbPath, const CaseKey &key) {
    return DeleteCaseRows(mdbPath, TransactionCardKind(), key);
}

KeyReplaceResult ReplaceTransactionCaseKey(const QString &mdbPath, const CaseKey &from, const CaseKey &to) {
    // Tested before anything else because an existing case would otherwise find itself under the
    // target key and be reported as TargetExists.
    if (from == to)
        return KeyReplaceResult::SameKey;
    if (!QFileInfo::exists(mdbPath))
        return KeyReplaceResult::NoFile;
    LotTransaction tx;
    Database *db = tx.Open(mdbPath);
    if (!db)
        return KeyReplaceResult::NoFile;
    const CardKind &kind = TransactionCardKind();
    if (!CaseExists(*db, kind, from))
        return KeyReplaceResult::NoSource;
    // Without this test the updates below would try to put two cases under one key. Nothing has
    // been written yet, so leaving here changes no row.
    if (CaseExists(*db, kind, to))
        return KeyReplaceResult::TargetExists;
    // Parameters bind in the order of the question marks: the new key for SET, then the old key
    // for WHERE. Swapping the pairs would look for rows of the target key instead.
    for (const QString &table : caseTables(kind))
        db->Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET 管理１ = ?, 管理２ = ?") + keyWhere(),
                    {to.kanri1, to.kanri2, from.kanri1, from.kanri2});
    // A failed commit is reported as NoFile too, so that result does not prove the database is
    // absent.
    return tx.Commit() ? KeyReplaceResult::Replaced : KeyReplaceResult::NoFile;
}

QString KeyReplaceMessage(KeyReplaceResult result) {
    switch (result) {
    case KeyReplaceResult::NoFile:
        return QStringLiteral("事例データベースが開けません！");
    case KeyReplaceResult::NoSource:
        return QStringLiteral("置換元の事例が存在しません！");
    case KeyReplaceResult::TargetExists:
        return QStringLiteral("置換先の管理番号は既に使われています！");
    case KeyReplaceResult::SameKey:
        return QStringLiteral("置換元と置換先の管理番号が同じです！");
    case KeyReplaceResult::Replaced:
        break;
    }
    return QString();
}

// Strips the land or building prefix, unifies the spelling and then needs an exact match of the
// rest. "ID_建物単価計算小数点弟１位切り捨て" becomes "小数点第１位切り捨て", the fourth entry, and so returns land = false
// with rule 4. An unknown ID gives nullopt.
std::optional<UnitPriceTool> UnitPriceToolOf(const QString &toolId) {
    // The building menu's third item is spelt "弟１位" in its ID; both spellings are taken.
    static const char *const kRules[] = {"上３桁四捨五入", "上３桁切り捨て", "小数点第１位四捨五入",
                                         "小数点第１位切り捨て"};
    for (const bool land : {true, false}) {
        const QString prefix = land ? QStringLiteral("ID_土地単価計算") : QStringLiteral("ID_建物単価計算");
        if (!toolId.startsWith(prefix))
            continue;
        QString rest = toolId.mid(prefix.size());
        rest.replace(QStringLiteral("弟１位"), QStringLiteral("第１位"));
        // The position in kRules plus one is the rule number, and unitPrice uses that number to
        // index its own rounding table. Reordering the names would silently select another
        // rounding.
        for (int i = 0; i < int(std::size(kRules)); ++i)
            if (rest == QString::fromUtf8(kRules[i]))
                return UnitPriceTool{land, i + 1};
    }
    return std::nullopt;
}

QString KankyoIniPath() {
    return AddBackslash(AppPath()) + QStringLiteral("KankyoT01.ini");
}

bool ZpfKankyoRead(CardBuffer &card, const QString &iniPath) {
    // Checked before the question, so the user is not asked to confirm loading something that does
    // not exist.
    if (!QFileInfo::exists(iniPath)) {
        MsgBox(QStringLiteral("保存済の環境条件規定値はありません！"), vbInformation);
        return false;
    }
    if (MsgBox(QStringLiteral("環境条件の規定値を読込ます。\r\nよろしいですか？"), vbOKCancel | vbQuestion) != vbOK)
        return false;
    const QString section = kankyoSection();
    for (int i = kFirstCondition; i <= kLastCondition; ++i) {
        QString text = ReadIni(section, textKey(i), iniPath);
        QString code = ReadIni(section, codeKey(i), iniPath);
        if (i == kGasIndex) {
            text = GasSupplyText(text);
            code = GasSupplyCode(code);
        }
        // Written straight to the card, so no change rules run for these inputs. The code must be
        // set along with the text, because nothing here derives one from the other.
        card.setText(kT2, i, text);
        card.setCode(i, 2, Nz_Num(code));
    }
    card.setNumber(kN2, kDistanceIndex, Nz_Num(ReadIni(section, distanceKey(), iniPath)));
    return true;
}

bool ZpfKankyoSave(const CardBuffer &card, const QString &iniPath) {
    if (MsgBox(QStringLiteral("環境条件の規定値として保存します。\r\nよろしいですか？"), vbOKCancel | vbQuestion) !=
        vbOK)
        return false;
    const QString section = kankyoSection();
    bool written = true;
    for (int i = kFirstCondition; i <= kLastCondition; ++i) {
        // The &= operator evaluates its right side even after a failure, so one key that cannot be
        // written does not stop the others. The result is false if any write failed, and the file
        // may then hold a mix of new and old values.
        written &= WriteIni(section, textKey(i), iniPath, card.text(kT2, i)) != 0;
        written &= WriteIni(section, codeKey(i), iniPath, numberText(card.code(i, 2))) != 0;
    }
    written &= WriteIni(section, distanceKey(), iniPath, numberText(card.number(kN2, kDistanceIndex))) != 0;
    return written;
}

void T01ClearGroupInputs(CardBuffer &card, T01ClearGroup group, const T01EntryHooks &hooks) {
    for (const ClearGroup &g : kClearGroups)
        if (g.group == group)
            for (const InputRange &r : g.ranges)
                if (r.array)
                    clearRange(card, r, g.page, hooks);
}

// Text 0 and number 0 form the key; text 2 and number 4 take the copy. Because Put is used, a
// changed copy also refreshes the card's heading.
void T01CopyKeyToCaseNumber(CardBuffer &card, const T01EntryHooks &hooks) {
    entry::Put(card, kT1, 2, card.text(kT1, 0), hooks);
    entry::Put(card, kN1, 4, card.number(kN1, 0), hooks);
}

void T01ClearCaseNumber(CardBuffer &card, const T01EntryHooks &hooks) {
    entry::Put(card, kT1, 2, QString(), hooks);
    entry::Put(card, kN1, 4, 0.0, hooks);
}

void ZpfEturanLock(CardBuffer &card, bool lock) {
    for (const InputRange &r : kViewingInputs)
        for (int i = r.first; i <= r.last; ++i)
            card.setReadOnly({QString::fromUtf8(r.array), i}, lock);
    card.setColour({QStringLiteral("SSPanel1"), 0}, lock ? QColor(0xE0, 0xE0, 0xE0) : QColor(0xFF, 0xC0, 0xC0));
    // The clear button follows the lock because ZpfEturanClear does not test it.
    card.setEnabled({QStringLiteral("CSCmd_T01_1"), 9}, !lock);
}

// A row of 0 or more denotes a grid cell and never matches. For ImN_T01_1, index 65 falls in the
// range 64 to 66 and matches, while 67 does not.
bool T01IsViewingInput(const CardAddress &input) {
    for (const InputRange &r : kViewingInputs)
        if (input.row < 0 && input.array == QString::fromUtf8(r.array) && input.index >= r.first &&
            input.index <= r.last)
            return true;
    return false;
}

// Texts 56 and 57 carry codes and need ClearCoded, while 58 to 60 are emptied as plain texts. The
// code of 56 is already 0 when its rule redraws the code label.
void ZpfEturanClear(CardBuffer &card, const T01EntryHooks &hooks) {
    entry::ClearCoded(card, kT1, 56, 1, hooks);
    entry::ClearCoded(card, kT1, 57, 1, hooks);
    for (int i = 64; i <= 66; ++i)
        entry::Put(card, kN1, i, 0.0, hooks);
    entry::Put(card, kT1, 58, QString(), hooks);
    entry::Put(card, kT1, 59, QString(), hooks);
    entry::Put(card, kN1, 47, 0.0, hooks);
    entry::Put(card, kT1, 60, QString(), hooks);
}

// Finds the header table in the parsed layout and maps each ImT_T01_1 index to the size of its
// stored field. The map is built on the first call. An index without such a field, or a layout
// without the header table, gives 0.
int T01TextMaxBytes(int index) {
    // The field sizes of the stored layout, looked up once.
    static const std::map<int, int> sizes = [] {
        std::map<int, int> out;
        const CardKind &kind = TransactionCardKind();
        const std::vector<TableDef> tables = ParseSchemaText(TransactionCaseLayout());
        const auto header = std::find_if(tables.begin(), tables.end(), [&](const TableDef &t) {
            return t.name == QString::fromUtf8(kind.headerTable);
        });
        if (header == tables.end())
            return out;
        for (const CardFieldItem &f : kind.header)
            if (kT1 == QString::fromUtf8(f.array))
                if (const FieldDef *field = header->field(QString::fromUtf8(f.field)))
                    out[f.index] = field->size;
        return out;
    }();
    const auto it = sizes.find(index);
    return it == sizes.end() ? 0 : it->second;
}

// Joins both inputs, then cuts by length. Suppose the whole is "甲町字乙12-3", the town part "甲町字乙"
// and Map_CutAza returns "甲町": the koaza is "字乙" and the lot "12-3". Mode 1 stores "甲町" and
// "字乙12-3", mode 2 "甲町字乙" and "12-3".
void ShozaiBunkatu(CardBuffer &card, int mode, const T01EntryHooks &hooks) {
    if (mode != 1 && mode != 2)
        return;
    const QString whole = card.text(kT1, 6) + card.text(kT1, 36);
    const QString town = AddressTownPart(whole);
    QString location = Map_CutAza(town);
    // Relies on location being the beginning of town, and town the beginning of whole, since the
    // pieces are found by their lengths alone.
    const QString koaza = town.mid(location.size());
    QString lot = whole.mid(location.size() + koaza.size());
    if (mode == 1)
        lot.prepend(koaza);
    else
        location += koaza;
    // Cut at whole characters: a double-byte character is never split between the two inputs.
    QString rest;
    const int lotBytes = T01TextMaxBytes(36);
    if (AnsiByteLen(lot) > lotBytes) {
        const QString head = MidByAnsiBytes(lot, 1, lotBytes);
        // The remainder starts after head.size() characters, not after lotBytes, because mid
        // counts characters while the limit counts bytes. It must be taken before lot is
        // shortened, and whatever exceeds input 47 as well is dropped.
        rest = MidByAnsiBytes(lot.mid(head.size()), 1, T01TextMaxBytes(47));
        lot = head;
    }
    // The location goes first. When an address moves out of 36 into an empty 6, the two are then
    // never both empty between the writes, a state whose rule would clear the kana in text 45.
    entry::Put(card, kT1, 6, location, hooks);
    entry::Put(card, kT1, 36, lot, hooks);
    if (!rest.isEmpty())
        entry::Put(card, kT1, 47, rest, hooks);
}

void CheckTotiShubetu(CardBuffer &card, const CaseKey &screenKey, bool loading) {
    if (loading)
        return;
    int result = 0;
    // An empty text passes an empty string instead of the code, so a code left behind without its
    // text is not judged. A result of 0 means valid and is also what an empty screen key keeps.
    if (!screenKey.IsEmpty())
        result = Shubetu_Check(card.text(kT1, 11).isEmpty() ? QString() : CStr(card.code(11, 1)),
                               QStringLiteral("取引宅地"));
    const QString panels = QStringLiteral("MsgPanel_T01_1");
    entry::ShowPanel(card, panels, 5, result == 0 ? QString() : QStringLiteral("←") + Shubetu_CheckMessage(result));
    const CardAddress label{panels, 6};
    // Both colour roles are set for either outcome, so correcting the land type also takes back
    // the red and white.
    card.setColour(label, result == 0 ? QColor(242, 246, 251) : QColor(255, 0, 0));
    card.setColour(label, result == 0 ? QColor(0, 0, 0) : QColor(255, 255, 255), CardBuffer::ColourRole::Value);
}

// Writes shared state that stays in force until the next call. The rate comes from the given page,
// but the end year is taken from page 1 for both pages: with era code 2018 and year 5 it is 2023.
void SetTimeCorrectionPeriodOfPage(CardBuffer &card, int page) {
    TimeCorrectionPeriod &period = timeCorrectionPeriod();
    period.gdJitenGetsuritu = card.number(QStringLiteral("ImN_T01_%1").arg(page), 3);
    Get_TorihikiBi_Card(card, QStringLiteral("SI_T01"));
    // 価格年: the era's code is the year before its first year, so the sum is the Gregorian year.
    period.gdJitenToYear = card.number(QStringLiteral("ImN_T01_1"), 1) + card.code(1, 1);
    period.gdJitenToMonth = CardBatchRun::PriceMonth();
    period.gdJitenToDay = 1;
    gszCallerName() = CorrectionPageTag(page);
}

} // namespace doza
