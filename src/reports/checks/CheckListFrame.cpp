/*
 * Gives the review lists their common ground: number rounding and field names, the title row of
 * the work file, page making, the test whether a lot takes part, and a scratch database. A list
 * normally loads its header once through LoadCheckTitleHeader, then calls NewCheckPage for each
 * page and fills fields named by CheckRowField. Lists that need tables of their own hold a
 * CheckWorkDb, whose folder is emptied on prepare and removed by the destructor.
 */
#include "reports/checks/CheckListFrame.h"

#include "platform/db/DbError.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cmath>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/SettingsRecord.h"
#include "common/TextBytes.h"
#include "lots/LotKey.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbVariant.h"
#include "reports/output/PrintJob.h"
#include "reports/output/ReportFields.h"
#include "storage/DbMaintenance.h"

namespace doza {

namespace {

const QString kWorkDbName = QStringLiteral("Work.MDB");

// Fifteen digits keep long codes whole; the default of six would turn 1234567 into 1.23457e+06.
QString NumberText(const QVariant &value) {
    return QString::number(Nz_Num(value), 'g', 15);
}

// Every file of the folder goes; a file that cannot be deleted is left for CreateMdbAsk to ask about.
void EmptyFolder(const QString &folder) {
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        QFile::remove(dir.filePath(name));
}

} // namespace

// Rounds to four decimals, halves away from zero: 1.23456 becomes 1.2346. Values that went through
// here can be compared with == and <=. The value times 10000 must fit a 64-bit integer.
double CheckCurrency(double value) {
    return double(std::llround(value * 10000)) / 10000;
}

// The fixed four decimals guarantee a point, so only zeros after it are cut: 100 goes through
// "100.0000" to "100", and 98.5 through "98.5000" to "98.5".
QString CheckPlainNumber(double value) {
    return QString::number(CheckCurrency(value), 'f', 4).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

// Row 7 of "Number1_" is "Number1_07"; the form's objects must be named with two digits.
QString CheckRowField(const QString &base, int row) {
    return base + QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
}

void PutCheckCaseKey(ReportPage *page, const QString &field, const QString &caseKey) {
    // Measured in ANSI bytes and not in characters; a key above 14 gets its own font width.
    if (AnsiByteLen(caseKey) > 14)
        Out_SetProp(page, SheetRef(), kPrintPrinter, field, kPropZenFontWidth, 260);
    Out_SetText(page, SheetRef(), kPrintPrinter, field, caseKey);
}

// The callback runs while the row is still open, so it must copy out what it needs. On false it
// was not called, and the caller's values are unchanged.
bool ReadCheckTitleRow(const std::function<void(const Recordset &)> &read) {
    const QString path = AddBackslash(WorkFolderPath()) + QStringLiteral("SI_01.MDB");
    if (!FileExists(path))
        return false;
    Database db;
    if (!DB_Open(db, path))
        return false;
    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    rs.SetIndex(QStringLiteral("IDX1"));
    rs.Seek(QStringLiteral("="), 1);
    const bool found = !rs.NoMatch();
    if (found)
        read(rs);
    Dbc_Close(rs);
    DB_Close(db);
    return found;
}

void LoadCheckTitleHeader(CheckPageHeader &h) {
    ReadCheckTitleRow([&h](const Recordset &rs) {
        h.SikuNo = NumberText(rs.Value(QStringLiteral("市区町村コード№")));
        h.SikuName = Nz_Str(rs.Value(QStringLiteral("市区町村コード")));
        h.HyokainNo = NumberText(rs.Value(QStringLiteral("氏名№")));
        h.HyokainName = Nz_Str(rs.Value(QStringLiteral("氏名")));
    });
}

// Returns null and adds nothing when the form cannot be opened.
ReportPage *CheckPages::AddCheckPage(const QString &formFile) {
    std::unique_ptr<ReportPage> page = OpenReportForm(ReportFormPath(formFile));
    if (!page)
        return nullptr;
    m_pages.push_back(std::move(*page));
    ReportPage &added = m_pages.back();
    // The paper and orientation are the form's own; the output sets them from it.
    if (ReportObject *date = added.object(QStringLiteral("印刷日付")))
        date->text = QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    return &added;
}

void CheckPages::SetCheckHeaderFields(const CheckPageHeader &h) {
    ReportPage *page = current();
    if (!page)
        return;
    const std::pair<const char *, const QString *> fields[] = {
        {"KenNo", &h.KenNo},         {"KenName", &h.KenName},     {"BunkaNo", &h.BunkaNo},
        {"BunkaName", &h.BunkaName}, {"HyokainNo", &h.HyokainNo}, {"HyokainName", &h.HyokainName},
        {"SikuNo", &h.SikuNo},       {"SikuName", &h.SikuName}};
    // Header fields that the form does not have are passed over.
    for (const auto &[name, text] : fields)
        if (ReportObject *field = page->object(QString::fromLatin1(name)))
            field->text = *text;
}

ReportPage *CheckPages::NewCheckPage(const QString &formFile, const CheckPageHeader &h) {
    ReportPage *page = AddCheckPage(formFile);
    // The header goes to the current page, so it is written only after a page was really added.
    if (page)
        SetCheckHeaderFields(h);
    return page;
}

// Pointers to the dropped page must not be used afterwards.
void CheckPages::DropLastPage() {
    if (!m_pages.empty())
        m_pages.pop_back();
}

// A lot missing from the table gives 0. Under group evaluation with summary style 3 or 6 every lot
// found takes part; otherwise only one whose 親 is 1.
int OyaKo_Check(Database &si04, const LotKey &key) {
    Recordset rs = si04.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    int result = 0;
    if (SeekLot(rs, key)) {
        const SettingsRecord &s = gtSettings();
        if (s.GroupEvaluation == 1 && (s.SummaryStyleNo == 3 || s.SummaryStyleNo == 6))
            result = 1;
        else
            result = Nz_Num(rs.Value(QStringLiteral("親"))) == 1 ? 1 : 0;
    }
    Dbc_Close(rs);
    return result;
}

// User and process id keep running programs apart, but within one process the path is the same on
// each call. Two CheckWorkDb objects must therefore not be in use at once: preparing the second
// would clear the first one's folder.
QString CheckWorkFolder() {
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = qEnvironmentVariable("USERNAME");
    const QString folder =
        QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
            .filePath(QStringLiteral("Doza2027-check-%1-%2").arg(user).arg(QCoreApplication::applicationPid()));
    QDir().mkpath(folder);
    return folder;
}

CheckWorkDb::~CheckWorkDb() {
    // The database is closed first so that its file can be deleted; rmdir removes only an empty
    // folder.
    Dbc_Close(m_db);
    const QString folder = CheckWorkFolder();
    EmptyFolder(folder);
    QDir().rmdir(folder);
}

QString CheckWorkDb::path() const {
    return QDir(CheckWorkFolder()).filePath(kWorkDbName);
}

bool CheckWorkDb::prepare() {
    const QString folder = CheckWorkFolder();
    EmptyFolder(folder);
    if (!CreateMdbAsk(folder, kWorkDbName))
        return false;
    if (!FileExists(path()) || !DB_Open(m_db, path()))
        return false;
    // A scratch file made anew for every list: a crash loses nothing worth a disk sync per row.
    try {
        // A refusal costs only speed, so the database is used all the same.
        m_db.Execute(QStringLiteral("PRAGMA synchronous = OFF"));
    } catch (const DbError &) {
    }
    return true;
}

} // namespace doza
