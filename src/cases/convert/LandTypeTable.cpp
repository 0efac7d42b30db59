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

namespace doza {

namespace {

const QString kChoiceSection = QStringLiteral("土地の種別置換");

QString landTypeListPath() {
    return AddBackslash(folders().gszUnifiedCodePath) + QStringLiteral("CODE_106.MDB");
}

// Walks コード表 of the current land-type list in the order of IDX1.
template <class Each> void walkLandTypes(Each &&each) {
    WithOpenDatabase(landTypeListPath(), [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("コード表"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        bool more = true;
        for (rs.MoveFirst(); more && !rs.IsEOF(); rs.MoveNext())
            more = each(rs);
        rs.Close();
    });
}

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
            if (Val(list.GetText(1, r)) == 0)
                continue;
            const QString kanri1 = list.GetText(2, r);
            const double kanri2 = Val(list.GetText(3, r));
            head.Seek(QStringLiteral("="), kanri1, kanri2);
            if (head.NoMatch())
                continue;
            code.Seek(QStringLiteral("="), kanri1, kanri2, 1, valueNumber);
            const QString oldCode = code.NoMatch() ? QString() : CStr(Nz_Num(code.Value(QStringLiteral("値"))));
            const QString oldName = Trim(Nz_Str(head.Value(QStringLiteral("土地の種別"))));
            if (oldName.isEmpty() || Shubetu_Check(oldCode, kindName) == 0)
                continue;
            if (std::any_of(rows.begin(), rows.end(), [&](const LandTypeRow &row) { return row.oldName == oldName; }))
                continue;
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

QStringList CurrentLandTypeNames() {
    QStringList names;
    walkLandTypes([&](Recordset &rs) {
        const QString name = Nz_Str(rs.Value(QStringLiteral("内容")));
        if (!Trim(name).isEmpty())
            names << name;
        return true;
    });
    return names;
}

QString LandTypeComboItems() {
    return QStringLiteral("\t") + CurrentLandTypeNames().join(QLatin1Char('\t'));
}

QString LandTypeCodeOf(const QString &name) {
    const QString wanted = Trim(name);
    if (wanted.isEmpty())
        return QString();
    double found = 0;
    walkLandTypes([&](Recordset &rs) {
        for (const char16_t *field : {u"内容", u"評価書", u"官報公示"}) {
            if (Trim(Nz_Str(rs.Value(QString::fromUtf16(field)))) == wanted) {
                found = Nz_Num(rs.Value(QStringLiteral("コード")));
                return false;
            }
        }
        return true;
    });
    return CStr(found);
}

int LandTypeRowOf(const std::vector<LandTypeRow> &rows, const QString &oldCode) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].oldCode == oldCode)
            return int(i) + 1;
    return 0;
}

std::map<QString, LandTypeReplacement> LandTypeReplacements(const std::vector<LandTypeRow> &rows) {
    std::map<QString, LandTypeReplacement> out;
    for (const LandTypeRow &row : rows)
        if (!out.count(row.oldCode))
            out[row.oldCode] = {row.newName, LandTypeCodeOf(row.newName)};
    return out;
}

bool LandTypeRowsClear(const std::vector<LandTypeRow> &rows) {
    return std::any_of(rows.begin(), rows.end(), [](const LandTypeRow &row) { return row.newName.isEmpty(); });
}

void RememberLandTypeChoices(const std::vector<LandTypeRow> &rows) {
    for (const LandTypeRow &row : rows)
        if (!row.oldName.isEmpty())
            WriteIni(kChoiceSection, row.oldName, QString(), row.newName);
}

} // namespace doza
