#include "lots/rename/LotKeyConversion.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "exchange/DrawingRecords.h"
#include "grid/GridModel.h"
#include "lots/LotTransaction.h"
#include "platform/db/DbError.h"
#include "platform/db/JetSql.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RegisterDb.h"

namespace doza {

namespace {

const QString kMain = QStringLiteral("主テーブル");

double CellNumber(const GridModel &grid, int col, int r) {
    return Nz_Num(QVariant(grid.GetText(col, r)));
}

// The lot number as the refusal messages show it: a number 0 shows no digit.
QString LotNumberForMessage(const LotKey &k) {
    return k.lotNo + u' ' + VbFormat(k.lotNo1, QStringLiteral("######")) + QStringLiteral("‐") +
           VbFormat(k.lotNo2, QStringLiteral("########"));
}

// Two texts the engine's comparison takes for the same (width and letter case aside).
bool SameText(const QString &a, const QString &b) {
    return JapaneseCollator().compare(a, b) == 0;
}

enum class MunicipalityFile { H, M, S, K };

QString MunicipalityFileName(double shikuNo, MunicipalityFile f) {
    const long n = long(std::llround(shikuNo));
    switch (f) {
    case MunicipalityFile::H:
        return RegisterDbFileName(n);
    case MunicipalityFile::M:
        return MemoPriceDbFileName(n, MemoPriceDb::M);
    case MunicipalityFile::S:
        return MemoPriceDbFileName(n, MemoPriceDb::S);
    case MunicipalityFile::K:
        return MemoPriceDbFileName(n, MemoPriceDb::K);
    }
    return {};
}

// Made under a passing name and then renamed whole: a process killed while the file is being made leaves no
// half-made database under the municipality's name (which would keep the work file from opening).
void CreateMunicipalityFile(MunicipalityFile f, const QString &path) {
    Database db;
    const QString name = QFileInfo(path).fileName();
    const QString making = path + QStringLiteral(".making");
    QFile::remove(making);
    const long fileNo = workFile().glFileNo;
    switch (f) {
    case MunicipalityFile::H:
        CreateDb_H(fileNo, making, db, name, false);
        break;
    case MunicipalityFile::M:
        CreateDb_M(fileNo, making, db, name, false);
        break;
    case MunicipalityFile::S:
        CreateDb_S(fileNo, making, db, name, false);
        break;
    case MunicipalityFile::K:
        CreateDb_K(fileNo, making, db, name, false);
        break;
    }
    if (!QFile::rename(making, path))
        QFile::remove(making);
}

// Thrown when the opener refused a file: it has told the user, the row is left as it was.
struct OpenRefused {};

class Conversion {
public:
    Conversion(const QString &folder, const LotRenameRow &row, bool fullWidth)
        : m_folder(AddBackslash(folder)), m_row(row), m_old(row.oldKey), m_new(row.newKey), m_fullWidth(fullWidth) {
        m_tx.emplace();
    }

    ~Conversion() {
        m_tx.reset(); // rolls back and closes what did not commit
        // Files made for a move that did not commit hold nothing of the user's.
        if (!m_committed)
            for (const QString &p : m_created)
                QFile::remove(p);
    }

    QString path(const QString &name) const { return m_folder + name; }

    Database &open(const QString &p, const std::function<void(const QString &)> &create = {}) {
        Database *db = m_tx->Open(p, create);
        if (!db)
            throw OpenRefused{};
        return *db;
    }

    // The lot's rows of the old municipality's file moved into the new one's, still under the old key.
    void Move(MunicipalityFile f) {
        const QString from = path(MunicipalityFileName(m_old.shikuNo, f));
        if (!FileExists(from))
            return;
        Database &src = open(from);
        const QString to = path(MunicipalityFileName(m_new.shikuNo, f));
        Database &dst = open(to, [&](const QString &p) {
            CreateMunicipalityFile(f, p);
            if (FileExists(p))
                m_created.push_back(p);
        });
        std::vector<QString> tables = {kMain};
        if (f == MunicipalityFile::H)
            tables.push_back(QStringLiteral("サブテーブル"));
        for (const QString &table : tables) {
            if (f == MunicipalityFile::S)
                for (int rowNo = 1; rowNo <= 20; ++rowNo)
                    MoveRow(src, dst, table, {rowNo});
            else
                MoveRow(src, dst, table, {});
        }
    }

    // Every listed database of the work folder rewritten by key.
    void RewriteAll() {
        std::set<QString> keyed(RenamedLotDatabases().begin(), RenamedLotDatabases().end());
        for (MunicipalityFile f : {MunicipalityFile::H, MunicipalityFile::M, MunicipalityFile::S, MunicipalityFile::K})
            keyed.insert(MunicipalityFileName(m_new.shikuNo, f).toUpper());
        for (const QFileInfo &entry : QDir(m_folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
            const QString upper = entry.fileName().toUpper();
            if (!upper.contains(QStringLiteral(".MDB")) || !entry.exists())
                continue;
            if (upper == QStringLiteral("SI_HOSEI.MDB"))
                RewriteCorrections(open(entry.filePath()));
            else if (upper == QStringLiteral("SI_04.MDB"))
                RewriteTree(open(entry.filePath()));
            else if (keyed.count(upper))
                RewriteKeyed(open(entry.filePath()));
        }
    }

    // True when the folder holds a database the rewrite would list.
    bool AnyDatabase() const {
        for (const QFileInfo &entry : QDir(m_folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
            if (entry.fileName().toUpper().contains(QStringLiteral(".MDB")))
                return true;
        return false;
    }

    void PutRegisterItems() {
        const QString p = path(MunicipalityFileName(m_new.shikuNo, MunicipalityFile::H));
        if (!FileExists(p))
            return;
        Database &db = open(p);
        Recordset rs = db.OpenRecordset(kMain, RecordsetType::Table);
        if (SeekLot(rs, m_new)) {
            rs.Edit();
            rs.SetValue(QStringLiteral("市区町村№"), m_new.shikuNo);
            rs.SetValue(QStringLiteral("市区町村"), m_new.shiku);
            rs.SetValue(QStringLiteral("標準宅地番号№"), m_row.lotIndexNo);
            rs.SetValue(QStringLiteral("略称"), m_row.shortName);
            rs.SetValue(QStringLiteral("整理番号"), m_row.seiriNo);
            rs.SetValue(QStringLiteral("用途区分№"), m_row.useNo);
            rs.SetValue(QStringLiteral("用途区分"), m_row.use);
            rs.SetValue(QStringLiteral("分科会№"), m_row.blockNo);
            rs.SetValue(QStringLiteral("分科会"), m_row.block);
            rs.SetValue(QStringLiteral("担当鑑定士№"), m_row.appraiserNo);
            rs.SetValue(QStringLiteral("担当鑑定士"), m_row.appraiser);
            rs.Update();
            rs.Close();
            RekeyDrawing();
        }
        rs.Close();
    }

    // Cnv_GenkyoKey: the drawing row read under the old key, deleted and inserted again under the new one. A
    // failure undoes this step only (the conversion counts as done).
    void RekeyDrawing() {
        const QString p = path(QStringLiteral("GenkyoMap.mdb"));
        if (!FileExists(p))
            return;
        Database &db = open(p);
        const QStringList keys = ClsTHyotaku::KeyNames();
        ClsTHyotaku rec;
        const QVariantList oldValues = m_old.Values(), newValues = m_new.Values();
        for (int i = 0; i < keys.size(); ++i)
            rec.SetCOLDATA(keys[i], oldValues[i]);
        db.BeginTrans();
        bool done = false;
        try {
            if (rec.ReadKey1(db, keys) && rec.DeleteRecNoCode(db, keys)) {
                for (int i = 0; i < keys.size(); ++i)
                    rec.SetCOLDATA(keys[i], newValues[i]);
                done = rec.InsertRecNoCode(db);
            }
        } catch (...) {
        }
        if (done)
            db.CommitTrans();
        else
            db.Rollback();
    }

    // ZpfKeyChange_S01: the direct-method cases naming the old lot number, of any municipality.
    void RekeyDirectCases() {
        const QString p = JireiDB_Path(QStringLiteral("S01.MDB"));
        if (p.isEmpty() || !FileExists(p))
            return;
        Database &db = open(p);
        struct Case {
            QString kanri1;
            double kanri2;
        };
        std::vector<Case> cases;
        {
            Recordset rs = db.OpenRecordset(
                QStringLiteral("SELECT DISTINCT a.管理１, a.管理２ FROM 直接法１ AS a INNER JOIN 直接法２ AS b"
                               " ON a.管理１ = b.管理１ AND a.管理２ = b.管理２ WHERE b.頁番号 = 1 AND b.値番号 = 4"
                               " ORDER BY a.管理１, a.管理２"),
                RecordsetType::Snapshot);
            for (; !rs.IsEOF(); rs.MoveNext())
                cases.push_back({Nz_Str(rs.Value(0)), Nz_Num(rs.Value(1))});
            rs.Close();
        }
        const auto value = [&](const Case &c, int no) {
            Recordset rs = db.OpenRecordset(
                QStringLiteral("SELECT 値 FROM 直接法２ WHERE 管理１ = ? AND 管理２ = ? AND 頁番号 = 1 AND 値番号 = ?"),
                RecordsetType::Snapshot, {c.kanri1, c.kanri2, no});
            const double v = rs.IsEOF() ? 0 : std::round(Nz_Num(rs.Value(0)));
            rs.Close();
            return v;
        };
        for (const Case &c : cases) {
            if (c.kanri1.isEmpty() && c.kanri2 == 0)
                continue;
            Recordset h =
                db.OpenRecordset(QStringLiteral("SELECT 宅地番号 FROM 直接法１ WHERE 管理１ = ? AND 管理２ = ?"),
                                 RecordsetType::Snapshot, {c.kanri1, c.kanri2});
            const QString lotNo = h.IsEOF() ? QString() : Nz_Str(h.Value(0));
            h.Close();
            if (lotNo != m_old.lotNo || value(c, 4) != m_old.lotNo1 || value(c, 5) != m_old.lotNo2)
                continue;
            db.Execute(QStringLiteral("UPDATE 直接法１ SET 宅地番号 = ? WHERE 管理１ = ? AND 管理２ = ?"),
                       {m_new.lotNo, c.kanri1, c.kanri2});
            // A case saved before it had a second lot number has no row for it: it gets one, or the case
            // would keep naming the old lot.
            for (const auto &[no, v] : {std::pair{4, m_new.lotNo1}, {5, m_new.lotNo2}})
                if (db.Execute(QStringLiteral("UPDATE 直接法２ SET 値 = ? WHERE 管理１ = ? AND 管理２ = ? AND 頁番号 = 1"
                                              " AND 値番号 = ?"),
                               {v, c.kanri1, c.kanri2, no}) == 0)
                    db.Execute(QStringLiteral("INSERT INTO 直接法２ (管理１, 管理２, 頁番号, 値番号, 値)"
                                              " VALUES (?, ?, 1, ?, ?)"),
                               {c.kanri1, c.kanri2, no, v});
        }
    }

    // All files or none.
    bool Commit() {
        m_committed = m_tx->Commit();
        return m_committed;
    }

    LotTransaction &tx() { return *m_tx; }

private:
    void MoveRow(Database &src, Database &dst, const QString &table, const QVariantList &more) {
        Recordset from = src.OpenRecordset(table, RecordsetType::Table);
        if (!SeekLot(from, m_old, more)) {
            from.Close();
            return;
        }
        Recordset to = dst.OpenRecordset(table, RecordsetType::Table);
        if (SeekLot(to, m_old, more))
            to.Edit();
        else
            to.AddNew();
        for (int i = 0; i < from.FieldCount(); ++i) {
            const FieldInfo &f = from.Field(i);
            if (to.FieldIndex(f.name) < 0)
                continue;
            const QVariant v = from.Value(i);
            if (f.type == DbType::Text || f.type == DbType::Memo)
                to.SetValue(f.name, Nz_Str(v));
            else if (f.type == DbType::Date)
                to.SetValue(f.name, v);
            else
                to.SetValue(f.name, Nz_Num(v));
        }
        to.Update();
        to.Close();
        from.Delete();
        from.Close();
    }

    QString keySet(const QString &prefix = QString()) const {
        QStringList parts;
        for (const QString &name : LotKeyFields())
            parts << prefix + name + QStringLiteral(" = ?");
        return parts.join(QStringLiteral(", "));
    }
    QString keyWhere(const QString &prefix = QString()) const {
        QStringList parts;
        for (const QString &name : LotKeyFields())
            parts << prefix + name + QStringLiteral(" = ?");
        return parts.join(QStringLiteral(" AND "));
    }

    // The rows of the new key go first (stale rows of a lot deleted earlier); the full-width run deletes nothing.
    void RekeyTable(Database &db, const QString &table, const QString &prefix = QString(), bool deleteFirst = true) {
        const QString t = u'[' + table + u']';
        if (deleteFirst && !m_fullWidth)
            db.Execute(QStringLiteral("DELETE * FROM ") + t + QStringLiteral(" WHERE ") + keyWhere(prefix),
                       m_new.Values());
        db.Execute(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET ") + keySet(prefix) +
                       QStringLiteral(" WHERE ") + keyWhere(prefix),
                   m_new.Values() + m_old.Values());
    }

    void RewriteKeyed(Database &db) {
        for (const TableDef &t : db.TableDefs())
            if ((t.attributes & dbSystemObject) == 0 && t.field(QStringLiteral("標準宅地番号１")))
                RekeyTable(db, t.name);
    }

    void RewriteTree(Database &db) {
        if (!db.HasTable(kMain))
            return;
        RekeyTable(db, kMain);
        RekeyTable(db, kMain, QStringLiteral("親"), false);
    }

    void RewriteCorrections(Database &db) {
        // The correction rows hold no municipality: a key change that keeps the lot number leaves them as they are
        // (deleting the new number's rows first would delete the lot's own).
        if (SameText(m_old.lotNo, m_new.lotNo) && m_old.lotNo1 == m_new.lotNo1 && m_old.lotNo2 == m_new.lotNo2 &&
            !(m_fullWidth && m_old.lotNo != m_new.lotNo))
            return;
        if (!db.HasTable(kMain))
            return;
        const QVariantList oldNo = {m_old.lotNo, m_old.lotNo1, m_old.lotNo2};
        const QVariantList newNo = {m_new.lotNo, m_new.lotNo1, m_new.lotNo2};
        if (!m_fullWidth)
            db.Execute(QStringLiteral("DELETE * FROM 主テーブル WHERE 種類 = '対象地' AND 管理番号 = ? AND 番号１ = ?"
                                      " AND 番号２ = ?"),
                       newNo);
        db.Execute(QStringLiteral("UPDATE 主テーブル SET 管理番号 = ?, 番号１ = ?, 番号２ = ? WHERE 管理番号 = ?"
                                  " AND 番号１ = ? AND 番号２ = ?"),
                   newNo + oldNo);
    }

    QString m_folder;
    LotRenameRow m_row;
    LotKey m_old, m_new;
    bool m_fullWidth;
    std::optional<LotTransaction> m_tx;
    std::vector<QString> m_created;
    bool m_committed = false;
};

// Runs the conversion's steps inside one unit; a database error is shown and leaves every file old.
template <class Steps> bool RunUnit(Conversion &c, const Steps &steps) {
    try {
        if (!steps())
            return false;
        return c.Commit();
    } catch (const OpenRefused &) {
        return false;
    } catch (const DbError &e) {
        ShowErrorBox(e);
        return false;
    } catch (const std::exception &e) {
        ShowErrorBox(ErrInfo{0, QString::fromUtf8(e.what())});
        return false;
    }
}

// The register row of the key, other than `self` when given (exact texts), read inside the unit.
bool KeyTaken(Conversion &c, const LotKey &key, const LotKey *self) {
    const QString p = c.path(MunicipalityFileName(key.shikuNo, MunicipalityFile::H));
    if (!FileExists(p))
        return false;
    Database *db = c.tx().OpenToRead(p);
    if (!db)
        throw OpenRefused{};
    Recordset rs = db->OpenRecordset(QStringLiteral("SELECT * FROM 主テーブル WHERE ") + LotKeyWhere(),
                                     RecordsetType::Snapshot, key.Values());
    bool taken = false;
    for (; !rs.IsEOF() && !taken; rs.MoveNext())
        taken = !self || LotKeyOfRow(rs) != *self;
    rs.Close();
    return taken;
}

void ShowNoFiles() {
    MsgBox(QStringLiteral("変換するファイルがありません!"), vbOKOnly);
}

} // namespace

const QStringList &RenamedLotDatabases() {
    static const QStringList names = {
        QStringLiteral("SI_00.MDB"),     QStringLiteral("SI_05.MDB"),   QStringLiteral("SI_06.MDB"),
        QStringLiteral("SI_07.MDB"),     QStringLiteral("SI_08.MDB"),   QStringLiteral("SI_09.MDB"),
        QStringLiteral("SI_10.MDB"),     QStringLiteral("SI_11.MDB"),   QStringLiteral("SI_12.MDB"),
        QStringLiteral("SI_14.MDB"),     QStringLiteral("SI_PAGE.MDB"), QStringLiteral("SI_OPT_006.MDB"),
        QStringLiteral("SI_OPT_005.MDB")};
    return names;
}

LotRenameRow ReadLotRenameRow(const GridModel &oldGrid, const GridModel &newGrid, int r) {
    const auto key = [r](const GridModel &g) {
        return LotKey::FromInputs(CellNumber(g, 2, r), g.GetText(3, r), g.GetText(5, r), CellNumber(g, 6, r),
                                  CellNumber(g, 7, r));
    };
    LotRenameRow row;
    row.oldKey = key(oldGrid);
    row.newKey = key(newGrid);
    row.lotIndexNo = CellNumber(newGrid, 4, r);
    row.shortName = newGrid.GetText(8, r);
    row.seiriNo = CellNumber(newGrid, 9, r);
    row.useNo = CellNumber(newGrid, 10, r);
    row.use = newGrid.GetText(11, r);
    row.blockNo = CellNumber(newGrid, 12, r);
    row.block = newGrid.GetText(13, r);
    row.appraiserNo = CellNumber(newGrid, 14, r);
    row.appraiser = newGrid.GetText(15, r);
    return row;
}

bool Cnv_LotRow(const QString &workFolder, const LotRenameRow &row, bool directCases) {
    Conversion c(workFolder, row, false);
    return RunUnit(c, [&] {
        if (KeyTaken(c, row.newKey, nullptr)) {
            MsgBox(QStringLiteral("【変更後】の ") + LotNumberForMessage(row.newKey) +
                       QStringLiteral("は既に存在しているので変換できませんでした。"),
                   vbExclamation);
            return false;
        }
        const QString oldRegister = c.path(MunicipalityFileName(row.oldKey.shikuNo, MunicipalityFile::H));
        if (!FileExists(oldRegister)) {
            MsgBox(QStringLiteral("【変更前】の標準宅地調書は存在しません。"), vbExclamation);
            return false;
        }
        if (!KeyTaken(c, row.oldKey, nullptr)) {
            MsgBox(QStringLiteral("【変更前】の ") + LotNumberForMessage(row.oldKey) +
                       QStringLiteral("は存在しません。"),
                   vbExclamation);
            return false;
        }
        if (std::llround(row.oldKey.shikuNo) != std::llround(row.newKey.shikuNo))
            for (MunicipalityFile f :
                 {MunicipalityFile::H, MunicipalityFile::M, MunicipalityFile::S, MunicipalityFile::K})
                c.Move(f);
        if (!c.AnyDatabase()) {
            ShowNoFiles();
            return false;
        }
        c.RewriteAll();
        c.PutRegisterItems();
        if (directCases)
            c.RekeyDirectCases();
        return true;
    });
}

bool Cnv_LotRowZenkaku(const QString &workFolder, const LotRenameRow &rowIn, const QString &fullWidthLotNo,
                       bool directCases) {
    LotRenameRow row = rowIn;
    row.newKey = row.oldKey;
    row.newKey.lotNo = fullWidthLotNo;
    Conversion c(workFolder, row, true);
    return RunUnit(c, [&] {
        if (KeyTaken(c, row.newKey, &row.oldKey)) {
            MsgBox(QStringLiteral("【変更後】の ") + LotNumberForMessage(row.newKey) +
                       QStringLiteral("は既に存在しているので変換できませんでした。"),
                   vbExclamation);
            return false;
        }
        if (!c.AnyDatabase()) {
            ShowNoFiles();
            return false;
        }
        c.RewriteAll();
        c.PutRegisterItems();
        if (directCases)
            c.RekeyDirectCases();
        return true;
    });
}

} // namespace doza
