#include "publicfmt/write/AttributeFile.h"

#include <QFile>

#include <cstdio>

#include "cases/CaseKey.h"
#include "cases/CaseRows.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "common/ZipCommands.h"
#include "exchange/PubFmt2027.h"
#include "platform/db/DbKeptFiles.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

void tell(const char *what, const QString &name, const QString &path) {
    MsgBox(U("「") + name + U(what) + U("\r\n") + path, vbExclamation);
}

// Puts the whole text under its name, replacing a text of the same name.
bool putInPlace(const QString &temp, const QString &target) {
    return std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(target).constData()) == 0;
}

} // namespace

QString AttributeTextName(const QDateTime &started) {
    return started.toString(QStringLiteral("yyyyMMddHHmmss"));
}

AttributeFileResult JIREI_PTF(const AttributeFileRun &run, const PubCodeLists &codes, const PubRunHooks &hooks) {
    const int total = int(run.keys.size());
    if (hooks.progress)
        hooks.progress(0, total);
    const QString folder = AddBackslash(run.workFolder);
    const QString dbPath = folder + run.caseDbName;
    if (!FileExists(dbPath))
        return AttributeFileResult::NoDatabase;

    DbKeepOpenScope keepOpen;
    Database db;
    bool opened = false;
    try {
        opened = DB_Open(db, dbPath);
    } catch (const DbError &e) {
        // Damaged past the opener's retries.
        ShowErrorBox(e, dbPath);
    }
    if (!opened)
        return AttributeFileResult::Failed;

    const QString textName = AttributeTextName(run.started);
    const QString textPath = folder + textName;
    // Written under another name: a text cut short by a failure or a crash never stands under the stamp.
    const QString tempPath = textPath + QStringLiteral(".~part");
    ClsPubFmt2027 rec;
    rec.InitClass(0, 3);
    if (!rec.FileWriteOpenText(tempPath, true)) {
        DB_Close(db);
        tell("」を作成できませんでした。", textName, textPath);
        return AttributeFileResult::Failed;
    }
    bool failed = false, stopped = false;
    std::vector<int> handled; // the rows unticked so far
    try {
        CaseRowTable header(db, "取引宅地１");
        CaseRowTable correction(db, "取引宅地補正");
        CaseRowTable values(db, "取引宅地２");
        CaseRowTable codeRows(db, "取引宅地３");
        AttributeRecordFiller filler(rec, codes, header, correction, run.bothForLeasehold);
        const KeyWalk walk = WalkCaseKeys(run.keys, hooks, U("取引事例（宅地）"), [&](const PubCaseKey &k) {
            const CaseKey key{k.kanri1, k.kanri2};
            if (const CaseRow *row = header.firstOf(key)) {
                const CaseValueRows v2(values, key);
                const CaseValueRows v3(codeRows, key);
                filler.Fill({key, *row, correction.firstOf(key), v2, v3});
                if (rec.FileWrite_JireiH23(true) != 0) {
                    tell("」に書き込めませんでした。", textName, textPath);
                    return false;
                }
            }
            handled.push_back(k.row); // the walk unticks it next
            return true;
        });
        failed = walk == KeyWalk::Failed;
        stopped = walk == KeyWalk::Stopped;
    } catch (const DbError &e) {
        failed = true;
        ShowErrorBox(e, dbPath);
    }
    // The last lines may reach the disc only at the close (a full disc).
    if (!rec.FileCloseText() && !failed) {
        failed = true;
        tell("」に書き込めませんでした。", textName, textPath);
    }
    DB_Close(db);
    if (!failed && !putInPlace(tempPath, textPath)) {
        failed = true;
        tell("」を作成できませんでした。", textName, textPath);
    }
    // Nothing of the run is delivered: its rows are to be made again.
    const auto giveTicksBack = [&] {
        if (hooks.retick)
            for (int row : handled)
                hooks.retick(row);
        return AttributeFileResult::Failed;
    };
    if (failed) {
        QFile::remove(tempPath);
        return giveTicksBack();
    }

    const QString archive = folder + U(kAttributeArchiveName);
    if (FileExists(archive))
        ShellDelete(archive, kShellDeleteFlags);
    // Kept when the trash could not take it and the user would not delete it for good.
    if (FileExists(archive))
        return giveTicksBack();
    if (!Zip_Create(textPath, archive, PubFmtArchivePassword()))
        return giveTicksBack();
    return stopped ? AttributeFileResult::Stopped : AttributeFileResult::Written;
}

} // namespace doza
