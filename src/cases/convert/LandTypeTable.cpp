/*
 * Turns the ticked cases into a table of land types to replace, and the user's answers into what
 * the batch applies. BuildLandTypeRows reads the name and code of each ticked case from the case
 * database and proposes a new name. LandTypeReplacements resolves the chosen names to codes, keyed
 * by old code, and RememberLandTypeChoices stores them per old name for the next build. The rows
 * themselves carry the table between these calls.
 */
#include "cases/convert/LandTypeTable.h"

#include <algorithm>

#include "cases/CaseTableNames.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/LandType.h"
#include "common/Paths.h"
#include "grid/GridModel.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "settings/unifiedcodes/UniCodeLists.h"

namespace doza {

namespace {

const QString kChoiceSection = QStringLiteral("土地の種別置換");
constexpr qint32 kLandTypeKind = 106;

} // namespace

int LandTypeValueNumber(const QString &kindName) {
    if (kindName == u"取引宅地")
        return 11;
    if (kindName == u"間接法")
        return 10;
    if (kindName == u"賃貸")
        return 12;
    if (kindName == u"取引林地" || kindName == u"造成")
        return 8;
    return 0;
}

// The final sort compares old codes as text, so "10" comes before "9".
std::vector<LandTypeRow> BuildLandTypeRows(const QString &caseDbPath, const QString &kindName, const GridModel &list) {
    std::vector<LandTypeRow> rows;
    const QString header = Jirei_TableName(kindName, 1);
    const QString codes = Jirei_TableName(kindName, 3);
    const int valueNumber = LandTypeValueNumber(kindName);
    WithOpenDatabase(caseDbPath, [&](Database &db) {
        Recordset head = db.OpenRecordset(header, RecordsetType::Table);
        head.SetIndex(QStringLiteral("IDX1"));
        Recordset code = db.OpenRecordset(codes, RecordsetType::Table);
        code.SetIndex(QStringLiteral("IDX1"));
        for (int r = 1; r <= list.MaxRows(); ++r) {
            // Val reads an empty or non-numeric mark as 0, so such a row counts as unticked.
            if (Val(list.GetText(1, r)) == 0)
                continue;
            const QString kanri1 = list.GetText(2, r);
            const double kanri2 = Val(list.GetText(3, r));
            head.Seek(QStringLiteral("="), kanri1, kanri2);
            if (head.NoMatch())
                continue;
            // The code sits in a separate row under the same case key. Without that row the old
            // code stays empty, whereas a Null value in it gives "0".
            code.Seek(QStringLiteral("="), kanri1, kanri2, 1, valueNumber);
            const QString oldCode = code.NoMatch() ? QString() : CStr(Nz_Num(code.Value(QStringLiteral("値"))));
            const QString oldName = Trim(Nz_Str(head.Value(QStringLiteral("土地の種別"))));
            // A zero from Shubetu_Check drops the case, and so does a blank land-type name.
            if (oldName.isEmpty() || Shubetu_Check(oldCode, kindName) == 0)
                continue;
            // One row per old name: the code of the first case found with it is kept. Two names
            // may still share a code, which gives two rows.
            if (std::any_of(rows.begin(), rows.end(), [&](const LandTypeRow &row) { return row.oldName == oldName; }))
                continue;
            // An empty remembered entry is treated like none, so the name of the old code is
            // proposed instead.
            QString newName = ReadIni(kChoiceSection, oldName);
            if (newName.isEmpty())
                newName = ShubetuName(oldCode);
            rows.push_back({oldCode, oldName, newName});
        }
        code.Close();
        head.Close();
    });
    // Rows of one old code keep the order in which their cases were found.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const LandTypeRow &a, const LandTypeRow &b) { return a.oldCode < b.oldCode; });
    return rows;
}

QStringList CurrentLandTypeNames(const ClsUniCode2011 &codes) {
    QStringList names;
    for (const UniCodeItem &e : codes.List(kLandTypeKind))
        names << e.Name;
    return names;
}

QString LandTypeComboItems(const ClsUniCode2011 &codes) {
    // The leading tab makes the first item empty, so that no new type can be chosen: names A and B
    // give an empty item, A, B.
    return QStringLiteral("\t") + CurrentLandTypeNames(codes).join(QLatin1Char('\t'));
}

QString LandTypeCodeOf(const ClsUniCode2011 &codes, const QString &name) {
    if (Trim(name).isEmpty())
        return QString();
    return QString::number(codes.GetName2Code(kLandTypeKind, name));
}

// Row numbers start at 1, which leaves 0 free to mean not found.
int LandTypeRowOf(const std::vector<LandTypeRow> &rows, const QString &oldCode) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].oldCode == oldCode)
            return int(i) + 1;
    return 0;
}

std::map<QString, LandTypeReplacement> LandTypeReplacements(const std::vector<LandTypeRow> &rows,
                                                            const ClsUniCode2011 &codes) {
    std::map<QString, LandTypeReplacement> out;
    // The first row of an old code wins: from code 5 with A→X and then code 5 with B→Y, the map
    // holds only X for 5.
    for (const LandTypeRow &row : rows)
        if (!out.count(row.oldCode))
            out[row.oldCode] = {row.newName, LandTypeCodeOf(codes, row.newName)};
    return out;
}

bool LandTypeRowsClear(const std::vector<LandTypeRow> &rows) {
    return std::any_of(rows.begin(), rows.end(), [](const LandTypeRow &row) { return row.newName.isEmpty(); });
}

// The key is the old name rather than the old code, so names that share a code keep separate
// choices.
void RememberLandTypeChoices(const std::vector<LandTypeRow> &rows) {
    for (const LandTypeRow &row : rows)
        if (!row.oldName.isEmpty())
            WriteIni(kChoiceSection, row.oldName, QString(), row.newName);
}

} // namespace doza
