#include "publicfmt/ViewingImport.h"

#include <QDir>

#include <algorithm>
#include <map>
#include <set>

#include "cases/CardBatchRun.h"
#include "cases/CardBuffer.h"
#include "cases/TransactionCard.h"
#include "cases/search/UsedBy.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/EraDate.h"
#include "common/Paths.h"
#include "common/TitleInfo.h"
#include "platform/db/DbError.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "storage/CaseTableMigrations.h"
#include "storage/TransactionCaseDb.h"

namespace doza {

namespace {

const QString kT1 = QStringLiteral("ImT_T01_1");
const QString kN1 = QStringLiteral("ImN_T01_1");

using KeyPair = std::pair<QString, double>;

// 値 of the page-1 rows of a value or code table, per case and number.
std::map<KeyPair, std::map<int, double>> pageOneRows(Database &db, const QString &table, const QString &numbers) {
    std::map<KeyPair, std::map<int, double>> out;
    Recordset rs = db.OpenRecordset(U("SELECT 管理１, 管理２, 値番号, 値 FROM ") + table +
                                        U(" WHERE 頁番号 = 1 AND 値番号 IN (") + numbers + U(")"),
                                    RecordsetType::Snapshot);
    for (; !rs.IsEOF(); rs.MoveNext())
        out[{Nz_Str(rs.Value(0)), Nz_Num(rs.Value(1))}][int(Nz_Num(rs.Value(2)))] = Nz_Num(rs.Value(3));
    return out;
}

double rowValue(Database &db, const QString &table, const CaseKey &key, int number) {
    Recordset rs = db.OpenRecordset(U("SELECT 値 FROM ") + table +
                                        U(" WHERE 管理１ = ? AND 管理２ = ? AND 頁番号 = 1 AND 値番号 = ?"),
                                    RecordsetType::Snapshot, {key.kanri1, key.kanri2, double(number)});
    return rs.IsEOF() ? 0.0 : Nz_Num(rs.Value(0));
}

template <class Step> void guarded(Step &&step) {
    try {
        step();
    } catch (...) {
        // One field that cannot be read leaves the others to be copied.
    }
}

} // namespace

double ViewingDateNumber(const QString &era, double year, double month, double day) {
    const QString joined = VbFormat(year, U("00")) + VbFormat(month, U("00")) + VbFormat(day, U("00"));
    if (year == 0 || month == 0 || joined.size() != 6)
        return 0;
    ClsDate date;
    date.SetEra(era);
    date.SetWarekiDate(joined);
    date.GetSeireki();
    return Val(date.SeirekiDate());
}

std::vector<ViewingRow> ListViewingCases(const QString &sourceDb) {
    std::vector<ViewingRow> rows;
    WithOpenDatabase(sourceDb, [&](Database &db) {
        const auto values = pageOneRows(db, U("取引宅地２"), U("4, 64, 65, 66"));
        const auto codes = pageOneRows(db, U("取引宅地３"), U("56"));
        Recordset rs = db.OpenRecordset(U("取引宅地１"), RecordsetType::Table);
        rs.SetIndex(U("IDX1"));
        if (rs.RecordCount() > 0)
            rs.MoveFirst();
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const KeyPair key{Nz_Str(rs.Value(U("管理１"))), Nz_Num(rs.Value(U("管理２")))};
            const auto c = codes.find(key);
            const double viewer = c == codes.end() ? 0 : c->second.count(56) ? c->second.at(56) : 0;
            const QString logNo = Nz_Str(rs.Value(U("閲覧ログ番号")));
            if (viewer == 0 || logNo.isEmpty())
                continue;
            std::map<int, double> v;
            if (const auto found = values.find(key); found != values.end())
                v = found->second;
            ViewingRow row;
            row.source = {key.first, key.second};
            row.caseNo = Nz_Str(rs.Value(U("事例番号")));
            row.caseNo2 = v[4];
            row.viewer = viewer;
            row.viewerName = Nz_Str(rs.Value(U("閲覧評価員")));
            row.viewDate = ViewingDateNumber(Nz_Str(rs.Value(U("閲覧和暦"))), v[64], v[65], v[66]);
            row.logNo = logNo;
            rows.push_back(row);
        }
    });
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ViewingRow &a, const ViewingRow &b) { return a.viewer < b.viewer; });
    return rows;
}

std::optional<CaseKey> FindViewingTarget(const QString &targetDb, const QString &caseNo, double caseNo2) {
    // Cases without a case number are the work file's own: they never stand for a case of another file.
    if (caseNo.trimmed().isEmpty())
        return std::nullopt;
    std::optional<CaseKey> key;
    WithOpenDatabase(targetDb, [&](Database &db) {
        Recordset rs = db.OpenRecordset(
            U("SELECT h.管理１, h.管理２ FROM 取引宅地２ AS v INNER JOIN 取引宅地１ AS h "
              "ON h.管理１ = v.管理１ AND h.管理２ = v.管理２ "
              "WHERE v.頁番号 = 1 AND v.値番号 = 4 AND v.値 = ? AND h.事例番号 = ? ORDER BY h.管理１, h.管理２"),
            RecordsetType::Snapshot, {caseNo2, caseNo});
        if (!rs.IsEOF())
            key = CaseKey{Nz_Str(rs.Value(0)), Nz_Num(rs.Value(1))};
    });
    return key;
}

bool SAVE_SI_T01_ETSURAN(const QString &sourceDb, const CaseKey &key, CardBuffer &card) {
    if (key.kanri1.isEmpty() && key.kanri2 == 0)
        return false;
    // A source that cannot be read goes to the caller, which keeps the row ticked and counts it as not saved: taken
    // for a case not found, the target would be saved as copied with its own viewing information.
    bool found = false;
    const bool opened = WithOpenDatabase(sourceDb, [&](Database &db) {
        Recordset h =
            db.OpenRecordset(U("SELECT 閲覧評価員, 閲覧和暦, 閲覧ログ番号, 収集用事例番号１, 識別コード FROM "
                               "取引宅地１ WHERE 管理１ = ? AND 管理２ = ?"),
                             RecordsetType::Snapshot, {key.kanri1, key.kanri2});
        if (h.IsEOF())
            return;
        found = true;
        guarded([&] { card.setText(kT1, 56, Nz_Str(h.Value(0))); });
        guarded([&] {
            const double viewer = rowValue(db, U("取引宅地３"), key, 56);
            card.setCode(56, 1, viewer);
            card.setText(CardArrayName("lblHyokainCD"), 0, VbFormat(viewer, U("00000")));
        });
        guarded([&] { card.setText(kT1, 57, Nz_Str(h.Value(1))); });
        guarded([&] { card.setCode(57, 1, rowValue(db, U("取引宅地３"), key, 57)); });
        for (int n : {64, 65, 66})
            guarded([&] { card.setNumber(kN1, n, rowValue(db, U("取引宅地２"), key, n)); });
        guarded([&] { card.setText(kT1, 58, Nz_Str(h.Value(2))); });
        guarded([&] { card.setText(kT1, 59, Nz_Str(h.Value(3))); });
        guarded([&] { card.setNumber(kN1, 47, rowValue(db, U("取引宅地２"), key, 47)); });
        guarded([&] { card.setText(kT1, 60, Nz_Str(h.Value(4))); });
    });
    if (!opened && FileExists(sourceDb))
        throw DB_LastRefusal(); // refused by the opener, which has shown its box
    return found;
}

int TickAdoptedViewingRows(std::vector<ViewingRow> &rows, const QString &targetFolder, const QString &targetDb) {
    for (ViewingRow &r : rows)
        r.ticked = false;
    if (rows.empty())
        return 0;
    const QString folder = AddBackslash(targetFolder);
    const QString registerDb = folder + U("SI_") + VbFormat(titleInfo().gdShikuNo, U("000")) + U("_H.MDB");
    if (!FileExists(registerDb) || !FileExists(targetDb) || !FileExists(folder + U("SI_05.MDB")))
        return 0;
    std::set<KeyPair> adopted;
    try {
        ForEachCaseUse(folder, U("取引宅地"), [&](const UsedCaseKey &k) { adopted.insert({k.text, k.number}); });
    } catch (const DbError &) {
        return 0;
    }
    int count = 0;
    WithOpenDatabase(targetDb, [&](Database &db) {
        for (const KeyPair &k : adopted) {
            Recordset h = db.OpenRecordset(U("SELECT 事例番号 FROM 取引宅地１ WHERE 管理１ = ? AND 管理２ = ?"),
                                           RecordsetType::Snapshot, {k.first, k.second});
            if (h.IsEOF())
                continue;
            const QString caseNo = Nz_Str(h.Value(0));
            const double caseNo2 = rowValue(db, U("取引宅地２"), CaseKey{k.first, k.second}, 4);
            for (ViewingRow &r : rows) {
                if (r.caseNo == caseNo && r.caseNo2 == caseNo2) {
                    if (!r.ticked)
                        ++count;
                    r.ticked = true;
                    break;
                }
            }
        }
    });
    return count;
}

ViewingRunResult CopyViewingInfo(const QString &sourceDb, const QString &targetFolder, const QString &targetDb,
                                 std::vector<ViewingRow> &rows, const PubRunHooks &hooks) {
    ViewingRunResult result;
    const int total = int(std::count_if(rows.begin(), rows.end(), [](const ViewingRow &r) { return r.ticked; }));
    if (total == 0)
        return result;
    WorkFileContext &wf = workFile();
    struct BatchOff {
        WorkFileContext &wf;
        ~BatchOff() { wf.gvBatchMode = 0; }
    } batchOff{wf};
    wf.gvBatchMode = 0;
    if (hooks.progress)
        hooks.progress(0, total);

    CaseCardSession &session = transactionCardSession();
    CardBuffer &card = session.card;
    session.current = {};
    const CardBatchRun keepOpen;
    int done = 0;
    for (int i = 0; i < int(rows.size()); ++i) {
        if (hooks.aborted()) {
            result.stopped = true;
            return result; // the last copied case stays on the card
        }
        ViewingRow &row = rows[size_t(i)];
        if (!row.ticked)
            continue;
        if (hooks.status)
            hooks.status(U("ただ今、「") + row.caseNo + U("－") + VbFormat(row.caseNo2, U("######")) +
                         U("」読込中・・・"));
        if (!QDir(targetFolder).exists())
            QDir().mkpath(targetFolder);
        if (!FileExists(targetDb)) {
            Database created;
            Create_TorihikiDB(U("CRD_T01"), targetDb, created);
        }
        const std::optional<CaseKey> target = FindViewingTarget(targetDb, row.caseNo, row.caseNo2);
        if (target) {
            // The target case goes through the card: loaded, its viewing fields replaced, recomputed and saved
            // over itself without a question.
            wf.gvBatchMode = 1;
            session.current = *target;
            session.mdbPath = targetDb;
            session.cardState = 1;
            CaseSaveResult saved = CaseSaveResult::NoFile;
            try {
                // A target that cannot be opened or read leaves the card as it was: nothing is saved then, or the
                // previous case would be written under the target's key.
                CaseLoadOptions load;
                load.noQuestion = true;
                StoredCaseLoad loaded = StoredCaseLoad::NotStored;
                load.storedCase = *target;
                load.storedOutcome = &loaded;
                session.Load(card, load);
                if (loaded == StoredCaseLoad::Loaded) {
                    SAVE_SI_T01_ETSURAN(sourceDb, row.source, card);
                    if (session.recalc)
                        session.recalc(card, true);
                    const int answer = session.overwriteAnswer;
                    session.overwriteAnswer = 2;
                    session.mdbPath = targetDb;
                    saved = session.Save(card);
                    session.overwriteAnswer = answer;
                }
            } catch (...) {
                saved = CaseSaveResult::NoFile;
            }
            wf.gvBatchMode = 0;
            if (saved == CaseSaveResult::Saved) {
                ++result.copied;
                row.ticked = false;
                if (hooks.untick)
                    hooks.untick(i);
            } else {
                ++result.failed;
            }
        }
        ++done;
        if (hooks.progress)
            hooks.progress(done, total);
    }
    try {
        FixGradeTexts_T01(targetDb);
    } catch (const DbError &) {
        // The grade words are fixed again at the next upgrade of the folder.
    }
    session.current = {};
    card.setText(kT1, 0, QString());
    card.setNumber(kN1, 0, 0);
    ClearTransactionCard(card);
    session.cardState = 0;
    if (hooks.status)
        hooks.status(QString());
    return result;
}

} // namespace doza
