/*
 * Looks up codes and names of eras, prefectures and municipalities in the master databases of the
 * case master folder. Most lookups open their file read-only, bind the value sought into a query
 * and close everything again through OpenMaster. They differ mainly in how failure reaches the
 * caller: as an MstRead, an exception, an error box, or just an empty text or 0. CodePrintText
 * stands apart, since it opens the municipality master for writing and may add a field;
 * CityPrintNames keeps its answers to spare repeated opens.
 */
#include "common/EraMaster.h"

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/ReportingErrors.h"
#include "exchange/MasterRecords.h"
#include "platform/db/DbError.h"
#include "platform/fs/FsPath.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

QString caseMasterFile(const QString &name) {
    return ResolvePath(AddBackslash(folders().gszCaseMasterPath) + name);
}

// Each prefecture has its own municipality file, chosen by its code in two digits: 1 gives
// MST_003_01.MDB.
QString municipalityMaster(double prefectureCode) {
    return caseMasterFile(QStringLiteral("MST_003_") + VbFormat(prefectureCode, QStringLiteral("00")) +
                          QStringLiteral(".MDB"));
}

// Closes what a reader opened, also when a failure leaves it.
struct OpenMaster {
    Database db;
    Recordset rs;
    // Runs on every way out, including a refused open and a query that throws. The recordset is
    // closed before the database it reads from.
    ~OpenMaster() {
        Dbc_Close(rs);
        DB_Close(db);
    }
};

// One field of the row of a code in a master's マスタ as text.
MstRead masterField(const QString &path, double code, const QString &fieldName, QString &text) {
    // Cleared before anything can fail, so the caller never keeps a text of an earlier lookup,
    // even when the query throws.
    text.clear();
    // Testing first keeps a missing file quiet; the opener would report it. A missing file and a
    // missing row both come back as Missing, so only Refused tells that a file exists but could
    // not be opened.
    if (!FileExists(path))
        return MstRead::Missing;
    OpenMaster m;
    if (!DB_OpenReadOnly(m.db, path))
        return MstRead::Refused;
    m.rs = m.db.OpenRecordset(QString::fromUtf8("SELECT * FROM マスタ WHERE コード = ?"), RecordsetType::Snapshot,
                              {code});
    if (m.rs.IsEOF())
        return MstRead::Missing;
    text = Nz_Str(m.rs.Value(fieldName));
    return MstRead::Found;
}

// Drops the reason: no file, a refused open and no such row all give "". A DbError from the query
// still passes through to the caller.
QString masterFieldText(const QString &path, double code, const QString &fieldName) {
    QString text;
    masterField(path, code, fieldName, text);
    return text;
}

} // namespace

// 0 means an empty name, no master file or no such era; a failure to read leaves as a DbError
// instead.
long Mst001_CodeByName(const QString &name) {
    if (name.isEmpty())
        return 0;
    const QString path = caseMasterFile(QStringLiteral("MST_001.MDB"));
    if (!FileExists(path))
        return 0;
    // A master that cannot be read is not "no such era": the caller's handler gets the failure, so that no
    // era code 0 is stored in its place.
    OpenMaster m;
    if (!DB_OpenReadOnly(m.db, path))
        throw DB_LastRefusal();
    // The name is bound, never written into the SQL: era names come from case data.
    m.rs = m.db.OpenRecordset(QString::fromUtf8("SELECT コード FROM マスタ WHERE 内容 = ?"), RecordsetType::Snapshot,
                              {name});
    return m.rs.IsEOF() ? 0 : static_cast<long>(Nz_Num(m.rs.Value(0)));
}

// An empty optional means the master could not be read, while a contained 0 means the era was not
// found. Callers that store the code must keep the two apart.
std::optional<long> Mst001_CodeTold(const QString &name) {
    try {
        return Mst001_CodeByName(name);
    } catch (const DbError &e) {
        ShowErrorBox(e);
        return std::nullopt;
    }
}

std::vector<std::pair<QString, long>> Mst001_EraList() {
    std::vector<std::pair<QString, long>> list;
    const QString path = caseMasterFile(QStringLiteral("MST_001.MDB"));
    if (!FileExists(path))
        return list;
    // Read on every edit of an era input: a master that keeps failing is told once, and lists no era.
    static ToldOnce told;
    const bool read = told.run(
        [&] {
            OpenMaster m;
            if (!DB_OpenReadOnly(m.db, path))
                return;
            m.rs = m.db.OpenRecordset(
                QString::fromUtf8("SELECT コード, 内容 FROM マスタ WHERE コード > 0 ORDER BY コード"), RecordsetType::Snapshot);
            // The query returns code then name, but the pairs are name then code, hence the
            // swapped column numbers. The list is in ascending order of code.
            for (; !m.rs.IsEOF(); m.rs.MoveNext())
                list.emplace_back(Nz_Str(m.rs.Value(1)), static_cast<long>(Nz_Num(m.rs.Value(0))));
        },
        path);
    if (!read)
        list.clear(); // never a part of the eras
    return list;
}

// Quiet in its handling of query errors: a missing file, a refused open, a DbError and an absent
// text all give 0. Unlike with Mst001_CodeByName, 0 here does not prove that the master lacks the
// text.
double Mst_CodeByContent(const QString &path, const QString &text, const QString &fieldName) {
    Q_UNUSED(fieldName);
    const QString file = ResolvePath(path);
    if (!FileExists(file))
        return 0;
    try {
        OpenMaster m;
        if (!DB_OpenReadOnly(m.db, file))
            return 0;
        m.rs = m.db.OpenRecordset(QString::fromUtf8("SELECT コード FROM マスタ WHERE 内容 = ?"),
                                  RecordsetType::Snapshot, {text});
        return m.rs.IsEOF() ? 0 : Nz_Num(m.rs.Value(0));
    } catch (const DbError &) {
        return 0;
    }
}

// Goes from a prefecture's name to its code; Mst002_Read goes the other way.
double Mst002_Naiyou(const QString &prefectureName) {
    return Mst_CodeByContent(caseMasterFile(QStringLiteral("MST_002.MDB")), prefectureName, QString::fromUtf8("内容"));
}

QString Ken_NameByCode(double prefectureCode) {
    // No existence test: the opener tells the user that the master is missing.
    OpenMaster m;
    if (!DB_OpenReadOnly(m.db, caseMasterFile(QStringLiteral("mst_002.MDB"))))
        return QString();
    ClsTKen ken;
    m.rs = m.db.OpenRecordset(QStringLiteral("SELECT * FROM ") + ken.TableName() +
                                  QString::fromUtf8(" WHERE コード = ? ORDER BY コード"),
                              RecordsetType::Snapshot, {prefectureCode});
    if (m.rs.IsEOF())
        return QString();
    ken.RsToObj(m.rs);
    return ken.COLDATA(QString::fromUtf8("内容")).toString();
}

MstRead Mst002_Read(double prefectureCode, QString &text) {
    return masterField(caseMasterFile(QStringLiteral("MST_002.MDB")), prefectureCode, QString::fromUtf8("内容"), text);
}

// The prefecture code selects the file and the municipality code the row. An empty fieldName reads
// 印刷内容.
MstRead Mst003_Read(double prefectureCode, double municipalityCode, QString &text, const QString &fieldName) {
    return masterField(municipalityMaster(prefectureCode), municipalityCode,
                       fieldName.isEmpty() ? QString::fromUtf8("印刷内容") : fieldName, text);
}

QString Mst002_Text(double prefectureCode) {
    QString text;
    Mst002_Read(prefectureCode, text);
    return text;
}

QString Mst003_Text(double prefectureCode, double municipalityCode, const QString &fieldName) {
    QString text;
    Mst003_Read(prefectureCode, municipalityCode, text, fieldName);
    return text;
}

QString Mst003_PointNumber(double prefectureCode, double municipalityCode, const QString &pointKind) {
    // A code of 0 stands for nothing chosen, so no file is touched.
    if (prefectureCode == 0 || municipalityCode == 0)
        return QString();
    const QString kind = Trim(pointKind);
    QString field;
    if (kind == QStringLiteral("標準地"))
        field = QString::fromUtf8("標準地番号");
    else if (kind == QStringLiteral("基準地"))
        field = QString::fromUtf8("基準地番号");
    else
        return QString();
    // The code is matched as a whole number, as the master keeps it.
    return masterFieldText(municipalityMaster(prefectureCode), Val(VbFormat(municipalityCode, QStringLiteral("##0"))),
                           field);
}

QString Mst003_PointNumberTold(double prefectureCode, double municipalityCode, const QString &pointKind) {
    QString number;
    // The number is assigned only when the lookup completes; after a failure it is still "".
    reportingErrors([&] { number = Mst003_PointNumber(prefectureCode, municipalityCode, pointKind); },
                    municipalityMaster(prefectureCode));
    return number;
}

QString PrefectureMasterPath() {
    return caseMasterFile(QStringLiteral("MST_002.MDB"));
}

QString MunicipalityMasterPath(double prefectureCode) {
    return municipalityMaster(prefectureCode);
}

QString CodePrintText(int enabled, double prefectureCode, double cityCode, const QString &text) {
    if (enabled == 0 || prefectureCode == 0 || cityCode == 0)
        return text;
    const QString path = ResolvePath(AddBackslash(folders().gszCaseMasterPath) + QStringLiteral("MST_003_") +
                                     VbFormat(prefectureCode, QStringLiteral("00")) + QStringLiteral(".MDB"));
    if (!FileExists(path))
        return text;
    const QString table = QStringLiteral("マスタ");
    QString result = text;
    Database db;
    try {
        if (!DB_Open(db, path))
            return text;
        // The field is read by name in the loop below, so a master that lacks it gets it here.
        // This is why the file is opened for writing.
        if (!db.GetTableDef(table).field(QStringLiteral("印刷内容")))
            db.AddField(table, FieldDef::Text(QStringLiteral("印刷内容"), 30));
        DB_Close(db);

        if (!DB_Open(db, path))
            return text;
        Recordset rs = db.OpenRecordset(table, RecordsetType::Table);
        // Seek searches the current index, so it is set first. MoveLast follows the same order,
        // and the last record's 行番号 becomes the upper bound of the loop.
        rs.SetIndex(QStringLiteral("IDX1"));
        long last = 0;
        // BOF and EOF together mean an empty table, which has no last record to move to; the bound
        // stays 0 and the loop does not run.
        if (!(rs.IsBOF() && rs.IsEOF())) {
            rs.MoveLast();
            last = long(Nz_Num(rs.Value(QStringLiteral("行番号"))));
        }
        for (long row = 1; row <= last; ++row) {
            rs.Seek(QStringLiteral("="), double(row));
            // Gaps in the row numbers are passed over, whereas a row with a blank 内容 ends the list
            // and whatever follows it is not read.
            if (rs.NoMatch())
                continue;
            if (Trim(Nz_Str(rs.Value(QStringLiteral("内容")))).isEmpty())
                break;
            if (Nz_Num(rs.Value(QStringLiteral("コード"))) == cityCode) {
                const QVariant print = rs.Value(QStringLiteral("印刷内容"));
                // Built from text and not from result, so a code that occurs twice does not add
                // two names: the later row wins. "千代田区" before "1-2" gives "千代田区1-2"; a null print
                // name gives "1-2" alone.
                result = print.isNull() ? text : RTrimBlanks(print.toString()) + text;
            }
        }
        rs.Close();
    } catch (const DbError &) {
        // An unreadable master prints the text without the municipality.
        result = text;
    }
    // db is declared outside the try block so that this close serves both the normal end and a
    // caught error.
    DB_Close(db);
    return result;
}

QString CityPrintNames::operator()(double prefecture, double city) {
    const auto at = m_names.find({prefecture, city});
    if (at != m_names.end())
        return at->second;
    // With an empty text CodePrintText returns just the municipality's print name. An empty answer
    // is remembered as well, so a master that is missing or unreadable is not tried again for that
    // pair, and later changes to the file are not seen by this object.
    const QString name = CodePrintText(1, prefecture, city, QString());
    m_names.emplace(std::pair{prefecture, city}, name);
    return name;
}

} // namespace doza
