/*
 * Copies comparison tables and factor-item sets from a chosen source folder into a target folder,
 * driven by the pages of a wizard. An option and a catalogue entry decide the two folders, the
 * page checks vet them, and the listings fill a grid of ticked records. A run first stages the
 * source, then loads ticked records one by one, renames them and saves them into the target.
 * Loader and saver take their folder, database path and table key from shared application state,
 * which therefore has to be switched between source and target around each record.
 */
#include "appraisal/tables/BulkImport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "appraisal/tables/AccessStaging.h"
#include "appraisal/tables/ComparisonTableStore.h"
#include "appraisal/tables/FactorItemSetStore.h"
#include "appraisal/tables/SiblingTableImport.h"
#include "common/AddressText.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/IniFiles.h"
#include "common/PickList.h"
#include "common/RecordHelpers.h"
#include "common/ReportingErrors.h"
#include "platform/db/DbError.h"
#include "platform/db/ForeignMdb.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "shell/AppContext.h"
#include "storage/CatalogueDbs.h"
#include "storage/ComparisonTableDbs.h"
#include "storage/TemplateTableRefresh.h"

namespace doza {

namespace {

const char *const kWizSection = "SI_WizHijunAll";

// The pointer to member lets Open read and Close write the three product folders in one loop, so a
// further folder needs just a row in the table below.
struct FolderSetting {
    const char *section;
    const char *key;
    const char *fallback;
    QString BulkImport::*member;
};
const FolderSetting kFolderSettings[] = {
    {"RoDezavaｼｽﾃﾑﾊﾟｽ", "ImRoDezavaTxtPath", "C:\\Vestrel\\Rodezava", &BulkImport::roDezavaPath},
    {"Vovovｼｽﾃﾑﾊﾟｽ", "ImVovovTxtPath", "C:\\Vestrel\\QvVovov_2024", &BulkImport::vovovPath},
    {"Pelmarｼｽﾃﾑﾊﾟｽ", "ImPelmarTxtPath", "C:\\PELMAR_V1", &BulkImport::pelmarPath},
};

// The database files of a folder that the wizard creates when it opens, with their creation routines.
struct KindFile {
    const char *name;
    void (*create)(const QString &);
};
// The position in this table is the kind index used by kinds[] and by the item-set paths, so the
// order must stay 0 for the tables and 1 to 4 for the sets.
const KindFile kKindFiles[kBulkKinds] = {
    {"SI_HJN.MDB", &CreateDb_SI_HJN},     {"SI_YOU_1.MDB", &CreateDb_SI_YOU_1}, {"SI_YOU_2.MDB", &CreateDb_SI_YOU_2},
    {"SI_YOU_3.MDB", &CreateDb_SI_YOU_3}, {"SI_YOU_4.MDB", &CreateDb_SI_YOU_4},
};

// Converts an Access file of the previous edition (its catalogue or one of the five databases, by file name)
// into this system's layout at `staged`.
bool stagePrevEditionAccess(const QString &from, const QString &staged) {
    // The file name alone selects the creation routine, compared in upper case so that si_hjn.mdb
    // is matched too.
    const QString name = QFileInfo(from).fileName().toUpper();
    std::function<void(const QString &)> create;
    if (name == QStringLiteral("SI_FILE.MDB"))
        create = [](const QString &path) {
            Database db;
            CreateDb_SI_FILE(QStringLiteral("si_file"), path, db);
        };
    for (const KindFile &k : kKindFiles)
        if (name == QString::fromLatin1(k.name))
            create = k.create;
    // A name that matches neither the catalogue nor a kind leaves `create` empty, and the result
    // is false before anything is converted.
    return create && StageAccessFile(from, staged, create, U("主テーブル"));
}

// A failure of a run step that carries the number the retry box shows.
struct RunStepError : std::exception {
    explicit RunStepError(long n) : number(n) {}
    long number;
    const char *what() const noexcept override { return "run step"; }
};
// The number of the type mismatch a missing use-district number gave.
constexpr long kTypeMismatch = 13;
// For this number guarded shows a sentence about the disk instead of the number; stageSource
// throws it when no temporary folder can be made.
constexpr long kDiskNotReady = 71;

QString fileInFolder(const QString &folder, const char *name) {
    // The name is joined first and then resolved, so the result is meant for looking up a file
    // that may be spelled differently on disk.
    return ResolvePath(AddBackslash(folder) + U(name));
}

// Pads to the four digits of a work folder's name: 12 gives 0012, while 12345 is left as it is
// because the width is a minimum.
QString number4(long n) {
    return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

// The folder text without its trailing separator, as the current folder is kept.
QString withoutSeparator(QString folder) {
    // The size test keeps a lone separator, so a root of "/" stays "/", while "/data/0012//" loses
    // both of its trailing separators.
    while (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))))
        folder.chop(1);
    return folder;
}

// Two existing folders are the same when they resolve to one place; otherwise their texts are compared.
bool sameFolder(const QString &a, const QString &b) {
    // canonicalFilePath follows links and gives an empty text for a path that does not exist,
    // which is why the comparison of texts remains for that case.
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca == cb;
    return AddBackslash(QDir::cleanPath(a)) == AddBackslash(QDir::cleanPath(b));
}

// Opens a database of another folder for reading only and hands it to `use`; false when the file is missing
// or the opener refused it.
template <class Use> bool withReadOnly(const QString &path, Use &&use) {
    if (!FileExists(path))
        return false;
    Database db;
    if (!DB_OpenReadOnly(db, path))
        return false;
    // The closer runs on leaving the scope, so the database is closed also when `use` throws and
    // the error travels on to the caller.
    struct Closer {
        Database &db;
        ~Closer() { DB_Close(db); }
    } closer{db};
    use(db);
    return true;
}

// A drop list, read whenever its input gets the focus: a file that cannot be read is told once while it keeps
// failing, and offers nothing.
QStringList readDropList(const QString &path, const std::function<void(Database &, QStringList &)> &read) {
    // Being static, the memory of what was told is shared by the drop lists and outlives a single
    // call, which keeps the message from returning at each focus.
    static ToldOnce told;
    QStringList out;
    // A read that breaks off may already have added values, so the partial list is dropped rather
    // than offered.
    if (!told.run([&] { withReadOnly(path, [&](Database &db) { read(db, out); }); }, path))
        out.clear();
    return out;
}

// Each row of 主テーブル in IDX1 order, for a list read by a command: a file that cannot be read is told, naming
// `shown`. False then.
bool readMainRows(const QString &path, const QString &shown, const std::function<void(Recordset &)> &row) {
    return reportingErrors(
        [&] {
            // The result of withReadOnly is not used: a missing file gives no rows and is not
            // treated as a failed read.
            withReadOnly(path, [&](Database &db) {
                Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
                rs.SetIndex(U("IDX1"));
                for (; !rs.IsEOF(); rs.MoveNext())
                    row(rs);
            });
        },
        shown);
}

// The distinct non-empty values of one field of 主テーブル.
QStringList distinctValues(const QString &path, const QString &field) {
    // A column name cannot be bound as a parameter, so it is joined into the statement. Callers
    // pass fixed column names, and text typed by the user must not be passed as `field`.
    return readDropList(path, [&](Database &db, QStringList &out) {
        Recordset rs =
            db.OpenRecordset(U("SELECT ") + field + U(" FROM 主テーブル GROUP BY ") + field + U(" ORDER BY ") + field,
                             RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const QString v = Nz_Str(rs.Value(0));
            if (!v.isEmpty())
                out << v;
        }
    });
}

// Keeps placeholders and values in step. A table name X followed by a use district Y gives "比準表名 =
// ? AND 用途区域 = ?" with the values X, Y in that order.
void addCondition(BulkFilter &filter, const QString &field, const QString &value) {
    if (!filter.where.isEmpty())
        filter.where += U(" AND ");
    filter.where += field + U(" = ?");
    filter.params << value;
}

// Puts gszWorkPath back and ends the batch mode whatever way a copy leaves.
struct WorkPathGuard {
    // The path is taken when the guard is constructed, so the guard has to stand before the first
    // switch of gszWorkPath.
    QString saved = workFile().gszWorkPath;
    ~WorkPathGuard() { workFile().gszWorkPath = saved; }
};

} // namespace

BulkImport::BulkImport() {
    // The columns are the tick, use district, table or set name, condition, item, use district
    // number and condition number. Item sets leave columns 4, 5 and 7 blank.
    list.SetMaxCols(7);
    list.SetMaxRows(0);
    // Column 1 holds a use district as the job spells it, column 2 the one chosen to replace it;
    // MapUseDistrict reads the pair.
    districtGrid.SetMaxCols(2);
    districtGrid.SetMaxRows(0);
}

BulkImport::~BulkImport() = default;

QString BulkImport::KindCaption(int kind) {
    static const char *const captions[kBulkKinds] = {"比準表", "地域格差", "個性率", "比準項目(旧）", "比準項目"};
    return kind >= 0 && kind < kBulkKinds ? U(captions[kind]) : QString();
}

QString BulkImport::OptionCaption(int opt) {
    switch (opt) {
    case kBulkFromKihon:
        return U("基本マスタから読込");
    case kBulkToKihon:
        return U("データを基本マスタへ転送");
    case kBulkOtherFile:
        return U("別のファイルから読込");
    case kBulkKouji:
        return U("地価公示（RoDezavaKO）から読込");
    case kBulkCousa:
        return U("地価調査（RoDezavaCO）から読込");
    case kBulkPrevEdition:
        return U("旧固定資産（QvVovov_2024）から読込");
    default:
        return {};
    }
}

// ---------------------------------------------------------------- opening and closing

void BulkImport::Open(int wizMode) {
    // A value outside the kinds becomes -1, which equals no kind index.
    mode = wizMode >= 0 && wizMode < kBulkKinds ? wizMode : -1;
    sourceFolder.clear();
    targetFolder.clear();
    listed = false;
    workFile().gvBatchMode = 1;
    for (const FolderSetting &s : kFolderSettings) {
        const QString v = ReadIni(U(s.section), U(s.key));
        this->*s.member = v.isEmpty() ? U(s.fallback) : v;
    }
    // For a single kind its own flag is set and the other flags are cleared, so the run passes
    // over the other copies.
    if (IsSingleKind())
        for (int i = 0; i < kBulkKinds; ++i)
            kinds[i] = i == mode;
    // The two options that pair the current folder with the basic master make no sense when both
    // are one folder, and OptionOffered refuses them then; the wizard therefore starts on the
    // other-file option.
    ChooseOption(CurrentIsKihon() ? kBulkOtherFile : kBulkFromKihon);
    readUseDistrictMaster();
    createMissingDatabases();
}

void BulkImport::Close() {
    workFile().gvBatchMode = 0;
    // These answers go into the ini file of the current work folder, so they are kept per work
    // folder.
    const QString ini = currentIni();
    WriteIni(U(kWizSection), U("SSOption1"), ini, QString::number(option));
    for (int i = 0; i < kBulkKinds; ++i)
        WriteIni(U(kWizSection), U("Check1(%1)").arg(i), ini, kinds[i] ? U("1") : U("0"));
    WriteIni(U(kWizSection), U("比準表名"), ini, tableName);
    WriteIni(U(kWizSection), U("用途区分"), ini, useDistrict);
    for (const FolderSetting &s : kFolderSettings)
        WriteIni(U(s.section), U(s.key), QString(), this->*s.member);
    m_stage.reset();
}

QString BulkImport::currentIni() const {
    return fileInFolder(workFile().gszWorkPath, "Vovov.ini");
}

// Either path being empty counts as not the master, which keeps sameFolder from comparing with an
// unset path.
bool BulkImport::CurrentIsKihon() const {
    const QString kihon = appContext().gszKihonPath;
    return !kihon.isEmpty() && !workFile().gszWorkPath.isEmpty() && sameFolder(workFile().gszWorkPath, kihon);
}

bool BulkImport::OptionOffered(int opt) const {
    switch (opt) {
    case kBulkFromKihon:
    case kBulkToKihon:
        return !CurrentIsKihon();
    case kBulkOtherFile:
        return true;
    case kBulkPrevEdition:
        // The folder is looked for at each call, so the offer follows a changed product path
        // without reopening the wizard.
        return FolderExists(AddBackslash(vovovPath) + U("DATA"));
    case kBulkKouji:
    case kBulkCousa:
        // The older appraisal product's folder is refused.
        return !roDezavaPath.toUpper().contains(U("PELMAR")) &&
               FolderExists(AddBackslash(roDezavaPath) + (opt == kBulkKouji ? U("KOUJI") : U("COUSA")));
    default:
        return false;
    }
}

bool BulkImport::IsPrevEditionFolder(const QString &folder) {
    const QString upper = folder.toUpper();
    // The names are searched in the whole upper-cased path, so a parent folder with such a name
    // counts as well.
    return upper.contains(U("ZIRUVID")) || upper.contains(U("QVVOVOV"));
}

void BulkImport::readUseDistrictMaster() {
    useDistrictChoices.clear();
    useDistrictNumbers.clear();
    const QString path = LotMasterPath(2);
    const bool read = readMainRows(path, path, [&](Recordset &rs) {
        const QString item = Nz_Str(rs.Value(U("項目")));
        // Blank items are left out, but the others are stored untrimmed. A lookup in
        // useDistrictNumbers therefore has to use the exact text, blanks included.
        if (Trim(item).isEmpty())
            return;
        useDistrictChoices << item;
        useDistrictNumbers.emplace(item, Nz_Num(rs.Value(U("行番号"))));
    });
    // A master cut short is discarded whole. With no numbers left, useDistrictNumber throws for
    // whatever text it is given, and a table copy stops there.
    if (!read) {
        useDistrictChoices.clear();
        useDistrictNumbers.clear();
    }
}

void BulkImport::createMissingDatabases() {
    for (const KindFile &f : kKindFiles) {
        const QString path = fileInFolder(workFile().gszWorkPath, f.name);
        // An existing database is left untouched, so opening the wizard again on the same folder
        // does not reset its contents.
        if (FileExists(path))
            continue;
        try {
            // The lookup above uses the resolved path, while creation takes the file name as this
            // table spells it. A failure is told and the loop goes on to the next file.
            f.create(AddBackslash(workFile().gszWorkPath) + U(f.name));
        } catch (const DbError &e) {
            ShowErrorBox(e, path);
        }
    }
}

// ---------------------------------------------------------------- STEP 1

void BulkImport::ChooseOption(int opt) {
    // Names, districts and listings belong to the source chosen before, so they are cleared before
    // the new option's files are read.
    option = opt;
    listed = false;
    list.SetMaxRows(0);
    districtGrid.SetMaxRows(0);
    tableName.clear();
    useDistrict.clear();
    newName.clear();
    // The list first, so that the folders follow the entry it shows.
    FillSourceFileList();
    SetFolders();
}

void BulkImport::ChooseFile(int index) {
    if (index < 0 || index >= static_cast<int>(files.size()))
        return;
    fileIndex = index;
    // Entry 0 is the prompt line and leaves the folders and the listing as they stand. The page
    // checks refuse it by fileIndex for the options that need a chosen file.
    if (index != 0) {
        list.SetMaxRows(0);
        listed = false;
        SetFolders();
    }
    tableName.clear();
    useDistrict.clear();
    newName.clear();
}

// Derives both folders from the option and the chosen entry. With the other-file option and entry
// number 12, the source is the data folder plus 0012 and the target is the current work folder.
// Transfer to the master reverses the usual direction: the work folder becomes the source.
void BulkImport::SetFolders() {
    sourceFolder.clear();
    targetFolder.clear();
    const QString work = workFile().gszWorkPath;
    const bool hasEntry = fileIndex >= 0 && fileIndex < static_cast<int>(files.size());
    const QString no = hasEntry ? number4(files[fileIndex].number) : QString();
    switch (option) {
    case kBulkFromKihon:
        sourceFolder = appContext().gszKihonPath;
        targetFolder = work;
        break;
    case kBulkToKihon:
        sourceFolder = work;
        targetFolder = appContext().gszKihonPath;
        break;
    case kBulkOtherFile:
        if (hasEntry)
            sourceFolder = AddBackslash(folders().gszDataPath) + no;
        targetFolder = work;
        break;
    case kBulkKouji:
    case kBulkCousa:
        if (hasEntry)
            sourceFolder = AddBackslash(roDezavaPath) + (option == kBulkKouji ? U("KOUJI/") : U("COUSA/")) + no;
        targetFolder = work;
        break;
    case kBulkPrevEdition:
        if (hasEntry)
            sourceFolder = AddBackslash(vovovPath) + U("DATA/") + no;
        targetFolder = work;
        break;
    default:
        break;
    }
    sourceFolder = AddBackslash(sourceFolder);
    targetFolder = AddBackslash(targetFolder);
    fullPath = sourceFolder;
}

// The two options of the basic master have no catalogue and give an empty path, so their file list
// holds nothing but the prompt line.
QString BulkImport::CatalogPath() const {
    switch (option) {
    case kBulkOtherFile:
        return fileInFolder(folders().gszDataPath, "SI_FILE.MDB");
    case kBulkKouji:
        return ResolvePath(AddBackslash(roDezavaPath) + U("KOUJI/KO_FILE.MDB"));
    case kBulkCousa:
        return ResolvePath(AddBackslash(roDezavaPath) + U("COUSA/CO_FILE.MDB"));
    case kBulkPrevEdition:
        return ResolvePath(AddBackslash(vovovPath) + U("DATA/SI_FILE.MDB"));
    default:
        return {};
    }
}

void BulkImport::FillSourceFileList() {
    files.clear();
    files.push_back({U("（ファイルを選択してください）"), 0});
    fileIndex = 0;
    QString path = CatalogPath();
    if (path.isEmpty() || !FileExists(path))
        return;
    // The temporary folder lives until this function returns, long enough to read the converted
    // catalogue; the entries keep their texts and numbers, not its path.
    QTemporaryDir converted;
    if (option == kBulkPrevEdition && IsAccessFile(path)) {
        const QString staged = converted.filePath(U("SI_FILE.MDB"));
        if (!converted.isValid() || !stagePrevEditionAccess(path, staged))
            return;
        path = staged;
    }
    if (IsJobOption()) {
        reportingErrors(
            [&] {
                for (BulkFileEntry &e : ReadJobCatalogue(path))
                    files.push_back(std::move(e));
            },
            path);
        return;
    }
    // The path to read may be the converted copy, while the message names the catalogue the user
    // knows.
    const bool read = readMainRows(path, CatalogPath(), [&](Recordset &rs) {
        const long no = static_cast<long>(Nz_Num(rs.Value(U("行番号"))));
        // Number 0 is that of the prompt line, and a work folder is named by a positive number, so
        // other rows are passed over.
        if (no <= 0)
            return;
        const QString text =
            CatalogueEntryText(no, Nz_Str(rs.Value(U("タイトル"))), Nz_Str(rs.Value(U("和暦"))), rs.Value(U("年")));
        if (!text.isEmpty())
            files.push_back({text, no});
    });
    // A catalogue cut short offers no work file of it.
    if (!read)
        files.resize(1);
}

// ---------------------------------------------------------------- drop lists and listings

QString BulkImport::SourceTablesPath() const {
    if (IsJobOption()) {
        const QString stage = jobStage();
        return stage.isEmpty() ? QString() : stage + U("SI_HJN.MDB");
    }
    // During a run m_runSource is set and takes precedence, so the same listing and copy code
    // reads the staged databases; outside a run it is empty and the chosen folder is used.
    const QString folder = m_runSource.isEmpty() ? sourceFolder : m_runSource;
    if (folder.isEmpty())
        return {};
    return prevEditionFile(fileInFolder(folder, "SI_HJN.MDB"));
}

QString BulkImport::prevEditionFile(const QString &path) const {
    // Once a run has set m_runSource, the staged databases are already converted, and converting
    // them again is skipped.
    if (option != kBulkPrevEdition || !m_runSource.isEmpty() || !IsAccessFile(path))
        return path;
    // One temporary folder serves the databases asked for between runs; they keep their file names
    // and so lie side by side in it.
    if (!m_prevStage || !m_prevStage->isValid())
        m_prevStage = std::make_unique<QTemporaryDir>();
    // Made again whenever it is asked for, so that the listings follow the file.
    const QString staged = m_prevStage->filePath(QFileInfo(path).fileName());
    // When the conversion fails the original path is handed back, so the caller goes on with the
    // Access file itself.
    return stagePrevEditionAccess(path, staged) ? staged : path;
}

QString BulkImport::SourceItemSetsPath(int kind) const {
    if (IsJobOption()) {
        const QString stage = jobStage();
        // A converted job names its item-set files HI_YOU_1 to HI_YOU_4, whereas a work folder
        // names them SI_YOU_1 to SI_YOU_4.
        return stage.isEmpty() ? QString() : stage + U("HI_YOU_%1.MDB").arg(kind);
    }
    const QString folder = m_runSource.isEmpty() ? sourceFolder : m_runSource;
    if (folder.isEmpty())
        return {};
    return prevEditionFile(ResolvePath(AddBackslash(folder) + U("SI_YOU_%1.MDB").arg(kind)));
}

QStringList BulkImport::TableNameChoices() const {
    // The name column differs by source: a job's item sets carry 比準表名, those of a work folder 書式名.
    // Kind 0 and a run over several kinds offer the table names.
    if (mode >= 1 && mode <= 4)
        return distinctValues(SourceItemSetsPath(mode), IsJobOption() ? U("比準表名") : U("書式名"));
    return distinctValues(SourceTablesPath(), U("比準表名"));
}

QStringList BulkImport::NewNameChoices() const {
    return distinctValues(fileInFolder(workFile().gszWorkPath, "SI_HJN.MDB"), U("比準表名"));
}

QStringList BulkImport::KuikiChoices() {
    // Asking for the choices empties the replacement grid, so replacements entered before are gone
    // afterwards.
    districtGrid.SetMaxRows(0);
    return readDropList(SourceTablesPath(), [&](Database &db, QStringList &out) {
        QString sql = U("SELECT 用途区域, 用途区域番号 FROM 主テーブル");
        QVariantList params;
        if (!Trim(tableName).isEmpty()) {
            sql += U(" WHERE 比準表名 = ?");
            params << tableName;
        }
        // Grouping covers text and number together, so a district stored with two different
        // numbers appears twice; ordering by the number keeps the master's sequence.
        sql += U(" GROUP BY 用途区域, 用途区域番号 ORDER BY 用途区域番号");
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, params);
        for (; !rs.IsEOF(); rs.MoveNext())
            out << Nz_Str(rs.Value(0));
    });
}

BulkFilter BulkImport::BuildFilter(int kind) const {
    BulkFilter f;
    const bool job = option == kBulkKouji || option == kBulkCousa;
    // An empty name or district adds no condition, and both empty give an unfiltered list. For
    // kind 2 of a work folder the name is compared with 書式名, for kind 0 or a job with 比準表名.
    if (!tableName.isEmpty())
        addCondition(f, kind == 0 || job ? U("比準表名") : U("書式名"), tableName);
    if (!useDistrict.isEmpty())
        addCondition(f, U("用途区域"), useDistrict);
    return f;
}

bool BulkImport::ListSourceTables(const BulkFilter &filter) {
    listed = true;
    list.SetMaxRows(0);
    const QString path = SourceTablesPath();
    // For a job `path` leads to the converted copy, so the job's own path is kept for display and
    // for the message.
    fullPath = IsJobOption() ? JobTablesPath() : path;
    if (!FileExists(path)) {
        MsgBox(U("比準表ファイルが存在しません。\r\n") + (IsJobOption() ? JobTablesPath() : path), vbExclamation);
        return false;
    }
    withReadOnly(path, [&](Database &db) {
        QString sql = U("SELECT 用途区域, 比準表名, 条件, 項目名, 用途区域番号, 条件番号 FROM 主テーブル");
        if (!filter.where.isEmpty())
            sql += U(" WHERE ") + filter.where;
        sql += U(" ORDER BY 比準表名, 用途区域番号, 条件番号, 項目名");
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, filter.params);
        int row = 0;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            // A job's record whose district has no replacement is left out, since
            // useDistrictNumber would stop the run on the empty text. The row number rises after
            // this test, so the grid has no gaps.
            if (IsJobOption() && MapUseDistrict(Nz_Str(rs.Value(0))).isEmpty())
                continue;
            list.SetMaxRows(++row);
            list.SetText(1, row, U("1"));
            // Query columns 0 to 3 go to grid columns 2 to 5, behind the tick; copyTables builds
            // its key from these same columns, so the two must change together.
            for (int c = 0; c < 4; ++c)
                list.SetText(c + 2, row, Nz_Str(rs.Value(c)));
            list.SetText(6, row, CStr(Nz_Num(rs.Value(4))));
            list.SetText(7, row, CStr(Nz_Num(rs.Value(5))));
        }
    });
    return true;
}

bool BulkImport::ListSourceItemSets(int kind, const BulkFilter &filter) {
    listed = true;
    list.SetMaxRows(0);
    const QString path = SourceItemSetsPath(kind);
    fullPath = IsJobOption() ? sourceFolder + U("HI_YOU_%1.MDB").arg(kind) : path;
    if (!FileExists(path)) {
        MsgBox(U("要因項目ファイルが存在しません。\r\n") +
                   (IsJobOption() ? sourceFolder + U("HI_YOU_%1.MDB").arg(kind) : path),
               vbExclamation);
        return false;
    }
    const bool job = option == kBulkKouji || option == kBulkCousa;
    // The name is used both as selected column and as sort column, and it must agree with the one
    // BuildFilter puts into the condition.
    const QString name = job ? U("比準表名") : U("書式名");
    withReadOnly(path, [&](Database &db) {
        QString sql = U("SELECT 用途区域, ") + name + U(", 用途区域番号 FROM 主テーブル");
        if (!filter.where.isEmpty())
            sql += U(" WHERE ") + filter.where;
        sql += U(" ORDER BY ") + name + U(", 用途区域番号");
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, filter.params);
        int row = 0;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            list.SetMaxRows(++row);
            list.SetText(1, row, U("1"));
            list.SetText(2, row, Nz_Str(rs.Value(0)));
            // The set name goes into column 3, where tables have their name, so copyItemSets finds
            // district and name in columns 2 and 3.
            list.SetText(3, row, Nz_Str(rs.Value(1)));
            list.SetText(6, row, CStr(Nz_Num(rs.Value(2))));
        }
    });
    return true;
}

void BulkImport::ListAll() {
    SetFolders();
    // Only a single-kind wizard shows a list to tick; with several kinds the run makes its own
    // listings.
    if (sourceFolder.isEmpty() || !IsSingleKind())
        return;
    // This listing runs outside guarded, so a database error is told here and does not reach the
    // screen as an exception.
    try {
        if (mode == 0)
            ListSourceTables({});
        else
            ListSourceItemSets(mode, {});
    } catch (const DbError &e) {
        ShowErrorBox(e, sourceFolder);
    }
}

void BulkImport::TickAll(bool on) {
    for (int r = 1; r <= list.MaxRows(); ++r)
        list.SetText(1, r, on ? U("1") : U("0"));
}

bool BulkImport::RowTicked(int row) const {
    const QString v = list.GetText(1, row);
    // The grid may hold a tick as 1, as -1, the numeric value of True in Visual Basic, or as the
    // word true in either case.
    return v == U("1") || v == U("-1") || v.compare(U("true"), Qt::CaseInsensitive) == 0;
}

// ---------------------------------------------------------------- checks

QString BulkImport::CheckPage(int page) const {
    // An empty answer lets the page pass; a text is the message to show. Sources with a catalogue
    // of their own have stricter checks than the work folder and master options.
    if (option == kBulkKouji || option == kBulkCousa || option == kBulkPrevEdition)
        return checkStepFile(page);
    return checkStep(page);
}

QString BulkImport::checkFolders() const {
    if (sourceFolder.isEmpty() || !FolderExists(sourceFolder))
        return U("コピー元フォルダが存在しません。");
    if (targetFolder.isEmpty() || !FolderExists(targetFolder))
        return U("コピー先フォルダが存在しません。");
    // Existence is tested first so that sameFolder can compare resolved places, which also finds
    // one folder reached by two spellings.
    if (sameFolder(sourceFolder, targetFolder))
        return U("コピー先とコピー元が同じです。");
    return {};
}

QString BulkImport::checkStep(int page) const {
    switch (page) {
    case 0:
        if (option < 0)
            return U("処理が選択されていません。");
        if (option == kBulkOtherFile && fileIndex <= 0)
            return U("読み込み元のファイル選択行が指定されていません。");
        return checkFolders();
    case 1:
        for (bool k : kinds)
            if (k)
                return {};
        return U("対象データが選択されていません。");
    case 2:
        if (Trim(tableName).isEmpty())
            return U("比準表名を選択してください。");
        // Ticks are tested just for a single kind, because with several kinds the list is filled
        // and ticked later, during the run.
        if (IsSingleKind()) {
            for (int r = 1; r <= list.MaxRows(); ++r)
                if (RowTicked(r))
                    return {};
            return U("データが選択されていません。");
        }
        return {};
    default:
        return {};
    }
}

QString BulkImport::checkStepFile(int page) const {
    // File and folders are tested again on whichever page is asked about, so a folder removed in
    // the meantime is noticed before the next step.
    if (fileIndex <= 0)
        return U("読み込み元のファイル選択行が指定されていません。");
    const QString folders = checkFolders();
    if (!folders.isEmpty())
        return folders;
    if (page == 2 && Trim(tableName).isEmpty())
        return U("比準表名を選択してください。");
    // One filled replacement is enough; districts left blank are simply not copied.
    if (page == 3 && IsJobOption()) {
        for (int r = 1; r <= districtGrid.MaxRows(); ++r)
            if (!Trim(districtGrid.GetText(2, r)).isEmpty())
                return {};
        return U("少なくとも1つは「変更する固定の用途区分」を選択してください。");
    }
    return {};
}

// ---------------------------------------------------------------- the run

QString BulkImport::MapUseDistrict(const QString &text) const {
    if (!IsJobOption())
        return text;
    // With rows A to B and C to blank, A gives B, while C and an unlisted D both give an empty
    // text, the sign that the record is to be left out.
    for (int r = 1; r <= districtGrid.MaxRows(); ++r)
        if (districtGrid.GetText(1, r) == text) {
            // Blanks typed into the cell leave the use district unassigned, as the page check counts it.
            const QString fixed = districtGrid.GetText(2, r);
            return Trim(fixed).isEmpty() ? QString() : fixed;
        }
    return {};
}

// A blank new name keeps the record's own. With a new name filled in, records of several source
// names end up under that one name in the target.
QString BulkImport::NewTableName(const QString &own) const {
    const QString name = Trim(newName);
    return name.isEmpty() ? own : name;
}

double BulkImport::useDistrictNumber(const QString &text) const {
    const auto it = useDistrictNumbers.find(text);
    // The text must match an item of the use district master exactly; guarded turns the exception
    // into its retry box with number 13.
    if (it == useDistrictNumbers.end())
        throw RunStepError(kTypeMismatch);
    return it->second;
}

void BulkImport::status(const QString &text) {
    if (onStatus)
        onStatus(text);
}

void BulkImport::progress(int value, int maximum) {
    if (onProgress)
        onProgress(value, maximum);
}

bool BulkImport::checkCancel() {
    // Pending events are handled first, because the click on the cancel button arrives through
    // them and sets the flag tested below.
    if (onProcessEvents)
        onProcessEvents();
    if (!cancel)
        return true;
    // True means go on. After a yes the flag stays set, and RunImport reads it to skip later steps
    // and to answer Cancelled; after a no it is cleared so that the copy continues.
    if (MsgBox(U("処理を中止します。よろしいですか？"), vbYesNo | vbQuestion) == vbYes)
        return false;
    cancel = false;
    return true;
}

// Repeats the whole step until it succeeds or the user declines. A step that failed at its fifth
// record starts again at the first, so what is passed in must bear being run more than once.
bool BulkImport::guarded(const std::function<void()> &step) {
    for (;;) {
        long number = 0;
        try {
            step();
            return true;
        } catch (const RunStepError &e) {
            // The specific handlers have to stand before std::exception, which would catch a
            // RunStepError as well and lose its number.
            number = e.number;
        } catch (const DbError &e) {
            number = e.number;
        } catch (const std::exception &) {
            number = 5;
        }
        Beep();
        const QString what = number == kDiskNotReady
                                 ? U("ディスクがセットされていません！")
                                 : U("エラー番号") + U(" ") + QString::number(number) + U("が発生しました。");
        if (MsgBox(what + U(" 継続しますか？"), vbOKCancel | vbQuestion, U("読込エラー")) == vbOK)
            continue;
        MsgBox(U(" 処理は中断しました。"), vbInformation);
        return false;
    }
}

void BulkImport::stageSource() {
    m_stage.reset();
    // Set even for sources that need no copy: a non-empty value tells the path methods that a run
    // is in progress.
    m_runSource = sourceFolder;
    if (IsJobOption()) {
        // The job's databases are converted again, as they stand now.
        m_jobStage.reset();
        m_jobStagedFor.clear();
        m_runSource = jobStage();
        return;
    }
    if (option != kBulkPrevEdition)
        return;
    // The previous edition's work folder is only read: its databases are brought up to date in a copy.
    m_stage = std::make_unique<QTemporaryDir>();
    // Each attempt starts with a new empty folder. QFile::copy refuses to overwrite, so a retry
    // into a half-filled one would fail on the files already there.
    if (!m_stage->isValid())
        throw RunStepError(kDiskNotReady);
    const char *const names[] = {"SI_HJN.MDB",   "SI_YOU_1.MDB", "SI_YOU_2.MDB", "SI_YOU_3.MDB",
                                 "SI_YOU_4.MDB", "QvSystem.ini", "Vovov.ini"};
    for (const char *name : names) {
        const QString from = fileInFolder(sourceFolder, name);
        // A database may be missing in the source; it is skipped here, and the listing of its kind
        // reports it if that kind was chosen.
        if (!FileExists(from))
            continue;
        const QString to = m_stage->filePath(U(name));
        // The earlier edition kept its databases as Access files; they are converted rather than copied.
        if (IsAccessFile(from)) {
            if (!stagePrevEditionAccess(from, to))
                throw DbError::make(dberr::Unrecognised, from);
            continue;
        }
        if (!QFile::copy(from, to))
            throw DbError::make(dberr::CannotOpen, from);
        // A file that is neither stops the run here, before the target is touched.
        if (U(name).endsWith(U(".MDB")))
            Database::OpenDatabase(to, false, true).Close();
    }
    // Switched to the copy after the loop, once the files found have been converted or copied and
    // the databases opened.
    m_runSource = AddBackslash(m_stage->path());
}

// Stages the source, copies the tables, then the item sets. Abandoned means the user gave up at a
// retry box, Cancelled that a cancel was confirmed. Records saved before either end are not taken
// back here.
BulkImport::RunEnd BulkImport::RunImport() {
    status(QString());
    progress(0, 0);
    // A run starts with a fresh answer of the overwrite question.
    appContext().giMsg1Answer = 0;
    appContext().gszMsg1Text.clear();
    // Runs on each way out, so that the listings between runs read the chosen folder again and the
    // temporary copy is removed.
    struct StageEnd {
        BulkImport &run;
        ~StageEnd() {
            run.m_runSource.clear();
            run.m_stage.reset();
        }
    } stageEnd{*this};
    if (!guarded([&] { stageSource(); }))
        return RunEnd::Abandoned;

    if (kinds[0]) {
        // A single kind keeps the list in which the user set the ticks; listing again would tick
        // everything. With several kinds the shared grid is refilled for each one just before its
        // copy.
        if (!IsSingleKind() && !guarded([&] { ListSourceTables(BuildFilter(0)); }))
            return RunEnd::Abandoned;
        if (!guarded([&] { copyTables(); }))
            return RunEnd::Abandoned;
    }
    // A job's item sets are built from the templates instead of being copied, so the flags of
    // kinds 1 to 4 are not consulted in this branch.
    if (!cancel && IsJobOption()) {
        for (const char *file : {"SI_YOU_1.MDB", "SI_YOU_2.MDB", "SI_YOU_3.MDB", "SI_YOU_4.MDB"})
            BuildItemSetsFromTemplates(U(file));
    } else if (!cancel) {
        const QString src = m_runSource;
        const QString dst = targetFolder;
        // Source and target are both brought up to date before a set is copied. For the previous
        // edition the source here is the staged copy; for the other options it is the chosen
        // folder itself.
        const std::function<void()> refreshes[] = {
            [&] { RefreshYou3FromKihon(src); },
            [&] { RefreshYou3FromKihon(dst); },
            [&] { RefreshYou34FromKihon(src); },
            [&] { RefreshYou34FromKihon(dst); },
        };
        // One guarded call per refresh means a retry repeats just the refresh that failed.
        for (const auto &refresh : refreshes)
            if (!guarded(refresh))
                return RunEnd::Abandoned;
        for (int n = 1; n <= 4; ++n) {
            if (!kinds[n])
                continue;
            if (!IsSingleKind() && !guarded([&] { ListSourceItemSets(n, BuildFilter(n)); }))
                return RunEnd::Abandoned;
            if (!guarded([&] { copySetsOfKind(n); }))
                return RunEnd::Abandoned;
        }
    }
    status(QString());
    return cancel ? RunEnd::Cancelled : RunEnd::Completed;
}

// Takes the ticked rows of the grid as they stand, so the table listing must be the last one made.
// For each row the shared key and paths point at the source for the load and at the target for the
// save.
void BulkImport::copyTables() {
    const int n = list.MaxRows();
    WorkPathGuard restore;
    if (n > 0) {
        progress(0, n);
        HijunTable table; // the editor's working record, loaded without a window
        // The end of a copy step clears the batch mode, so the next step has to set it again.
        workFile().gvBatchMode = 1;
        for (int i = 1; i <= n; ++i) {
            if (!checkCancel())
                break;
            progress(i, n);
            if (!RowTicked(i))
                continue;
            // A reference to the shared key, not a copy: the loader and the saver are given just
            // the table, so the changes below reach them through this object.
            HijunTableKey &key = pickList().hjnKey;
            key = HijunTableKey{list.GetText(2, i), list.GetText(3, i), list.GetText(4, i), list.GetText(5, i)};
            status(U("比準表 ") + key.gszHjnYoutoKuiki + U("-") + key.gszHjnHijunName + U("-") + key.gszHjnJoken +
                   U("-") + key.gszHjnKomokuName + U(" をコピー中..."));
            workFile().gszWorkPath = withoutSeparator(m_runSource);
            pickList().gszMdbPath = SourceTablesPath();
            LoadDb_HJN(table);
            // District, name and item are changed after the load, which needs the source's key to
            // find the record, and before the save, which stores under the new one.
            key.gszHjnYoutoKuiki = MapUseDistrict(key.gszHjnYoutoKuiki);
            key.gszHjnHijunName = NewTableName(key.gszHjnHijunName);
            key.gszHjnKomokuName = KenpeiNormalize(key.gszHjnKomokuName);
            // The number comes from the use district master for the replaced text, not from grid
            // column 6, which holds the source's own number.
            key.gdHjnYoutoKuikiNo = useDistrictNumber(key.gszHjnYoutoKuiki);
            workFile().gszWorkPath = withoutSeparator(targetFolder);
            pickList().gszMdbPath = AddBackslash(targetFolder) + U("SI_HJN.MDB");
            // The resolved spelling is taken when the database exists; otherwise the plain joined
            // path stays.
            if (FileExists(ResolvePath(pickList().gszMdbPath)))
                pickList().gszMdbPath = ResolvePath(pickList().gszMdbPath);
            SaveDb_HJN(table);
        }
    }
    workFile().gvBatchMode = 0;
    // Reached after a confirmed cancel too, so the tables copied up to that point get the same
    // treatment as those of a full run.
    FixCoverageWordInFolder(targetFolder, 0);
}

// Both folders are treated before the sets are read, and again on a retry, since the guarded step
// covers the whole method.
void BulkImport::copySetsOfKind(int kind) {
    FixCoverageWordInFolder(m_runSource, 0);
    FixCoverageWordInFolder(targetFolder, 0);
    copyItemSets(kind);
}

void BulkImport::copyItemSets(int kind) {
    const int n = list.MaxRows();
    WorkPathGuard restore;
    if (n > 0) {
        progress(0, n);
        // One working record is reused for the rows of the grid; its name and district are set
        // anew before each load.
        YouinItemSet set(kind); // the editor's working record of the kind, loaded without a window
        const QString fileName = U(set.Kind().fileName);
        workFile().gvBatchMode = 1;
        for (int i = 1; i <= n; ++i) {
            if (!checkCancel())
                break;
            progress(i, n);
            if (!RowTicked(i))
                continue;
            // The district is taken over without replacement: job sources, the ones with a
            // replacement grid, do not come this way.
            set.youtoKuiki = list.GetText(2, i);
            set.shoshikiName = list.GetText(3, i);
            status(U("要因項目 ") + KindCaption(kind) + U(" ") + set.youtoKuiki + U("-") + set.shoshikiName +
                   U(" をコピー中..."));
            workFile().gszWorkPath = withoutSeparator(m_runSource);
            set.mdbPath = SourceItemSetsPath(kind);
            LoadDb_YOU(set);
            // The new name is applied after the load, which has to find the set under its source
            // name.
            set.shoshikiName = NewTableName(set.shoshikiName);
            workFile().gszWorkPath = withoutSeparator(targetFolder);
            const QString target = AddBackslash(targetFolder) + fileName;
            // As with the tables, an existing target is addressed by its resolved spelling and a
            // missing one by the joined path.
            set.mdbPath = FileExists(ResolvePath(target)) ? ResolvePath(target) : target;
            SaveDb_YOU(set);
        }
    }
    workFile().gvBatchMode = 0;
}

} // namespace doza
