/*
 * Loads the comparison table and the factor names of a topology file set into two scratch tables,
 * answers lookups against them, and copies the appraisers into the title page. ImportTopologyHijun
 * fills the tables; the two Find functions read them afterwards and give empty text while a table
 * does not exist. The lookups chain: a factor name leads to a column, the column to a slot title
 * such as 環境条件３, and that title with the district and a code to a label. Import steps report a
 * failure in a message box and return false; a file absent from the set is no failure.
 */
#include <cmath>
#include <exception>
#include <limits>

#include "handover/othersystems/ImportRecord.h"
#include "handover/othersystems/TopologySet.h"
#include "handover/othersystems/topology/TopologySteps.h"
#include "handover/othersystems/topology/TopologyStepErrors.h"
#include "handover/prefecture/PrefTextImports.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

const QString kHijun = QStringLiteral("T_TOPOLOGY_HIJUN");
const QString kYouin = QStringLiteral("T_TOPOLOGY_YOUIN_NAME");
const char *const kHijunFailed = "ﾄﾎﾟﾛｼﾞｰ比準表の取り込みに失敗しました。 ｴﾗｰ内容：";
const char *const kAppraisersFailed = "評価員の取り込みに失敗しました。 ｴﾗｰ内容：";

// Fields are stored by position, so this order must follow the items of the comparison file: 3
// leading columns, 20 groups of 3, then F_SEQ, 64 in all.
QStringList hijunColumns() {
    QStringList c{QStringLiteral("F_YOUIN_NAME"), QStringLiteral("F_TEKIYO_CHIKU"), QStringLiteral("F_SHUBETSU")};
    for (int i = 1; i <= 20; ++i)
        c << QStringLiteral("F_BUN%1").arg(i) << QStringLiteral("F_JUN%1").arg(i) << QStringLiteral("F_DATA%1").arg(i);
    c << QStringLiteral("F_SEQ");
    return c;
}

// The order is again that of the file's items, 28 in all. 交通接近条件 7 to 9 therefore stand at the
// end, after 行政的条件, and must not be moved up beside 1 to 6.
QStringList youinColumns() {
    QStringList c{QStringLiteral("F_TEKIYO_CHIKU")};
    const auto add = [&c](const char *stem, int from, int to) {
        for (int n = from; n <= to; ++n)
            c << QStringLiteral("%1%2").arg(QLatin1String(stem)).arg(n);
    };
    add("F_GAIRO_JOKEN", 1, 5);
    add("F_KOUTSU_SEKKIN_JOKEN", 1, 6);
    add("F_KANKYO_JOKEN", 1, 8);
    add("F_GYOSEI_JOKEN", 1, 5);
    add("F_KOUTSU_SEKKIN_JOKEN", 7, 9);
    return c;
}

// An existing table is kept as it is; its columns are not compared with the list.
void ensureTable(Database &db, const QString &name, const QStringList &columns) {
    if (db.HasTable(name))
        return;
    TableDef def;
    def.name = name;
    // Every column is text, so codes keep their written form and later matches compare text: "01"
    // is not "1".
    for (const QString &c : columns)
        def.fields.push_back(FieldDef::Text(c, 255));
    db.CreateTableDef(def);
}

// Rows of one file into its table in one transaction: a bad line leaves the table empty, not half filled.
void stageFile(Database &db, const QString &table, const QString &path, TopologyFile kind, int expectedHeader) {
    TopologyFileReader reader;
    if (!reader.Open(path, kind))
        throw TopologyStepError{reader.OpenFault().isEmpty() ? U("ファイルを開けません。") + path : reader.OpenFault()};
    const int count = int(reader.Header().size());
    // An expectedHeader of 0 skips this check; the rows are then measured by the field count of
    // the file kind instead of by the heading.
    if (expectedHeader > 0 && count != expectedHeader)
        throw TopologyStepError{U("見出し行の項目数が%1ではありません（%2）。").arg(expectedHeader).arg(count)};
    const int width = expectedHeader > 0 ? count : TopologyFieldCount(kind);
    db.BeginTrans();
    try {
        Recordset rs = db.OpenRecordset(table, RecordsetType::Table);
        QStringList fields;
        while (reader.Next(fields)) {
            // Missing items would shift or leave out columns, so a short line stops the whole
            // file. Items beyond the width are ignored.
            if (fields.size() < width)
                throw TopologyStepError{
                    U("%1件目の行の項目数が%2に足りません（%3）。").arg(reader.RecordNo()).arg(width).arg(fields.size())};
            rs.AddNew();
            for (int k = 0; k < width; ++k)
                rs.SetValue(k, fields.at(k));
            rs.Update();
        }
        rs.Close();
        db.CommitTrans();
    } catch (...) {
        // The recordset was declared inside the try block, so it is already destroyed when the
        // rollback runs. The error then goes on to the caller, which tells the user.
        db.Rollback();
        throw;
    }
}

// The constant false lets a catch block report and return in one statement.
bool tell(const char *prefix, const QString &description) {
    MsgBox(U(prefix) + description, vbExclamation);
    return false;
}

} // namespace

QString TopologyErrorText(const std::exception &e) {
    // A DbError carries its text as a QString; any other exception has only what(), read here as
    // UTF-8.
    if (const auto *db = dynamic_cast<const DbError *>(&e))
        return db->description;
    return QString::fromUtf8(e.what());
}

bool ImportTopologyHijun(Database &staging, const QString &standardFile) {
    try {
        ensureTable(staging, kHijun, hijunColumns());
        ensureTable(staging, kYouin, youinColumns());
        // Both tables are emptied before either file is sought, so a set without one of the files
        // leaves that table empty instead of holding rows of an earlier set.
        staging.Execute(QStringLiteral("DELETE FROM ") + kHijun);
        staging.Execute(QStringLiteral("DELETE FROM ") + kYouin);
        const QString comparison = FindTopologyFile(standardFile, TopologyFile::Comparison);
        if (!comparison.isEmpty())
            stageFile(staging, kHijun, comparison, TopologyFile::Comparison,
                      TopologyFieldCount(TopologyFile::Comparison));
        const QString factors = FindTopologyFile(standardFile, TopologyFile::FactorNames);
        // Each file has its own transaction: if this one fails, the comparison rows stay
        // committed, but the step still returns false.
        if (!factors.isEmpty())
            stageFile(staging, kYouin, factors, TopologyFile::FactorNames, 0);
    } catch (const TopologyStepError &e) {
        return tell(kHijunFailed, e.description);
    } catch (const std::exception &e) {
        return tell(kHijunFailed, TopologyErrorText(e));
    }
    return true;
}

bool ImportTopologyAppraisers(Database &titleDb, const QString &standardFile) {
    const QString path = FindTopologyFile(standardFile, TopologyFile::Appraisers);
    if (path.isEmpty())
        return true;
    try {
        TopologyFileReader reader;
        if (!reader.Open(path, TopologyFile::Appraisers))
            throw TopologyStepError{reader.OpenFault().isEmpty() ? U("ファイルを開けません。") + path : reader.OpenFault()};
        QStringList first;
        // A file with no appraiser line has nothing to give the title page.
        if (!reader.Next(first))
            return true;
        QStringList second;
        // Two appraisers at most are taken; later lines of the file are not read.
        const bool hasSecond = reader.Next(second);
        const int width = TopologyFieldCount(TopologyFile::Appraisers);
        // Both lines are checked before the title page is opened, so a short second line cannot
        // leave the first appraiser written alone. A missing second line is a null pointer and is
        // passed over.
        for (const QStringList *line : {&first, hasSecond ? &second : nullptr}) {
            if (line && line->size() < width)
                throw TopologyStepError{U("評価員の行の項目数が%1に足りません（%2）。").arg(width).arg(line->size())};
        }
        using namespace topo_appraiser;
        Recordset rs = titleDb.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        // The title page is the record with page number 1. It is edited in place when found, which
        // keeps the fields not set below; otherwise a cleared record is added and given that
        // number.
        rs.Seek(QStringLiteral("="), 1.0);
        if (rs.NoMatch()) {
            rs.AddNew();
            INIT_Field(rs);
        } else {
            rs.Edit();
        }
        const double pref = Val(first.at(Prefecture));
        rs.SetValue(QStringLiteral("頁番号"), 1.0);
        rs.SetValue(QStringLiteral("県コード№"), pref);
        // The range is tested before the cast, because converting a double that does not fit an
        // int is undefined. A code such as 13.5 is stored as a number but gets an empty prefecture
        // name.
        const bool whole = pref >= -32768 && pref <= 32767 && pref == std::floor(pref);
        Field_Set(rs, QStringLiteral("県コード"), whole ? PrefNameByCode(int(pref)) : QString(""));
        Field_Set(rs, QStringLiteral("住所"), first.at(Address));
        Field_Set(rs, QStringLiteral("名称"), first.at(Office));
        if (Val(first.at(Qualification)) == 1)
            rs.SetValue(QStringLiteral("資格"), U("不動産鑑定士"));
        rs.SetValue(QStringLiteral("氏名№"), Val(first.at(Code)));
        Field_Set(rs, QStringLiteral("氏名"), first.at(Name));
        // With one appraiser in the file the fields of the second are not touched.
        if (hasSecond) {
            rs.SetValue(QStringLiteral("氏名№２"), Val(second.at(Code)));
            Field_Set(rs, QStringLiteral("氏名２"), second.at(Name));
        }
        rs.Update();
        rs.Close();
    } catch (const TopologyStepError &e) {
        return tell(kAppraisersFailed, e.description);
    } catch (const std::exception &e) {
        return tell(kAppraisersFailed, TopologyErrorText(e));
    }
    return true;
}

QString FindFactorSlot(Database &staging, const QString &factorName, const QString &district) {
    if (!staging.HasTable(kYouin))
        return {};
    Recordset rs = staging.OpenRecordset(QStringLiteral("SELECT * FROM ") + kYouin + QStringLiteral(" WHERE F_TEKIYO_CHIKU = ?"),
                                         RecordsetType::Snapshot, {district});
    QString slot;
    if (!rs.IsEOF()) {
        // The first row of the district is searched from left to right and the first equal column
        // wins. A factor held in F_KANKYO_JOKEN3 gives 環境条件３.
        for (int i = 0; i < rs.FieldCount(); ++i) {
            if (Nz_Str(rs.Value(i)) == factorName) {
                slot = YouinColumnTitle(rs.Field(i).name);
                break;
            }
        }
    }
    rs.Close();
    return slot;
}

QString FindGradeLabel(Database &staging, const QString &district, const QString &slotTitle, const QString &code) {
    if (!staging.HasTable(kHijun))
        return {};
    // The slot title is matched literally with F_YOUIN_NAME, so the titles built by
    // YouinColumnTitle must be spelled as in the comparison file, full-width digit included.
    Recordset rs = staging.OpenRecordset(QStringLiteral("SELECT * FROM ") + kHijun +
                                             QStringLiteral(" WHERE F_TEKIYO_CHIKU = ? AND F_YOUIN_NAME = ?"),
                                         RecordsetType::Snapshot, {district, slotTitle});
    QString label;
    if (!rs.IsEOF()) {
        for (int i = 1; i <= 20; ++i) {
            // Code and label share the group number: a code equal to F_JUN4 returns F_BUN4. No
            // match in the 20 groups leaves the label empty.
            if (Nz_Str(rs.Value(QStringLiteral("F_JUN%1").arg(i))) == code) {
                label = Nz_Str(rs.Value(QStringLiteral("F_BUN%1").arg(i)));
                break;
            }
        }
    }
    rs.Close();
    return label;
}

QString YouinColumnTitle(const QString &column) {
    struct Stem {
        const char *prefix;
        const char *title;
        int last;
    };
    static const Stem stems[] = {{"F_GAIRO_JOKEN", "街路条件", 5},
                                 {"F_KOUTSU_SEKKIN_JOKEN", "交通接近条件", 9},
                                 {"F_KANKYO_JOKEN", "環境条件", 8},
                                 {"F_GYOSEI_JOKEN", "行政的条件", 5}};
    if (column == QLatin1String("F_TEKIYO_CHIKU"))
        return U("適用地区");
    for (const Stem &s : stems) {
        const QLatin1String prefix(s.prefix);
        if (!column.startsWith(prefix))
            continue;
        const QString digits = column.mid(prefix.size());
        bool ok = false;
        const int n = digits.toInt(&ok);
        // Exactly one digit is accepted, from 1 to the last slot of the stem. F_GAIRO_JOKEN5
        // passes; F_GAIRO_JOKEN6 and F_GAIRO_JOKEN05 give empty text.
        if (!ok || digits.size() != 1 || n < 1 || n > s.last)
            return {};
        // Adding the number to the full-width zero gives the full-width digit, so 3 becomes ３.
        // This holds only for a single digit.
        return U(s.title) + QChar(char16_t(u'０' + n));
    }
    return {};
}

QString PrefNameByCode(int code) {
    // Without this test the narrowing below would wrap: 65549 would become 13 and return the name
    // of another code.
    if (code < std::numeric_limits<qint16>::min() || code > std::numeric_limits<qint16>::max())
        return {};
    return LookupPrefectureName(qint16(code));
}

} // namespace doza
