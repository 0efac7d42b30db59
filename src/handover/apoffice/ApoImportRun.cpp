#include "handover/apoffice/ApoImportRun.h"

#include <QDir>
#include <map>

#include "cases/drawingbackup/DrawingBackupSet.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "grid/GridModel.h"
#include "handover/apoffice/ApoApproachImport.h"
#include "handover/apoffice/ApoListFiles.h"
#include "handover/apoffice/ApoSetImport.h"
#include "handover/othersystems/ImportLotGrid.h"
#include "handover/othersystems/QuotedLine.h"
#include "lots/LotTransaction.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/fs/DirList.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "settings/DefaultInfo.h"

namespace doza {

namespace {

// The original's run-time error numbers for the retry prompt.
constexpr int kErrFileNotFound = 53;
constexpr int kErrPathAccess = 75;

QString joinPath(const QString &folder, const QString &name) {
    return AddBackslash(folder) + name;
}

// The listing's and the copy's retry prompt: true when the user chose OK.
bool askRetry(int number, const QString &description) {
    return DrawingRetryPrompt(number, description, true, vbQuestion, U("複写エラー"));
}

// Copies the set's files of one disc; false when the user stopped at a failing file.
bool copyDisc(const QString &disc, const QString &staging) {
    const QStringList &wanted = ApoSetFileNames();
    const QStringList onDisc = DirEntries(AddBackslash(disc));
    const QStringList staged = DirEntries(AddBackslash(staging));
    for (const QString &name : onDisc) {
        if (!wanted.contains(name.toUpper()))
            continue;
        // The staging folder holds one file per name whatever its letter case: the disc's spelling replaces it.
        for (const QString &old : staged)
            if (old != name && old.compare(name, Qt::CaseInsensitive) == 0)
                KillIfExists(joinPath(staging, old));
        while (!CopyFileSafe(joinPath(disc, name), joinPath(staging, name))) {
            if (!askRetry(kErrPathAccess,
                          U("パス/ファイル アクセス エラーです。") + U("【Path】： ") + joinPath(disc, name)))
                return false;
        }
    }
    return true;
}

// The rows of a master as a code -> name table, the first row of each code winning.
using CodeNames = std::map<double, QString>;

// A master's table マスタ walked on IDX1 (the municipality master by 行番号, the appraiser master by コード): the
// name field of the first row of each code, trailing blanks removed; rows with a blank name passed over when
// asked (the municipality master), else kept (a null name as the empty text).
CodeNames readCodeNames(const QString &path, const QString &nameField, bool skipBlank) {
    CodeNames out;
    Database db;
    if (!DB_OpenReadOnly(db, path))
        throw DbError{3051, path};
    {
        Recordset rs = db.OpenRecordset(U("マスタ"), RecordsetType::Table);
        rs.SetIndex(U("IDX1"));
        for (; !rs.IsEOF(); rs.MoveNext()) {
            // The municipality master's rows are counted from 1: a row numbered below that is no municipality.
            if (skipBlank && rs.Value(U("行番号")).toDouble() < 1)
                continue;
            const QString name = rs.Value(nameField).toString();
            if (!skipBlank || !name.trimmed().isEmpty())
                out.emplace(rs.Value(U("コード")).toDouble(), skipBlank ? RTrimBlanks(name) : name);
        }
    }
    DB_Close(db);
    return out;
}

// Runs a step until it succeeds or the user stops: false when stopped.
template <class F> bool withRetry(F step) {
    for (;;) {
        try {
            step();
            return true;
        } catch (const DbError &e) {
            if (!askRetry(int(e.number), e.description))
                return false;
        }
    }
}

} // namespace

QString ApoStagingFolder(const QString &workFolder) {
    return joinPath(workFolder, U("APOfficeData"));
}

const QStringList &ApoSetFileNames() {
    static const QStringList names{U("0051.TXT"),    U("00511.TXT"), U("00701.TXT"), U("00702.TXT"),   U("00703.TXT"),
                                   U("JIREI10.TXT"), U("0071.TXT"),  U("0072.TXT"),  U("JIREI41.TXT"), U("JIREI42.TXT"),
                                   U("0052.TXT"),    U("0061.TXT"),  U("0053.TXT"),  U("0062.TXT")};
    return names;
}

QString ApoDiscMarkerName() {
    return U("DiskFlg1.txt");
}

int ApoCopyDiscs(const QString &firstDisc, const QString &staging, const ApoCopyHooks &hooks) {
    const auto status = [&](const QString &text) {
        if (hooks.status)
            hooks.status(text);
    };
    status(U("ただ今、データ複写中・・・"));
    int discs = 0;
    const bool ready = withRetry([&] {
        if (!MakeFolderTree(staging))
            throw DbError{kErrPathAccess, U("パス/ファイル アクセス エラーです。") + U("【Path】： ") + staging};
        const int r = ShellDelete(joinPath(staging, U("*.*")), kShellDeleteFlags);
        if (r != kShellOk && r != kShellFileNotFound)
            throw DbError{kErrPathAccess, U("パス/ファイル アクセス エラーです。") + U("【Path】： ") + staging};
    });
    QString disc = firstDisc;
    for (int n = 1; ready; ++n) {
        const bool follows = FileExists(joinPath(disc, ApoDiscMarkerName()));
        if (!copyDisc(disc, staging))
            break;
        discs = n;
        if (!follows || !hooks.nextDisc)
            break;
        const QString next = hooks.nextDisc(n + 1, disc);
        if (next.isEmpty())
            break;
        disc = next;
    }
    status(U(" "));
    return discs;
}

int ApoListLots(const QString &staging, GridModel &lotGrid, ApoCaseGrids &caseGrids,
                const std::function<void(const QString &)> &status) {
    using namespace import_grid;
    int n = 0;
    const auto show = [&](const QString &text) {
        if (status)
            status(text);
    };
    const auto finish = [&] {
        lotGrid.SetActiveCell(1, 1);
        show(VbFormat(n, U("###,###")) + U("　件　のデータを呼び出しました。"));
        return n;
    };
    caseGrids.Empty();
    for (ApoListStep step : ApoListOrder()) {
        bool stopped = false;
        for (;;) {
            ApoListFailure failure;
            if (RunApoListStep(step, staging, caseGrids, &failure))
                break;
            if (!askRetry(failure.number, failure.description)) {
                stopped = true;
                break;
            }
        }
        if (stopped)
            return finish();
    }

    const QString lotFile = joinPath(staging, U("0051.TXT"));
    if (!FileExists(lotFile)) {
        MsgBox(U("標準宅地調書") + lotFile + U("が存在しません！"), vbExclamation);
        return 0;
    }

    QuotedLineReader reader;
    if (!withRetry([&] {
            if (!reader.Open(lotFile))
                throw DbError{kErrFileNotFound, U("ファイルが見つかりません。") + lotFile};
        }))
        return finish();
    QStringList fields;
    const bool hasLine = reader.Next(fields);
    int pref = int(defaultInfo().gaSetteiPrefCode[0]);
    if (hasLine)
        pref = int(Val(FieldOr(fields, 0)));
    const QString pp = QStringLiteral("%1").arg(pref, 2, 10, QLatin1Char('0'));
    const QString appraiserPath = joinPath(folders().gszCaseMasterPath, U("MST_004_") + pp + U(".MDB"));
    const QString cityPath = joinPath(folders().gszCaseMasterPath, U("MST_003_") + pp + U(".MDB"));
    if (!FileExists(appraiserPath)) {
        MsgBox(U("鑑定評価員のマスタが存在しません！"), vbExclamation);
        return 0;
    }
    if (!FileExists(cityPath)) {
        MsgBox(U("市区町村のマスタが存在しません！"), vbExclamation);
        return 0;
    }
    CodeNames appraisers, cities;
    if (!withRetry([&] {
            appraisers = readCodeNames(appraiserPath, U("評価員"), false);
            cities = readCodeNames(cityPath, U("内容"), true);
        }))
        return finish();

    lotGrid.SetMaxRows(0);
    for (bool more = hasLine; more; more = reader.Next(fields)) {
        ++n;
        lotGrid.SetMaxRows(n);
        show(U("ただ今、　") + VbFormat(n, U("#####")) + U("　件　呼出中・・・"));
        lotGrid.SetText(Tick, n, QStringLiteral("0"));
        const double city = Val(FieldOr(fields, 1));
        lotGrid.SetText(CityCode, n, CStr(city));
        if (city != 0)
            if (const auto it = cities.find(city); it != cities.end())
                lotGrid.SetText(Shiku, n, it->second);
        // The converters compare this text with the same field as they read it, so it goes in unchanged.
        lotGrid.SetText(LotNo, n, FieldOr(fields, 2));
        const double lotNo = Val(FieldOr(fields, 3));
        lotGrid.SetText(LotNo2, n, lotNo == 0 ? QString() : CStr(lotNo));
        const double appraiser = Val(FieldOr(fields, 4));
        if (appraiser != 0)
            if (const auto it = appraisers.find(appraiser); it != appraisers.end())
                lotGrid.SetText(Appraiser, n, it->second);
        lotGrid.SetText(Location, n, FieldOr(fields, 8));
    }
    reader.Close();
    return finish();
}

ApoImportSteps StandardApoImportSteps() {
    using Converter = ApoConvertResult (*)(const QString &, const QString &, const GridModel &, const ApoCaseGrids &,
                                           const ApoLotArgs &, const ApoStatusLine &);
    const auto lotStep = [](Converter convert) {
        return [convert](const ApoLotStepContext &c) {
            return convert(c.staging, c.workFolder, *c.lotGrid, *c.caseGrids, c.lot, c.status);
        };
    };
    // A whole-set step that fails has not told the user yet.
    const auto told = [](bool ok, const ApoListFailure &failure) {
        if (!ok && !failure.description.isEmpty())
            ShowErrorBox(failure.number, failure.description);
        return ok;
    };
    ApoImportSteps steps;
    steps.DATA_SI_05 = lotStep(DATA_SI_05);
    steps.DATA_SI_06 = lotStep(DATA_SI_06);
    steps.DATA_SI_07 = lotStep(DATA_SI_07);
    steps.DATA_SI_08 = lotStep(DATA_SI_08);
    steps.DATA_SI_04 = [told](const ApoSetStepContext &c) {
        ApoListFailure f;
        return told(DATA_SI_04(c.workFolder, c.shikuNo, &f), f);
    };
    steps.DATA_SET_1 = [told](const ApoSetStepContext &c) {
        ApoListFailure f;
        return told(DATA_SET_1(c.workFolder, &f), f);
    };
    steps.DATA_SO_01 = [told](const ApoSetStepContext &c) {
        ApoListFailure f;
        return told(DATA_SO_01(c.workFolder, c.staging, &f), f);
    };
    return steps;
}

ApoImportSteps &apoImportSteps() {
    static ApoImportSteps steps = StandardApoImportSteps();
    return steps;
}

ApoLotOutcome ApoImportLot(const ApoLotStepContext &ctx) {
    ApoLotOutcome out;
    const ApoImportSteps &steps = apoImportSteps();
    try {
        LotTransaction tx; // every converter joins it: the lot is all old or all new
        // Inside this save a converter's write failure is thrown; a result that is not ok without one means a
        // file it needs is missing (told or passed over quietly) and nothing was written, so the lot goes on.
        const auto take = [&](const ApoConvertResult &r) {
            if (!(r.screenKey == LotKey{}))
                out.screenKey = r.screenKey;
        };
        take(DATA_SI_02(ctx.staging, ctx.workFolder, *ctx.lotGrid, ctx.lot, ctx.status));
        for (const ApoLotStep *step : {&steps.DATA_SI_05, &steps.DATA_SI_06, &steps.DATA_SI_07, &steps.DATA_SI_08})
            if (*step)
                take((*step)(ctx));
        take(DATA_SI_09(ctx.staging, ctx.workFolder, *ctx.lotGrid, ctx.lot, ctx.status));
        if (!tx.Commit())
            return {};
        out.ok = true;
        return out;
    } catch (const ApoRowRefused &) {
    } catch (const DbError &e) {
        ShowErrorBox(e);
    } catch (const std::exception &e) {
        ShowErrorBox(0, QString::fromLocal8Bit(e.what()));
    }
    return {};
}

void ApoImportWholeSet(const ApoSetStepContext &ctx) {
    const ApoImportSteps &steps = apoImportSteps();
    for (const ApoSetStep *step : {&steps.DATA_SI_04, &steps.DATA_SET_1, &steps.DATA_SO_01}) {
        if (!*step)
            continue;
        try {
            LotTransaction tx;
            if ((*step)(ctx))
                tx.Commit();
        } catch (const DbError &e) {
            ShowErrorBox(e);
        } catch (const std::exception &e) {
            ShowErrorBox(0, QString::fromLocal8Bit(e.what()));
        }
    }
}

} // namespace doza
