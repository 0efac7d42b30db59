// The restore run of the case kinds: the set read whole once as a check, then record by record in file
// order, the ticked ones saved through the kind's card session, then the fixes of the case database, the
// drawings of the ticked cases and the PDF folder of a case archive.
#include <QFileInfo>
#include <algorithm>
#include <memory>
#include <vector>

#include "backup/restore/CaseKindRestore.h"
#include "backup/restore/MasterRestore.h"
#include "backup/restore/RestoreListings.h"
#include "cases/CardBatchRun.h"
#include "cases/CaseCardSession.h"
#include "cases/TransactionCard.h"
#include "cases/cardtext/CardTextFrame.h"
#include "cases/cardtext/CaseCardText.h"
#include "cases/cardtext/TransactionCardText.h"
#include "cases/drawingbackup/DrawingBackupRun.h"
#include "cases/drawingbackup/DrawingStaging.h"
#include "cases/transaction/AllocationSheet.h"
#include "cases/transaction/AllocationStore.h"
#include "common/Context.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/TextFile.h"
#include "platform/db/DbError.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/DefaultInfo.h"
#include "shell/AppContext.h"
#include "shell/OverwriteQuestion.h"
#include "storage/CaseTableMigrations.h"
#include "storage/LotDbFixes.h"
#include "storage/TemplateTableRefresh.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

// The files of a run: the main file, the road-width file and the allocation file, each at its first record.
struct SetFiles {
    QString mainPath, secondPath, allocationPath;
    bool newAllocationLayout = false;
    ClsTextFile main, second, allocation;
    bool hasSecond = false, hasAllocation = false;
    CardTextHeader header;

    // Throws CardTextError for a file that cannot be opened or has no header.
    void open() {
        if (!main.ReadOpenText(mainPath))
            throw CardTextError(mainPath + U(" を開けません。"));
        header = ReadCardTextHeader(main);
        hasSecond = !secondPath.isEmpty() && second.ReadOpenText(secondPath);
        if (hasSecond)
            ReadCardTextHeader(second);
        hasAllocation = !allocationPath.isEmpty() && allocation.ReadOpenText(allocationPath);
        if (hasAllocation)
            ReadCardTextHeader(allocation);
    }
    ~SetFiles() {
        main.CloseText();
        second.CloseText();
        allocation.CloseText();
    }
};

// The session's hooks as the run needs them, put back when it ends.
class SessionForRun {
public:
    SessionForRun(CaseCardSession &s, bool keepSheets)
        : m_s(s), m_ask(s.askOverwrite), m_afterSave(s.afterSave), m_current(s.current), m_path(s.mdbPath) {
        s.overwriteAnswer = appContext().giMsg1Answer;
        s.askOverwrite = [](const QString &text) {
            appContext().gszMsg1Text = text;
            return AskOverwrite();
        };
        // Without the allocation file a stored case keeps the sheet it has.
        if (!keepSheets)
            s.afterSave = nullptr;
    }
    // The card keeps the case it showed: the run never puts a record on it.
    ~SessionForRun() {
        m_s.current = m_current;
        m_s.mdbPath = m_path;
        m_s.askOverwrite = m_ask;
        m_s.afterSave = m_afterSave;
    }

private:
    CaseCardSession &m_s;
    std::function<int(const QString &)> m_ask;
    std::function<void(CardBuffer &)> m_afterSave;
    CaseKey m_current;
    QString m_path;
};

bool sameKey(const QStringList &record, const CaseKey &key) {
    return record.size() > 2 && record[1] == key.kanri1 && Val(record[2]) == key.kanri2;
}

// cnv_main: the drawing records of the ticked cases, matched by their key (the set holds records of the
// copied cases that had drawings only, so its order is not the grid's).
void restoreDrawings(const CaseKindRestore &kind, MasterRestore &screen) {
    GridModel &g = screen.grid();
    std::vector<CaseKey> keys;
    for (int r = 1; r <= g.MaxRows(); ++r)
        if (RowTicked(g, r))
            keys.push_back({g.GetText(2, r), Val(g.GetText(3, r))});
    if (keys.empty())
        return;
    if (!UnpackDrawingVolumes(screen.owner, screen.sourceFolder, DrawingStagingFolder(), U(kind.drawingKind)))
        return;
    // The folder screen trims each item of the drawing text; the ZIP screen takes them as they stand.
    DrawingText text;
    if (!ReadStagedDrawings(DrawingSetKind::Cases, QString(), text, screen.zip))
        return;
    std::vector<bool> marked(text.records.size(), false);
    bool any = false;
    for (size_t i = 0; i < text.records.size(); ++i)
        for (const CaseKey &k : keys)
            if (sameKey(text.records[i], k)) {
                marked[i] = true;
                any = true;
            }
    if (!any)
        return;
    DrawingProgress progress;
    progress.owner = screen.owner;
    progress.meter = [&screen](int value, int maximum) {
        if (screen.showMeter)
            screen.showMeter(value, maximum < 0 ? value : maximum);
    };
    progress.setMeter(0, int(std::count(marked.begin(), marked.end(), true)));
    RestoreDrawingRecords(DrawingSetKind::Cases, text, marked, progress, [&](int record) {
        const QStringList &v = text.records[size_t(record - 1)];
        for (int r = 1; r <= g.MaxRows(); ++r)
            if (RowTicked(g, r) && sameKey(v, {g.GetText(2, r), Val(g.GetText(3, r))}))
                SetRowTick(g, r, false);
    });
}

void runFixes(const CaseKindRestore &kind, const QString &db) {
    const QFileInfo info(db);
    const QString folder = info.absolutePath(), name = info.fileName();
    try {
        if (kind.transaction)
            FixGradeTexts_T01(db);
        FixCoverageWordInFolder(folder, kFixUnguarded);
        if (kind.transaction || kind.development)
            FixGasField(folder, name, false);
        if (kind.transaction)
            FixEraFields_T01(folder, name, false);
    } catch (const DbError &e) {
        ShowErrorBox(e, db);
    }
}

} // namespace

int RestoreCaseKind(const CaseKindRestore &kind, MasterRestore &screen) {
    const QString caller = QLatin1String(kind.caller);
    const CaseCardTextKind *text = FindCaseCardTextKind(caller);
    if (!text)
        return -1;
    const bool sibling = screen.fileFormat == 1;
    const QString folder = AddBackslash(screen.sourceFolder);
    const auto inSource = [&](CardTextFile f) {
        const QString name = CardTextFileName(caller, f, sibling);
        return name.isEmpty() ? QString() : ResolvePath(folder + name);
    };
    SetFiles files;
    files.mainPath = inSource(CardTextFile::Main);
    if (kind.transaction && !sibling && RoadWidthRuleInForce() && FileExists(inSource(CardTextFile::RoadWidth)))
        files.secondPath = inSource(CardTextFile::RoadWidth);
    if (kind.transaction && screen.restoreAllocation) {
        const QString path = inSource(CardTextFile::Allocation);
        if (FileExists(path)) {
            files.newAllocationLayout = IsNewAllocationLayout(path);
            files.allocationPath = path;
        } else {
            MsgBox(U("配分法ファイルが存在しません！"), vbExclamation);
        }
    }
    GridModel &g = screen.grid();
    try {
        files.open();
    } catch (const CardTextError &e) {
        MsgBox(e.message, vbExclamation);
        return -1;
    }
    const QString tag = files.header.tag;
    if (!screen.CheckTextVersion(tag))
        return -1;

    CaseCardTextOptions options;
    options.siblingNaming = sibling;
    options.zipScreen = screen.zip;
    if (kind.transaction && sibling) {
        const int answer =
            MsgBox(U("所在及び地番はそのまま取り込みます。\n分割する場合（小字は地番に含む）は[いいえ]を押して下さい。"),
                   vbYesNoCancel | vbQuestion);
        if (answer == vbCancel)
            return -1;
        options.splitChoice = answer == vbNo ? 1 : 0;
    }

    // The whole set once before the first store: a damaged file stores nothing.
    try {
        SetFiles probe;
        probe.mainPath = files.mainPath;
        probe.secondPath = files.secondPath;
        probe.allocationPath = files.allocationPath;
        probe.open();
        CardBuffer card;
        std::unique_ptr<AllocationSheet> sheet;
        if (probe.hasAllocation)
            sheet = std::make_unique<AllocationSheet>();
        for (int r = 1; r <= g.MaxRows(); ++r) {
            text->read(card, tag, probe.main, probe.hasSecond ? &probe.second : nullptr, options);
            if (sheet) {
                if (probe.allocation.EOFText())
                    throw CardTextError(probe.allocationPath + U(" は記録の途中で終わっています。"));
                LOAD_KAN_DENTAKU_TXT(*sheet, tag, probe.allocation, probe.newAllocationLayout);
            }
        }
        // NUL characters or bytes of another code page would be stored as they decode.
        for (const ClsTextFile *f : {&probe.main, &probe.second, &probe.allocation})
            if (f->Fault() != TextFault::None)
                throw CardTextError(TextFaultMessage(f->FullPath(), f->Fault(), f->FaultLine()));
    } catch (const CardTextError &e) {
        MsgBox(e.message + U("\n復元を中止しました。"), vbExclamation);
        return -1;
    }

    CaseCardSession &session = kind.session();
    const QString db = session.OwnPath();
    if (!FileExists(db)) {
        MsgBox(db + U(" が存在しません！\n復元を中止しました。"), vbExclamation);
        return -1;
    }
    const bool fixTradeDates = kind.transaction && QString::compare(tag, U("H23"), Qt::CaseSensitive) < 0;
    const int ticked = TickedRowCount(g);
    int restored = 0;
    {
        SessionForRun hooks(session, files.hasAllocation);
        CardBatchRun keepOpen;
        for (int r = 1; r <= g.MaxRows(); ++r) {
            CardBuffer card;
            try {
                text->read(card, tag, files.main, files.hasSecond ? &files.second : nullptr, options);
            } catch (const CardTextError &e) {
                MsgBox(e.message, vbExclamation);
                break;
            }
            if (files.hasAllocation) {
                AllocationSheet &sheet = transactionAllocationSheet();
                sheet.ClearData();
                LOAD_KAN_DENTAKU_TXT(sheet, tag, files.allocation, files.newAllocationLayout);
            }
            if (!RowTicked(g, r))
                continue;
            const CaseKey key{g.GetText(2, r), Val(g.GetText(3, r))};
            screen.progress(U("ただ今、「") + key.kanri1 + u'-' + QString::number(key.kanri2, 'g', 15) + U("」復元中・・・"),
                            restored, ticked);
            session.current = key;
            session.mdbPath = db;
            CaseSaveResult result = CaseSaveResult::NoFile;
            try {
                result = session.Save(card);
            } catch (const DbError &e) {
                ShowErrorBox(e, db);
                break;
            }
            appContext().giMsg1Answer = session.overwriteAnswer;
            if (result == CaseSaveResult::NoFile)
                break;
            if (fixTradeDates) {
                try {
                    FixTradeDateEra_T01(db, key.kanri1, key.kanri2);
                } catch (const DbError &e) {
                    ShowErrorBox(e, db);
                }
            }
            restored += result == CaseSaveResult::Saved ? 1 : 0;
            screen.progress(QString(), restored, ticked);
        }
        if (files.hasAllocation)
            transactionAllocationSheet().ClearData();
    }
    files.main.CloseText();
    files.second.CloseText();
    files.allocation.CloseText();
    runFixes(kind, db);
    if (kind.drawingKind && screen.restoreDrawings)
        restoreDrawings(kind, screen);
    if (kind.drawingKind && screen.zip)
        screen.pdfFolder = RestorePdfFolder(screen.owner, screen.sourceFolder, screen.archivePath);
    return restored;
}

} // namespace doza
