#include "settings/DefaultInfo.h"

#include "common/SettingsRecord.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "platform/db/Database.h"
#include "platform/fs/FsPath.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasterEditor.h"
#include "storage/MasterDbs.h"
#include "storage/SentenceDbs.h"

namespace doza {

namespace {

DefaultInfoContext g_info;

const QString kSettingTable = QStringLiteral("設定事項");
const QString kMasterTable = QStringLiteral("マスタ");

// A file of the case master folder; empty while that folder is not configured or does not exist, so that
// nothing is read from or made in another folder.
QString caseMasterFile(const QString &name) {
    const QString folder = folders().gszCaseMasterPath;
    if (folder.isEmpty() || !FolderExists(folder))
        return QString();
    return ResolvePath(AddBackslash(folder) + name);
}

QString prefText(double prefCode) {
    return VbFormat(prefCode, QStringLiteral("00"));
}

// Opens a file of the case master folder and runs body on it. A file that cannot be made or opened ends
// the step: the opener has reported it, other failures get the standard error box. False then.
template <class Body> bool withFile(const QString &path, Body body) {
    if (path.isEmpty())
        return false;
    Database db;
    try {
        if (!DB_Open(db, path))
            return false;
        body(db);
    } catch (const DbError &e) {
        DB_Close(db);
        ShowErrorBox(e, path);
        return false;
    }
    DB_Close(db);
    return true;
}

bool ensureSettingFile(const QString &path, int kind) {
    if (path.isEmpty())
        return false;
    if (FileExists(path))
        return true;
    try {
        Database db;
        Create_SettingDB(kind, path, db);
    } catch (const DbError &e) {
        ShowErrorBox(e, path);
        return false;
    }
    return true;
}

bool ensureMaster(const QString &path, int kind, int len) {
    if (path.isEmpty())
        return false;
    if (FileExists(path))
        return true;
    try {
        Database db;
        Create_MasterDB(kind, len, path, db);
    } catch (const DbError &e) {
        ShowErrorBox(e, path);
        return false;
    }
    return true;
}

struct SettingRow {
    bool read = false;  // the file could be made and opened
    bool found = false; // it holds row 0
    double code = 0;
    QString name;
};

QString settingFile(int kind) {
    return caseMasterFile(QStringLiteral("SET_%1.MDB").arg(kind, 3, 10, QLatin1Char('0')));
}

// Row 0 of "SET_00n.MDB", the file made (empty) when it is missing.
SettingRow readSettingRow(int kind) {
    SettingRow row;
    const QString path = settingFile(kind);
    if (!ensureSettingFile(path, kind))
        return row;
    row.read = withFile(path, [&](Database &db) {
        Recordset rs = db.OpenRecordset(kSettingTable, RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        rs.Seek(QStringLiteral("="), 0.0);
        if (!rs.NoMatch()) {
            row.found = true;
            row.code = Nz_Num(rs.Value(QStringLiteral("内容")));
            if (kind != 1)
                row.name = Nz_Str(rs.Value(QStringLiteral("名前")));
        }
        rs.Close();
    });
    return row;
}

// Writes row 0 of "SET_00n.MDB" (kind n), made when missing. False when it could not be written.
bool writeSettingRow(int kind, double code, const QString &name) {
    const QString path = settingFile(kind);
    if (!ensureSettingFile(path, kind))
        return false;
    return withFile(path, [&](Database &db) {
        Recordset rs = db.OpenRecordset(kSettingTable, RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        rs.Seek(QStringLiteral("="), 0.0);
        if (rs.NoMatch()) {
            rs.AddNew();
            rs.SetValue(QStringLiteral("行番号"), 0.0);
        } else {
            rs.Edit();
        }
        rs.SetValue(QStringLiteral("内容"), code);
        if (kind != 1)
            rs.SetValue(QStringLiteral("名前"), name);
        rs.Update();
        rs.Close();
    });
}

// コード of the first master row whose field equals the name; 0 when the master or the row is missing.
// `failed` is set when the master is there but could not be read (reported then).
double codeByName(const QString &masterName, const QString &field, const QString &name, bool *failed = nullptr) {
    double code = 0;
    const QString path = caseMasterFile(masterName);
    if (path.isEmpty() || !FileExists(path))
        return 0;
    const bool read = withFile(path, [&](Database &db) {
        // The name is bound, so any character of it matches as written.
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT コード FROM マスタ WHERE %1 = ?").arg(field),
                                        RecordsetType::Snapshot, {name});
        if (!rs.IsEOF())
            code = Nz_Num(rs.Value(0));
        rs.Close();
    });
    if (failed && !read)
        *failed = true;
    return code;
}

// The whole row number of a master row, 0 for a row that a walk by whole numbers from 1 would not reach.
long wholeRowNumber(const Recordset &rs) {
    const double n = Nz_Num(rs.Value(QStringLiteral("行番号")));
    return n >= 1 && n == std::floor(n) ? long(n) : 0;
}

// What the last Settings_Load001 (0) and Settings_Load002 (1) read, for a load that follows to see whether it
// would read the same: nothing written through this program since, its files as they stood, and the values it
// depends on and set as it left them. Kept only for a load that read without a failure (and so without a message).
struct RowLoad {
    quint64 writeSerial = 0;
    std::vector<FileSnapshot> files;
    DefaultInfoContext info;
};
std::array<std::optional<RowLoad>, 2> g_rowLoads;

std::vector<QString> rowLoadFiles(int load) {
    if (load == 0)
        return {settingFile(1), caseMasterFile(QStringLiteral("MST_002.MDB"))};
    return {settingFile(2),
            caseMasterFile(QStringLiteral("MST_004_") + prefText(g_info.gaSetteiPrefCode[0]) + QStringLiteral(".MDB"))};
}

bool sameRowLoadValues(int load, const DefaultInfoContext &a, const DefaultInfoContext &b) {
    if (a.gaSetteiPrefCode != b.gaSetteiPrefCode)
        return false;
    if (load == 0)
        return a.gszSetteiPrefName == b.gszSetteiPrefName;
    return a.gaSetteiAppraiserName == b.gaSetteiAppraiserName && a.gdSetteiAppraiserCode == b.gdSetteiAppraiserCode;
}

void noteRowLoad(int load) {
    RowLoad done;
    done.writeSerial = Database::WriteSerial();
    for (const QString &path : rowLoadFiles(load))
        done.files.push_back(SnapshotOfFile(path));
    done.info = g_info;
    g_rowLoads[size_t(load)] = std::move(done);
}

bool rowLoadCurrent(int load) {
    const std::optional<RowLoad> &last = g_rowLoads[size_t(load)];
    if (!last || last->writeSerial != Database::WriteSerial() || !sameRowLoadValues(load, last->info, g_info))
        return false;
    const std::vector<QString> files = rowLoadFiles(load);
    for (size_t i = 0; i < files.size(); ++i)
        if (!(SnapshotOfFile(files[i]) == last->files[i]))
            return false;
    return true;
}

} // namespace

DefaultInfoContext &defaultInfo() {
    return g_info;
}

bool RoadWidthRuleInForce() {
    return defaultInfo().gaSetteiPrefCode[0] == 9 && gtSettings().StandardizeByTable == 1;
}

void ResetSettingsContexts() {
    g_info = DefaultInfoContext{};
    mstLookup() = MasterLookupContext{};
    giCodeMasterKind() = 0;
}

void Settings_Load001() {
    g_rowLoads[0].reset();
    const SettingRow row = readSettingRow(1);
    if (!row.read)
        return;
    if (row.found)
        g_info.gaSetteiPrefCode[0] = row.code;

    const QString path = caseMasterFile(QStringLiteral("MST_002.MDB"));
    if (path.isEmpty() || !FileExists(path)) {
        noteRowLoad(0);
        return;
    }
    const double pref = g_info.gaSetteiPrefCode[0];
    const bool read = withFile(path, [&](Database &db) {
        // Rows in row-number order; a row whose rounded code is the prefecture gives the name.
        Recordset rs = db.OpenRecordset(kMasterTable, RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        for (; !rs.IsEOF(); rs.MoveNext()) {
            if (wholeRowNumber(rs) == 0)
                continue;
            if (std::nearbyint(Nz_Num(rs.Value(QStringLiteral("コード")))) == pref) {
                g_info.gszSetteiPrefName = Nz_Str(rs.Value(QStringLiteral("内容")));
                break;
            }
        }
        rs.Close();
    });
    if (read)
        noteRowLoad(0);
}

void Settings_Load002() {
    g_rowLoads[1].reset();
    const SettingRow row = readSettingRow(2);
    if (!row.read)
        return;
    if (row.found)
        g_info.gaSetteiAppraiserName[0] = row.name;
    g_info.gdSetteiAppraiserCode = 0;
    bool failed = false;
    g_info.gdSetteiAppraiserCode =
        codeByName(QStringLiteral("MST_004_") + prefText(g_info.gaSetteiPrefCode[0]) + QStringLiteral(".MDB"),
                   QStringLiteral("評価員"), g_info.gaSetteiAppraiserName[0], &failed);
    if (!failed)
        noteRowLoad(1);
}

void Settings_Load001UnlessCurrent() {
    if (!rowLoadCurrent(0))
        Settings_Load001();
}

void Settings_Load002UnlessCurrent() {
    if (!rowLoadCurrent(1))
        Settings_Load002();
}

void Settings_Load003() {
    const SettingRow row = readSettingRow(3);
    if (!row.read)
        return;
    if (row.found)
        g_info.gaszSetteiName[0] = row.name;
    g_info.gdSetteiBunkakaiCode = 0;
    g_info.gdSetteiBunkakaiCode =
        codeByName(QStringLiteral("MST_005_") + prefText(g_info.gaSetteiPrefCode[0]) + QStringLiteral(".MDB"),
                   QStringLiteral("内容"), g_info.gaszSetteiName[0]);
}

// ---- the dialog's logic ----

void DefaultInfoEditor::Open(double prefCode) {
    m_workingPref = prefCode;
    m_code = {};
    m_active = {};
    for (auto &rows : m_rows)
        rows.clear();
    const QString folder = folders().gszCaseMasterPath;
    if (!folder.isEmpty() && !FolderExists(folder))
        MakeFolderTree(folder);
    LoadMst002();
    LoadValues();
}

void DefaultInfoEditor::LoadMst002() {
    QVector<CodeNameRow> &rows = m_rows[Prefecture];
    rows.clear();
    const QString path = caseMasterFile(QStringLiteral("MST_002.MDB"));
    if (!ensureMaster(path, 1, 8))
        return;
    withFile(path, [&](Database &db) {
        Recordset rs = db.OpenRecordset(kMasterTable, RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        if (rs.IsEOF()) {
            rs.Close();
            return;
        }
        // List row n shows row number n; numbers without a master row stay empty.
        rs.MoveLast();
        const double last = Nz_Num(rs.Value(QStringLiteral("行番号")));
        rows.resize(last >= 1 ? qsizetype(std::floor(last)) : 0);
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            const long n = wholeRowNumber(rs);
            if (n == 0 || n > rows.size())
                continue;
            rows[n - 1] = {VbFormat(Nz_Num(rs.Value(QStringLiteral("コード"))), QStringLiteral("##")),
                           Nz_Str(rs.Value(QStringLiteral("内容")))};
        }
        rs.Close();
    });
}

void DefaultInfoEditor::LoadValues() {
    const SettingRow row = readSettingRow(1);
    if (row.found)
        m_code[Prefecture] = row.code;
    const double code = m_code[Prefecture];
    m_active[Prefecture] = code >= 1 && code <= 50 ? int(code) : 0;
    loadPrefectureLists();
}

void DefaultInfoEditor::loadPrefectureLists() {
    loadList(Appraiser);
    loadList(Subcommittee);
    // Made here for the case screens; the dialog shows nothing of them.
    const QString pp = prefText(m_workingPref);
    ensureMaster(caseMasterFile(QStringLiteral("MST_105_") + pp + QStringLiteral(".MDB")), 1, 0);
    ensureSettingFile(caseMasterFile(QStringLiteral("SET_004.MDB")), 3);
}

void DefaultInfoEditor::loadList(int list) {
    QVector<CodeNameRow> &rows = m_rows[list];
    rows.clear();
    m_active[list] = 0;
    const bool appraisers = list == Appraiser;
    const QString path = caseMasterFile((appraisers ? QStringLiteral("MST_004_") : QStringLiteral("MST_005_")) +
                                        prefText(m_workingPref) + QStringLiteral(".MDB"));
    if (ensureMaster(path, appraisers ? 2 : 1, 0)) {
        withFile(path, [&](Database &db) {
            const QString sql = appraisers ? QStringLiteral("SELECT コード, 評価員 FROM マスタ ORDER BY コード")
                                           : QStringLiteral("SELECT コード, 内容 FROM マスタ WHERE コード <> 0 "
                                                            "ORDER BY コード");
            Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot);
            for (; !rs.IsEOF(); rs.MoveNext())
                rows.push_back({CStr(Nz_Num(rs.Value(0))), Nz_Str(rs.Value(1))});
            rs.Close();
        });
    }

    const SettingRow row = readSettingRow(list + 1);
    if (!row.found)
        return;
    m_code[list] = row.code;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (Val(rows[i].code) == row.code) {
            m_active[list] = int(i) + 1;
            break;
        }
    }
}

void DefaultInfoEditor::SetCode(int list, double code) {
    if (list == Prefecture) {
        if (code == m_code[Prefecture])
            return;
        m_code[Prefecture] = code;
        m_workingPref = code;
        loadPrefectureLists();
        return;
    }
    m_code[list] = code;
}

void DefaultInfoEditor::PickRow(int list, int row) {
    const QVector<CodeNameRow> &rows = m_rows[list];
    if (row < 1 || row > rows.size())
        return;
    SetCode(list, Val(rows[row - 1].code));
}

void DefaultInfoEditor::Save() {
    if (writeSettingRow(1, m_code[Prefecture], QString()))
        g_info.gaSetteiPrefCode[0] = m_code[Prefecture];
    QString names[3];
    for (int list : {Appraiser, Subcommittee}) {
        for (const CodeNameRow &r : m_rows[list]) {
            if (Val(r.code) == m_code[list]) {
                names[list] = r.name;
                break;
            }
        }
    }
    if (writeSettingRow(2, m_code[Appraiser], names[Appraiser]))
        g_info.gaSetteiAppraiserName[0] = names[Appraiser];
    if (writeSettingRow(3, m_code[Subcommittee], names[Subcommittee]))
        g_info.gaszSetteiName[0] = names[Subcommittee];
}

} // namespace doza
