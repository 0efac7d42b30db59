#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <optional>

#include "cases/CaseDrawingStore.h"
#include "common/ArchiveVolumes.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/ShellOps.h"
#include "lots/LotTransaction.h"
#include "merge/MergeRowCopy.h"
#include "merge/ui/CaseImport.h"
#include "merge/ui/CaseMergeRun.h"
#include "merge/ui/SI_Import.h"
#include "platform/db/DbError.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "shell/WorkFileCatalogue.h"
#include "storage/CaseKinds.h"
#include "storage/SentenceDbs.h"

namespace doza {

namespace {

// The kind word (事例区分) the last drawing list was loaded under.
const char *const kKindWordProperty = "caseDrawingKindWord";
const QString kCrLf = QStringLiteral("\r\n");
const QString kIdx1 = QStringLiteral("IDX1");

// The kind word of option i of the drawing tab; empty for the hidden forest option.
QString kindWordOf(int option) {
    static const char *const words[] = {"取引(宅地・見込地)", "", "収益(間接)", "造成事例", "賃貸事例"};
    return option >= 0 && option < 5 ? U(words[option]) : QString();
}

// Where the copy waits with the pictures it brings and those it replaces until the list is committed.
const char16_t kRunFolder[] = u"CaseDrawingMergeRun";

} // namespace

void Jirei_Zumen_Load(SI_Import &s) {
    const long sourceRow = SourceRowOfInput(s);
    const QString folder = sourceRow > 0 ? WorkFolderOfSlot(sourceRow) : QString();
    for (int i = 0; i < int(s.SSOption2.size()); ++i)
        if (s.SSOption2[size_t(i)]->isChecked() && !kindWordOf(i).isEmpty())
            s.setProperty(kKindWordProperty, kindWordOf(i));
    const QString word = s.property(kKindWordProperty).toString();
    const QString mapPath = folder.isEmpty() ? QString() : CaseDrawingStorePath(folder);
    if (mapPath.isEmpty() || !FileExists(mapPath)) {
        MsgBox(U("取込元の事例地の図面設定のデータが存在しません！") + kCrLf, vbInformation);
        return;
    }
    GridModel &g = s.drawings;
    g.SetMaxRows(0);
    const CaseDrawingKind *kind = CaseDrawingKindByName(word);
    if (word.isEmpty() || !kind) {
        MsgBox(U("事例の種類を選択してください！"), vbInformation);
        return;
    }
    const QString casePath = ResolvePath(folder + u'/' + CaseKindText(kind->row->workFile));
    if (!FileExists(casePath)) {
        MsgBox(U("取込元の事例マスタのデータが存在しません！") + kCrLf, vbInformation);
        return;
    }
    bool any = false;
    WithOpenDatabase(
        casePath,
        [&](Database &db) {
            Recordset rs = db.OpenRecordset(U("SELECT * FROM ") + CaseKindText(kind->row->header) +
                                                U(" WHERE 管理１ IS NOT NULL ORDER BY 管理１, 管理２"),
                                            RecordsetType::Snapshot);
            if (rs.IsEOF()) {
                Beep();
                MsgBox(U("対象データが存在しません！"), vbExclamation);
                return;
            }
            any = true;
            Recordset values = db.OpenRecordset(CaseKindText(kind->row->values), RecordsetType::Table);
            values.SetIndex(kIdx1);
            const bool withLotNo = word == u"取引(宅地・見込地)";
            int row = 0;
            for (; !rs.IsEOF(); rs.MoveNext()) {
                const QString k1 = Nz_Str(FieldValueNz(rs, U("管理１")));
                const double k2 = Nz_Num(FieldValueNz(rs, U("管理２")));
                g.SetMaxRows(++row);
                g.SetText(1, row, QStringLiteral("0"));
                g.SetText(2, row, k1);
                g.SetText(3, row, CStr(k2));
                g.SetText(6, row, Nz_Str(FieldValueNz(rs, U("事例番号"))));
                values.Seek(QStringLiteral("="), {k1, k2, 1.0, 4.0});
                g.SetText(7, row, values.NoMatch() ? QString() : CStr(Nz_Num(values.Value(U("値")))));
                QString address = Nz_Str(FieldValueNz(rs, U("所在地番")));
                if (withLotNo)
                    address += Nz_Str(FieldValueNz(rs, U("地番")));
                g.SetText(8, row, address);
                g.SetText(9, row, Nz_Str(FieldValueNz(rs, U("評価員"))));
            }
        },
        MissingDatabase::Report);
    if (!any)
        return;
    WithOpenDatabase(
        mapPath,
        [&](Database &db) {
            Recordset rs = db.OpenRecordset(U("図形１"), RecordsetType::Table);
            rs.SetIndex(kIdx1);
            for (int r = 1; r <= g.MaxRows(); ++r) {
                rs.Seek(QStringLiteral("="), {word, g.GetText(2, r), Val(g.GetText(3, r)), 0.0});
                if (rs.NoMatch())
                    continue;
                g.SetText(4, r, Nz_Str(rs.Value(U("位置図"))));
                g.SetText(5, r, Nz_Str(rs.Value(U("地形図"))));
            }
        },
        MissingDatabase::Report);
    if (g.MaxRows() > 0)
        g.SetActiveCell(4, 1);
}

void Jirei_Zumen_Import(SI_Import &s) {
    GridModel &g = s.drawings;
    const int count = MarkedCount(g);
    if (count == 0) {
        MsgBox(U("結合したい図面にチェックして下さい！"), vbExclamation);
        return;
    }
    const QString word = s.property(kKindWordProperty).toString();
    const MergeRows rows = MergeRowsOfInputs(s);
    if (!CheckMergeRows(rows))
        return;
    const QString srcMap = CaseDrawingStorePath(rows.sourceFolder);
    if (!FileExists(srcMap)) {
        MsgBox(U("取込元の事例地の図面設定のデータが存在しません！") + kCrLf, vbInformation);
        return;
    }
    // A damaged source stops the copy before anything in either folder changes.
    if (RefusedDamagedSource(srcMap))
        return;
    MeterStart(s, count);
    MadeInTarget made;
    bool done = false;
    std::optional<ErrInfo> failure;
    const QString stage = QDir::cleanPath(rows.targetFolder + u'/' + QString::fromUtf16(kRunFolder));
    bool staging = false;
    try {
        if (!made.folder(rows.targetFolder))
            throw DbError::make(dberr::CannotOpen, rows.targetFolder);
        const QString tgtMap = CaseDrawingStorePath(rows.targetFolder);
        if (!FileExists(tgtMap)) {
            Database db;
            Create_MapDB(tgtMap, db);
            made.file(tgtMap);
        }
        if (!PrepareWorkFolder(stage))
            throw DbError::make(dberr::CannotOpen, stage);
        staging = true;
        // The pictures take their names in the target with the list's commit, the files they replace set aside
        // (each in a folder of its own, so it keeps its name in the trash): a kill leaves both of one moment.
        UnitFileMoves pictures;
        pictures.stage = stage;
        pictures.discard = [](const QString &aside) { ShellDelete(aside, kShellDeleteFlags); };
        LotTransaction tx;
        Database *src = tx.OpenToRead(srcMap);
        Database *tgt = src ? tx.Open(tgtMap) : nullptr;
        if (tgt) {
            Recordset from = src->OpenRecordset(U("図形１"), RecordsetType::Table);
            from.SetIndex(kIdx1);
            KeyedTargetTable into(*tgt, U("図形１"));
            QStringList brought; // target names already replaced in this run
            int staged = 0;
            for (int r = 1; r <= g.MaxRows(); ++r) {
                if (g.GetText(1, r) != u"1")
                    continue;
                MeterStep(s, g.GetText(2, r) + U("-") + VbFormat(Val(g.GetText(3, r)), U("####")) + U("結合中・・・"));
                from.Seek(QStringLiteral("="), {word, g.GetText(2, r), Val(g.GetText(3, r)), 0.0});
                if (from.NoMatch())
                    continue;
                into.put(from);
                for (const char *field : {"位置図", "地形図"}) {
                    const QString name = Nz_Str(from.Value(U(field)));
                    if (!IsPlainFileName(name) || brought.contains(name, Qt::CaseInsensitive))
                        continue;
                    const QString source = ResolvePath(rows.sourceFolder + u'/' + name);
                    if (!IsFilePath(source))
                        continue;
                    const QString incoming = stage + QStringLiteral("/in%1").arg(++staged);
                    const QString copy = incoming + u'/' + name;
                    const QString aside = stage + QStringLiteral("/drawing%1").arg(staged);
                    if (!QDir().mkpath(incoming) || !QDir().mkpath(aside) || !CopyFileSafe(source, copy))
                        throw DbError::make(dberr::CannotOpen, copy);
                    // A picture there under another letter case is the one replaced.
                    const QString into = ResolvePath(rows.targetFolder + u'/' + name);
                    pictures.moves.push_back({copy, into, aside + u'/' + QFileInfo(into).fileName()});
                    brought << name;
                }
            }
            from.Close();
            CaseMergeFaultPoint();
            if (!pictures.moves.empty())
                tx.MoveAtCommit(std::move(pictures));
            done = tx.Commit();
        }
    } catch (const DbError &e) {
        failure = ErrInfo{e.number, e.description};
    } catch (const std::exception &e) {
        failure = ErrInfo{0, QString::fromUtf8(e.what())};
    }
    if (staging)
        QDir(stage).removeRecursively();
    if (!done) {
        made.Undo();
        MeterEnd(s, QString());
        if (failure)
            ShowErrorBox(*failure, srcMap);
        return;
    }
    MeterEnd(s, U("処理は終了しました。"));
}

} // namespace doza
