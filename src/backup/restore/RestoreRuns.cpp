// The restore runs of the restore screens: comparison tables, factor-item sets and points through their
// masters' text readers and stores, the area-factor entries of transaction cases into SI_HOSEI.MDB. The master
// runs read their whole file once before they change anything, so a refused tag or a damaged file leaves every
// database as it was; the area-factor run stores case by case, so the cases before a failure stay stored.
#include "backup/restore/MasterRestore.h"

#include <vector>

#include "appraisal/tables/ComparisonTableStore.h"
#include "appraisal/tables/FactorItemSetStore.h"
#include "appraisal/tables/TableTextRecords.h"
#include "backup/restore/CaseKindRestore.h"
#include "backup/restore/RestoreListings.h"
#include "backup/restore/RestoreMasters.h"
#include "cases/points/PointCard.h"
#include "cases/points/PointCardText.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/PickList.h"
#include "common/TextFile.h"
#include "factors/ComparisonTable.h"
#include "factors/FactorItemSet.h"
#include "lots/LotTransaction.h"
#include "platform/db/DbError.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "reports/arealists/BulkAreaFactor.h"
#include "reports/arealists/BulkAreaFactorFiles.h"
#include "lots/LotKey.h"
#include "shell/AppContext.h"
#include "storage/LotDbFixes.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

constexpr long kErrPastEnd = 62;

QString pastEndText() {
    return U("ファイルの終わりを越えて読み込もうとしました。");
}

QString restoringText(const QString &name) {
    return U("ただ今、「") + name + U("」復元中・・・");
}

// The store's overwrite answer before the next record: すべて上書き and 中止 hold for the rest of the run.
void nextAnswer() {
    int &answer = appContext().giMsg1Answer;
    if (answer != 2 && answer != 3)
        answer = 0;
}

bool answeredToStore() {
    const int answer = appContext().giMsg1Answer;
    return answer == 0 || answer == 2;
}

// The file again as the listing walks it: false after the message when it is damaged or no longer holds the
// rows listed.
bool checkWholeFile(MasterRestore &screen, const std::function<int(GridModel &)> &walk) {
    GridModel scratch;
    LayOutRestoreGrid(scratch, screen.gridIndex, screen.zip);
    int rows = 0;
    try {
        rows = walk(scratch);
    } catch (const TableTextError &e) {
        MsgBox(e.message + U("\n復元を中止しました。"), vbExclamation);
        return false;
    }
    if (rows < screen.grid().MaxRows()) {
        MsgBox(U("復元するファイルの内容が表示した時と異なります。\n『表示』からやり直してください。"), vbExclamation);
        return false;
    }
    return true;
}

QString headerTag(const QString &path) {
    ClsTextFile file;
    if (!file.ReadOpenText(path))
        return {};
    TableTextHeader header;
    try {
        header = ReadTableTextHeader(file);
    } catch (const TableTextError &) {
        return {};
    }
    return header.version;
}

} // namespace

int MasterRestore::REST_START() {
    GridModel &g = grid();
    const int ticked = TickedRowCount(g);
    if (!master || ticked == 0)
        return 0;
    progress(QString(), 0, ticked);
    SortRestoreGrid(g, gridIndex, U("読込順"));
    appContext().gszMsg1Text.clear();
    appContext().giMsg1Answer = 0;

    const QString path = ResolvePath(AddBackslash(sourceFolder) + TextFileName());
    if (TextFileName().isEmpty() || !FileExists(path)) {
        MsgBox(RestoreMissingMessage(*master, fileFormat, areaCaseKind), vbExclamation);
        return 0;
    }
    int restored = -1;
    pdfFolder.clear();
    if (master->caseKind) {
        const CaseKindRestore *kind = FindCaseKindRestore(caller);
        restored = kind ? RestoreCaseKind(*kind, *this) : 0;
    } else if (caller == QLatin1String("SI_KOUJI") || caller == QLatin1String("SI_KIJUN")) {
        restored = restorePoints(path);
    } else {
        restored = restoreTables(caller == QLatin1String("SI_HJN_1") ? 0 : int(Val(caller.mid(7))), path);
    }
    if (restored < 0) {
        ApplyOrder(order);
        progress(QString(), 0, ticked);
        return 0;
    }
    // The meter keeps what the run last showed: the records restored, or the drawings written after them.
    QString done = U("終了しました！");
    if (!pdfFolder.isEmpty())
        done += U("\n\nPDFファイルは[") + pdfFolder + U("]に復元しました！");
    MsgBox(done, vbInformation);
    ApplyOrder(order);
    if (showStatus)
        showStatus(QString());
    return restored;
}

// -1 when the run stopped before it changed anything.
int MasterRestore::restoreTables(int kind, const QString &path) {
    if (!CheckTextVersion(headerTag(path)))
        return -1;
    if (!checkWholeFile(*this, [&](GridModel &scratch) {
            return kind == 0 ? LOAD_HJN(scratch, path) : LOAD_YOU(scratch, kind, path, zip);
        }))
        return -1;
    ClsTextFile file;
    if (!file.ReadOpenText(path))
        return -1;
    GridModel &g = grid();
    int restored = 0;
    const int ticked = TickedRowCount(g);
    HijunTableKey &key = pickList().hjnKey;
    try {
        const TableTextHeader header = ReadTableTextHeader(file);
        for (int r = 1; r <= g.MaxRows(); ++r) {
            if (kind == 0) {
                HijunTable table;
                table.ImNumber1[0] = table.ImNumber1[1] = 0;
                ClearGrid_HJN(table);
                ReadTxt_HJN(file, header.version, table, key);
                if (!RowTicked(g, r))
                    continue;
                progress(restoringText(QStringList{key.gszHjnYoutoKuiki, key.gszHjnHijunName, key.gszHjnJoken,
                                                   key.gszHjnKomokuName}
                                           .join(u'-')),
                         restored, ticked);
                pickList().gszMdbPath = ComparisonTablePath();
                nextAnswer();
                SaveDb_HJN(table);
                restored += answeredToStore() ? 1 : 0;
            } else {
                YouinItemSet &set = youinItemSet(kind);
                ClearGrid_YOU(set);
                ReadTxt_YOU(file, header.version, set);
                if (!RowTicked(g, r))
                    continue;
                progress(restoringText(set.youtoKuiki + u'-' + set.shoshikiName), restored, ticked);
                set.mdbPath = YouinDbPath(set.Kind());
                nextAnswer();
                restored += SaveDb_YOU(set) == YouinSaveResult::Saved ? 1 : 0;
            }
            progress(QString(), restored, ticked);
        }
    } catch (const TableTextError &e) {
        MsgBox(e.message, vbExclamation);
    } catch (const DbError &e) {
        ShowErrorBox(e);
    }
    file.CloseText();
    if (kind == 0) {
        ++hjnStore().restoreRuns;
        key.gszHjnYoutoKuiki.clear();
        key.gszHjnHijunName.clear();
        key.gszHjnJoken.clear();
        key.gszHjnKomokuName.clear();
    } else {
        youinItemSet(kind).youtoKuiki.clear();
        youinItemSet(kind).shoshikiName.clear();
        ClearGrid_YOU(youinItemSet(kind));
    }
    return restored;
}

int MasterRestore::restorePoints(const QString &path) {
    if (!CheckTextVersion(headerTag(path)))
        return -1;
    if (!checkWholeFile(*this, [&](GridModel &scratch) { return LOAD_KJN(scratch, path); }))
        return -1;
    const bool official = caller == QLatin1String("SI_KOUJI");
    const QString kind = official ? U("公示地") : U("基準地");
    const QString companionPath =
        ResolvePath(AddBackslash(sourceFolder) + (official ? U("SI_KOUJI2.TXT") : U("SI_KIJUN2.TXT")));
    GridModel &g = grid();
    ClsTextFile file, companion;
    if (!file.ReadOpenText(path))
        return -1;
    const bool withCompanion = FileExists(companionPath) && companion.ReadOpenText(companionPath);
    const TableTextHeader header = ReadTableTextHeader(file);
    // The companion too is read whole before the first point is stored.
    if (withCompanion) {
        ClsTextFile probe, probeCompanion;
        probe.ReadOpenText(path);
        probeCompanion.ReadOpenText(companionPath);
        ReadTableTextHeader(probe);
        for (int r = 1; r <= g.MaxRows(); ++r) {
            PointCard card;
            if (!KJN_ReadCardText(card, header.version, probe, &probeCompanion)) {
                MsgBox(companionPath + U(" は記録の途中で終わっています。\n復元を中止しました。"), vbExclamation);
                return -1;
            }
        }
    }
    int restored = 0;
    const int ticked = TickedRowCount(g);
    for (int r = 1; r <= g.MaxRows(); ++r) {
        PointCard card;
        KJN_ClearCard(card, kind);
        if (!KJN_ReadCardText(card, header.version, file, withCompanion ? &companion : nullptr))
            break;
        if (!RowTicked(g, r))
            continue;
        progress(restoringText(PointNumberText(card.current)), restored, ticked);
        card.mdbPath = PointDbPath(kind);
        nextAnswer();
        restored += KJN_SaveCard(card, kind) ? 1 : 0;
        progress(QString(), restored, ticked);
    }
    file.CloseText();
    companion.CloseText();
    pointMasterCard().current = PointKey{};
    // That edition kept no condition words for the standardization differences.
    if (header.version == QLatin1String("H11")) {
        try {
            FixStandardizeConditions(PointDbPath(kind));
        } catch (const DbError &e) {
            ShowErrorBox(e);
        }
    }
    return restored;
}

int MasterRestore::REST_START2() {
    appContext().gszMsg1Text.clear();
    appContext().giMsg1Answer = 0;
    GridModel &g = grid();
    const int ticked = TickedRowCount(g);
    if (ticked == 0)
        return 0;
    progress(QString(), 0, ticked);
    SortRestoreGrid(g, gridIndex, U("読込順"));

    const QString path = ResolvePath(AddBackslash(sourceFolder) + U("SI_HOSEI05.TXT"));
    AreaFactorText text;
    if (!ReadAreaFactorText(path, text)) {
        MsgBox(RestoreMissingMessage(*master, fileFormat, areaCaseKind), vbExclamation);
        return 0;
    }
    // Each case is stored as one unit: a case that fails is rolled back and keeps its tick, the cases before it
    // stay stored.
    const QString hoseiPath = LotFilePath(U("SI_HOSEI.MDB"));
    int restored = 0;
    bool stopped = false;
    for (int r = 1; r <= g.MaxRows() && !stopped; ++r) {
        if (!RowTicked(g, r))
            continue;
        const QString kanri = g.GetText(4, r);
        const double no1 = Val(g.GetText(6, r));
        if (text.CutShort(kanri, no1))
            break;
        SetRowTick(g, r, false);
        try {
            LotTransaction scope;
            Database *db = OpenAreaFactorStore(scope);
            if (db) {
                Recordset &rs = scope.Table(db, U("主テーブル"));
                rs.SetIndex(QStringLiteral("IDX1"));
                for (const AreaFactorRow &e : text.rows)
                    if (e.kanri == kanri && e.no1 == no1)
                        PutAreaFactorRow(rs, e);
            }
            stopped = !db || !scope.Commit();
        } catch (const DbError &e) {
            ShowErrorBox(e, hoseiPath);
            stopped = true;
        }
        if (stopped) {
            SetRowTick(g, r, true);
            break;
        }
        ++restored;
        progress(QString(), restored, ticked);
    }
    if (!stopped && text.cut) {
        ShowErrorBox(kErrPastEnd, pastEndText(), path);
        stopped = true;
    }
    ApplyOrder(order);
    if (showStatus)
        showStatus(QString());
    if (!stopped)
        MsgBox(VbFormat(restored, QStringLiteral("###0")) + U("件データを復元しました。"), vbInformation);
    return restored;
}

} // namespace doza
