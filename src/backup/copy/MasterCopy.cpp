/*
 * Turns the ticked rows of the caller's list into text files in a staging folder and has that
 * folder packed onto the target. Run prepares the folder, picks the writer by caller name and
 * starts it under a retry loop, where a thrown error leads to a question and OK starts the writer
 * again from its first row. The single-set writers load each record, check its texts and write it;
 * texts that cannot be carried make them drop the staged files, otherwise they end in pack. Rows
 * written are queued in m_packedRows, and pack clears their ticks only after the archive has
 * reached the target. The bulk caller differs: each ticked kind is handed to the bulk exchange,
 * which receives the staging and target folders itself.
 */
#include "backup/copy/MasterCopy.h"

#include <QDateTime>
#include <QFile>
#include <QDir>
#include <QDirIterator>
#include <vector>

#include "appraisal/tables/BulkFileExchange.h"
#include "appraisal/tables/ComparisonTableStore.h"
#include "appraisal/tables/FactorItemSetStore.h"
#include "appraisal/tables/TableTextRecords.h"
#include "cases/CardBatchRun.h"
#include "cases/CardBuffer.h"
#include "cases/CaseCardSession.h"
#include "cases/CaseCardStore.h"
#include "cases/DevelopmentCard.h"
#include "cases/DirectCard.h"
#include "cases/IndirectCard.h"
#include "cases/RentalCard.h"
#include "cases/TransactionCard.h"
#include "cases/cardtext/CardTextFrame.h"
#include "cases/cardtext/CaseCardText.h"
#include "cases/cardtext/TransactionCardText.h"
#include "cases/points/PointCard.h"
#include "cases/points/PointCardText.h"
#include "cases/transaction/AllocationSheet.h"
#include "cases/transaction/AllocationStore.h"
#include "common/ArchiveVolumes.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/PickList.h"
#include "common/TextFile.h"
#include "common/UncarriedTexts.h"
#include "platform/text/TextLiterals.h"
#include "factors/ComparisonTable.h"
#include "factors/FactorItemSet.h"
#include "platform/archive/ZipArchive.h"
#include "platform/db/DbError.h"
#include "platform/fs/FsError.h"
#include "platform/instance/ProgramFolder.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "reports/arealists/BulkAreaFactorFiles.h"
#include "settings/ChoiceMasters.h"
#include "settings/DefaultInfo.h"
#include "shell/MasterCopySource.h"

namespace doza {

namespace {

// The kinds whose cases carry drawings copy them with the set; their ticks are cleared by the drawing text.
const CaseCopyKind kCaseKinds[] = {
    {"SI_T01", "取引(宅地・見込地)", "Qv固定Zip_取引宅地", false},
    {"SI_S01", nullptr, nullptr, true},
    {"SI_S02", "収益(間接)", nullptr, false},
    {"SI_S05", "賃貸事例", "Qv固定Zip_賃貸事例", false},
    {"SI_Z01", "造成事例", "Qv固定Zip_造成事例", false},
};

// The archives of the bulk export screen, in the order of its boxes.
const char *const kBulkArchives[] = {"SI_HJN", "SI_YOU_1", "SI_YOU_2", "SI_YOU_3", "SI_YOU_4"};

QString countText(int n) {
    return VbFormat(n, QStringLiteral("####"));
}

// May be null when the caller has no list. MasterCopyTickedRows then yields no rows, so the
// writers return before they reach cell, number or untick, which use the pointer unchecked.
GridModel *sourceList() {
    return CurrentMasterCopySource().list;
}

std::vector<int> tickedRows() {
    return MasterCopyTickedRows();
}

QString cell(int col, int row) {
    return sourceList()->GetText(col, row);
}

double number(int col, int row) {
    return Val(cell(col, row));
}

// Column 1 holds the tick; the key parts of a record start at column 2.
void untick(int row) {
    sourceList()->SetText(1, row, QStringLiteral("0"));
}

// Runs one step until it succeeds or the retry box is answered with Cancel (false then).
template <class Step> bool withRetry(Step &&step) {
    // The step is repeated as a whole, so it must be able to start afresh over what a failed
    // attempt left behind. Exceptions of other types than those caught here pass through to the
    // caller.
    for (;;) {
        try {
            step();
            return true;
        } catch (const CardTextError &e) {
            // Text errors of cards and tables carry a message but no number, so they are reported
            // under the fixed number 62.
            if (!MasterCopyRetry(62, e.message))
                return false;
        } catch (const TableTextError &e) {
            if (!MasterCopyRetry(62, e.message))
                return false;
        } catch (const TextFileError &e) {
            if (!MasterCopyRetry(e.number, e.description))
                return false;
        } catch (const DbError &e) {
            if (!MasterCopyRetry(e.number, e.description))
                return false;
        } catch (const FsError &e) {
            if (!MasterCopyRetry(e.number, e.description))
                return false;
        }
    }
}

// Opens a text file of the staging folder for output; an error the retry box can name.
void openOut(ClsTextFile &file, const QString &path) {
    // WriteOpenText reports failure by its result. Turning that into an exception lets it reach
    // the retry box like a database or file system error.
    if (!file.WriteOpenText(path, true))
        throw TextFileError(75, path + U(" を作成できません。"));
}

// The header's count is 16 bits: a larger set is refused before any file is made.
void refuseOverflow(std::size_t rows) {
    // 32767 rows still pass and 32768 throw. The writers call this before they open a file, so an
    // oversized set leaves nothing half written.
    if (rows > 32767)
        throw TextFileError(6, U("オーバーフローしました。"));
}

} // namespace

// Row numbers start at 1 and MaxRows itself is included. The result is a snapshot in ascending
// order, so ticks cleared later do not disturb a loop over it.
std::vector<int> MasterCopyTickedRows() {
    std::vector<int> rows;
    if (GridModel *list = sourceList())
        for (int r = 1; r <= list->MaxRows(); ++r)
            if (CopySourceTicked(*list, r))
                rows.push_back(r);
    return rows;
}

bool MasterCopyRetry(long number, const QString &description, bool longForm) {
    Beep();
    QString text;
    // Number 71 gives the disk text in both forms, 52 only in the short one. With 52 the long form
    // shows the number and the description instead.
    if (number == 71 || (!longForm && number == 52))
        text = U("ディスクがセットされていません！");
    else if (longForm)
        text = U("エラー番号") + QString::number(number) + U("が発生しました。\n\nエラー内容：") + description + U("\n\n");
    else
        text = U("エラー番号") + QString::number(number) + U("が発生しました。");
    return MsgBox(text + U(" 継続しますか？"), vbOKCancel | vbQuestion, U("オープンエラー")) == vbOK;
}

// The pointer leads into the static table, so it stays valid for the whole run and must not be
// freed. The comparison is exact, including case.
const CaseCopyKind *CaseCopyKindOf(const QString &caller) {
    for (const CaseCopyKind &k : kCaseKinds)
        if (caller == QLatin1String(k.caller))
            return &k;
    return nullptr;
}

QString MasterArchiveBase(const QString &caller, const QString &setName) {
    if (CaseCopyKindOf(caller) || caller == u"SI_KOUJI" || caller == u"SI_KIJUN")
        return caller;
    // Both table callers share one archive name, while "SI_YOU_0" takes the name of the set on
    // screen, such as "SI_YOU_3".
    if (caller == u"SI_HJN_0" || caller == u"SI_HJN_1")
        return QStringLiteral("SI_HJN");
    if (caller == u"SI_YOU_0")
        return setName;
    if (caller == u"SI_OPT_008")
        return QStringLiteral("SI_HOSEI05");
    return QString();
}

QString MasterArchiveCaption(const QString &caller, int mode, const QString &setName,
                             const std::array<bool, 5> &bulkTicks) {
    if (mode == 1) {
        const CaseCopyKind *k = CaseCopyKindOf(caller);
        // The star stands for the time stamp, which PrepareStagingFolder adds only when the copy
        // starts.
        return k && k->zipBase ? U(k->zipBase) + QStringLiteral("*.zip") : QString();
    }
    if (caller == u"KAN_HIJUN_FD") {
        QStringList names;
        // Ticks 0 and 2 give "SI_HJN.zip , SI_YOU_2.zip"; with no tick the caption is empty.
        for (int i = 0; i < 5; ++i)
            if (bulkTicks[size_t(i)])
                names << QString::fromLatin1(kBulkArchives[i]) + QStringLiteral(".zip");
        return names.join(QStringLiteral(" , "));
    }
    const QString base = MasterArchiveBase(caller, setName);
    return base.isEmpty() ? QString() : base + QStringLiteral(".zip");
}

void MasterCopyRun::status(const QString &text) {
    // Each callback is optional; calling an empty std::function would throw, hence the test here
    // and in the two methods below.
    if (progress.status)
        progress.status(text);
}

void MasterCopyRun::meter(int value, int maximum) {
    if (progress.meter)
        progress.meter(value, maximum);
}

void MasterCopyRun::repaint() {
    if (progress.repaint)
        progress.repaint();
    // The window that owns the list is redrawn as well, so that cleared ticks become visible
    // there.
    if (CurrentMasterCopySource().repaint)
        CurrentMasterCopySource().repaint();
}

// Reads copiedCount, so the writer must have counted the current record already: the third of
// twelve shows as 3／12.
void MasterCopyRun::copying(int total, const QString &label) {
    status(countText(copiedCount) + U("／") + countText(total) + U("件 ただ今、「") + label + U("」複写中・・・"));
}

// Unticking is only queued here; the list itself changes in pack. A copy stopped before that
// leaves the rows ticked for another try.
void MasterCopyRun::recordDone(int row, bool untickRow) {
    if (untickRow)
        m_packedRows.push_back(row);
    meter(copiedCount);
    repaint();
}

bool MasterCopyRun::writeCheckedRows(const std::vector<int> &rows,
                                     const std::function<void(int row, UncarriedTexts &)> &write,
                                     const std::function<void()> &close, const QStringList &staged,
                                     const QString &fileName) {
    UncarriedTexts uncarried;
    // Kept so that a refused set does not count as copied: eight records written from 0 bring the
    // count to 8, and a refusal sets it back to 0.
    const int before = copiedCount;
    for (int row : rows) {
        // Counted before the write, because the status line shown by `write` includes the current
        // record.
        ++copiedCount;
        write(row, uncarried);
        recordDone(row, false);
    }
    // The files must be closed before the removal below, since Windows does not normally delete a
    // file that is still open.
    close();
    if (!uncarried.isEmpty()) {
        copiedCount = before;
        for (const QString &name : staged)
            QFile::remove(mainPath(name));
        refuse(uncarried, fileName);
        return false;
    }
    // Queued only once every row is through and no text was noted. If a write throws, this line is
    // not reached and the rows stay out of the queue.
    m_packedRows.insert(m_packedRows.end(), rows.begin(), rows.end());
    return true;
}

QString MasterCopyRun::mainPath(const QString &name) const {
    return AddBackslash(stagingPath) + name;
}

bool MasterCopyRun::PrepareStagingFolder() {
    stagingPath = AddBackslash(AppPath()) + QStringLiteral("ZIP");
    if (!PrepareWorkFolder(stagingPath, U("作業フォルダが作成できないので作業を続行できません。")))
        return false;
    if (mode == 1) {
        // Mode 1 needs a case kind with an archive base. "SI_S01" and "SI_S02" have none, so the
        // preparation fails for them without a message of its own.
        const CaseCopyKind *k = CaseCopyKindOf(caller);
        if (!k || !k->zipBase)
            return false;
        // Twelve digits down to the minute follow the base. The name is fixed once per run, so a
        // retry of the writer keeps the same archive name.
        archiveBaseName = U(k->zipBase) + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmm"));
        // Lies inside the staging folder, which therefore has to be prepared first.
        pdfFolder = stagingPath + QStringLiteral("/PDF");
        return PrepareWorkFolder(pdfFolder, U("作業フォルダ(\\PDF)が作成できないので作業を続行できません。"));
    }
    const QString base = MasterArchiveBase(caller, CurrentMasterCopySource().setName);
    // The bulk caller has no single base. Its name is left alone here and set by BulkTxt for each
    // kind.
    if (!base.isEmpty())
        archiveBaseName = base;
    // An empty path tells CaseTxt that there are no PDFs to remove after a refusal.
    pdfFolder.clear();
    return true;
}

void MasterCopyRun::pack() {
    std::vector<int> rows;
    // The swap empties the queue whatever the packing brings. If it stops, the local copy is
    // dropped and the rows keep their ticks.
    rows.swap(m_packedRows);
    if (!PackCopyFolder(stagingPath, targetFolder, 1)) {
        stopped = true;
        return;
    }
    for (int row : rows)
        untick(row);
    repaint();
}

// False has two meanings, told apart by `stopped`: still false when the preparation or the check
// of the bulk kinds ended the copy, true when a retry was cancelled, texts were refused or the
// packing stopped.
bool MasterCopyRun::Run() {
    stopped = false;
    if (!PrepareStagingFolder())
        return false;
    copiedCount = 0;
    // A negative maximum leaves the meter's range as it is; the writers set it once they know
    // their number of rows.
    meter(0, -1);
    // A writer run again after the retry box counts its records from the start.
    const auto run = [this](auto &&writer) {
        if (!withRetry([&] {
                copiedCount = 0;
                drawingsLeft = 0;
                m_packedRows.clear();
                writer();
            }))
            stopped = true;
    };
    if (const CaseCopyKind *k = CaseCopyKindOf(caller)) {
        run([&] { CaseTxt(*k); });
    } else if (caller == u"SI_KOUJI" || caller == u"SI_KIJUN") {
        const QString kind = caller == u"SI_KOUJI" ? U("公示地") : U("基準地");
        run([&] { KJN_TXT(kind); });
    } else if (caller == u"SI_HJN_0" || caller == u"SI_HJN_1") {
        run([&] { HJN_TXT(); });
    } else if (caller == u"SI_YOU_0") {
        const QString set = CurrentMasterCopySource().setName;
        // Finds the set number from the name: "SI_YOU_3" matches at k = 3 and runs YOU_TXT(3).
        for (int k = 1; k <= 4; ++k)
            if (set == QStringLiteral("SI_YOU_%1").arg(k))
                run([&] { YOU_TXT(k); });
    } else if (caller == u"SI_OPT_008") {
        run([&] { SI_OPT_008_TXT(); });
    } else if (caller == u"KAN_HIJUN_FD") {
        if (BulkFileExchange *bulk = ActiveBulkFileExchange()) {
            if (!bulk->CheckTickedKinds())
                return false;
            // Each kind has its own retry, so an error in kind 2 does not repeat kinds 0 and 1.
            // Cancel ends the loop and leaves the later kinds untouched.
            for (int k = 0; k < kBulkKinds; ++k)
                if (bulk->Check1[size_t(k)] && !withRetry([&] { BulkTxt(k); })) {
                    stopped = true;
                    break;
                }
        }
    }
    return !stopped;
}

// Works in a fixed order: write and check all cases, close the files, drop everything if a text
// was noted, then queue the rows, add the drawings and pack. The drawings and the archive thus
// depend on a complete and accepted set of texts.
void MasterCopyRun::CaseTxt(const CaseCopyKind &kind) {
    const CaseCardTextKind *text = FindCaseCardTextKind(caller);
    if (!text)
        return;
    const std::vector<int> rows = tickedRows();
    if (rows.empty())
        return;
    refuseOverflow(rows.size());
    const int total = int(rows.size());
    // The sibling format changes the names of the staged files and leaves out the road width file.
    const bool sibling = caseStore().giCaseFileFormat == 1;
    CaseCardSession &session = CardSessionOf(text->card());
    const QString db = session.OwnPath();
    const bool withAllocation = allocation && caller == u"SI_T01";
    const QString tag = CardTextCurrentTag();
    const bool withRoadWidth = caller == u"SI_T01" && !sibling && RoadWidthRuleInForce();
    const auto label = [](const CaseKey &key) {
        return key.kanri1 + U("－") + VbFormat(key.kanri2, QStringLiteral("######"));
    };
    // A missing case is noted inside the database callback and thrown after it. It is not skipped,
    // because the file header has already announced the full number of records.
    const auto load = [&](const CaseKey &key, CardBuffer &card) {
        bool loaded = false;
        WithOpenDatabase(db, [&](Database &d) {
            if (CaseExists(d, text->card(), key)) {
                ReadCaseCard(d, text->card(), key, card);
                loaded = true;
            }
        });
        if (!loaded)
            throw DbError(3021, label(key) + U(" のデータは存在しません！"));
    };
    meter(copiedCount, total);
    ClsTextFile main, second;
    openOut(main, mainPath(CardTextFileName(caller, CardTextFile::Main, sibling)));
    CardTextWriter(main).header(tag, total);
    // Stays null without a road width file. The card writer, the closing and the removal below all
    // go by this pointer.
    ClsTextFile *secondFile = nullptr;
    if (withRoadWidth) {
        openOut(second, mainPath(CardTextFileName(caller, CardTextFile::RoadWidth)));
        CardTextWriter(second).header(tag, total);
        secondFile = &second;
    }
    ClsTextFile allocationFile;
    if (withAllocation) {
        openOut(allocationFile, mainPath(CardTextFileName(caller, CardTextFile::Allocation, sibling)));
        CardTextWriter(allocationFile).header(tag, total);
    }
    CardBuffer card;
    {
        // Each case's texts, and its allocation sheet's, are checked as they go into the staged files: a text its
        // reader would end early is named with its case and item once every case has been read, and the staged
        // files and cards are then dropped unpacked, so that nothing is handed over.
        UncarriedTexts cards, sheets;
        // The check and the batch run live in the inner block, so both have ended before the files
        // are closed and the noted texts are examined.
        const int before = copiedCount;
        {
            CardTextCheck check(cards, true);
            check.nameFile(second, CardTextFileName(caller, CardTextFile::RoadWidth));
            // The case file stays open from one case to the next.
            const CardBatchRun batch;
            for (int row : rows) {
                ++copiedCount;
                const CaseKey key{cell(2, row), number(3, row)};
                copying(total, label(key));
                load(key, card);
                // Names the case under which the following texts are noted, so it must come before
                // the card is written.
                check.begin(label(key));
                text->write(card, key, tag, main, secondFile);
                if (withAllocation) {
                    // A new sheet for each case, so nothing is left over from the one before. Its
                    // texts are noted in a list of their own because they belong to another file.
                    AllocationSheet sheet;
                    Data_Get(sheet, key, AllocationDbPathBeside(db));
                    CheckKanDentakuText(sheet, key, sheets);
                    SAVE_KAN_DENTAKU_TXT(sheet, key, allocationFile);
                }
                if (mode == 1 && makePdf) {
                    // The number is printed with up to 15 significant digits, so "A" and 12 give
                    // "A-12.PDF" with no decimals or exponent.
                    const QString pdf = AddBackslash(pdfFolder) + key.kanri1 + u'-' +
                                        QString::number(key.kanri2, 'g', 15) + QStringLiteral(".PDF");
                    // A PDF that cannot be made goes to the retry box; OK then begins again with
                    // the first case, not with this one.
                    if (!makePdf(pdf, card, key))
                        throw TextFileError(75, pdf + U(" を作成できません。"));
                }
                meter(copiedCount);
                repaint();
            }
        }
        main.CloseText();
        if (secondFile)
            second.CloseText();
        if (withAllocation)
            allocationFile.CloseText();
        if (!cards.isEmpty() || !sheets.isEmpty()) {
            copiedCount = before;
            QFile::remove(mainPath(CardTextFileName(caller, CardTextFile::Main, sibling)));
            if (secondFile)
                QFile::remove(mainPath(CardTextFileName(caller, CardTextFile::RoadWidth)));
            if (withAllocation)
                QFile::remove(mainPath(CardTextFileName(caller, CardTextFile::Allocation, sibling)));
            // The test matters: Qt takes a QDir with an empty path as the current directory, and
            // its files would then be listed for removal.
            if (!pdfFolder.isEmpty())
                for (const QString &pdf : QDir(pdfFolder).entryList(QDir::Files))
                    QFile::remove(AddBackslash(pdfFolder) + pdf);
            // One message is shown per run. If sheets and cards both hold such texts, the sheets
            // are named first and the cards at the next attempt.
            if (!sheets.isEmpty())
                return refuse(sheets, CardTextFileName(caller, CardTextFile::Allocation, sibling));
            return refuse(cards, CardTextFileName(caller, CardTextFile::Main, sibling));
        }
    }
    // Runs after the texts have been accepted, so a refused set queues nothing. Kinds with
    // `untick` false are not queued here; their ticks are left to the drawing step.
    for (int row : rows)
        recordDone(row, kind.untick);
    // Must come before pack, because the drawing set is put into the staging folder and travels in
    // the same archive.
    if (drawings && kind.drawingKind)
        SI_MAP_txt(kind);
    pack();
}

void MasterCopyRun::KJN_TXT(const QString &kind) {
    const std::vector<int> rows = tickedRows();
    if (rows.empty())
        return;
    refuseOverflow(rows.size());
    const int total = int(rows.size());
    // The kind decides both the database and the file names: the base gives "SI_KOUJI.TXT" and its
    // companion "SI_KOUJI2.TXT".
    const QString base = kind == u"公示地" ? QStringLiteral("SI_KOUJI") : QStringLiteral("SI_KIJUN");
    PointCard card;
    const auto load = [&](int row) {
        // The first part of the key stands in column 5, ahead of columns 2 to 4; the status line
        // uses the same order.
        card.current = PointKey{number(5, row), cell(2, row), number(3, row), number(4, row)};
        card.mdbPath = PointDbPath(kind);
        const int oldBatch = workFile().gvBatchMode;
        workFile().gvBatchMode = 1;
        const bool loaded = KJN_LoadCard(card, kind, true, 0);
        workFile().gvBatchMode = oldBatch;
        if (!loaded)
            throw DbError(3021, PointNumberText(card.current) + U(" のデータは存在しません！"));
    };
    // Each point's texts are checked as they are written: a text the item reader would end early is named and
    // the staged files are dropped unpacked.
    meter(copiedCount, total);
    ClsTextFile main, companion;
    openOut(main, mainPath(base + QStringLiteral(".TXT")));
    openOut(companion, mainPath(base + QStringLiteral("2.TXT")));
    CardTextWriter(main).header(PointCardTextVersion(), total);
    const bool written = writeCheckedRows(
        rows,
        [&](int row, UncarriedTexts &uncarried) {
            copying(total, cell(5, row) + u' ' + cell(2, row) + u' ' + cell(3, row) + u' ' + cell(4, row));
            load(row);
            // The check only notes texts and the record is written all the same. That way one pass
            // finds the texts of all points before the set is refused.
            KJN_CheckCardText(card, uncarried);
            KJN_WriteCardText(card, main, companion);
        },
        [&] {
            main.CloseText();
            companion.CloseText();
        },
        {base + QStringLiteral(".TXT"), base + QStringLiteral("2.TXT")}, base + QStringLiteral(".TXT"));
    if (written)
        pack();
}

// Sets `stopped` without throwing, so the retry loop sees a finished step and does not ask whether
// to continue. Run then returns false.
void MasterCopyRun::refuse(const UncarriedTexts &uncarried, const QString &fileName) {
    MsgBox(uncarried.message(fileName), vbExclamation);
    stopped = true;
}

// Callers have already left on an empty selection, so they do not look at the result. The row
// count goes into the header, so every one of these rows must be written.
bool MasterCopyRun::openTableText(ClsTextFile &file, int set, const std::vector<int> &rows) {
    if (rows.empty())
        return false;
    refuseOverflow(rows.size());
    meter(copiedCount, int(rows.size()));
    openOut(file, mainPath(TableTextFileName(set)));
    WriteTableTextHeader(file, int(rows.size()));
    return true;
}

void MasterCopyRun::HJN_TXT() {
    const std::vector<int> rows = tickedRows();
    if (rows.empty())
        return;
    HijunTable table;
    const auto load = [&](int row) -> HijunTableKey & {
        // A reference into the shared pick list: each row overwrites the key there, and the check
        // and the writer read that same key.
        HijunTableKey &key = pickList().hjnKey;
        key = {cell(2, row), cell(3, row), cell(4, row), cell(5, row), number(6, row), number(7, row)};
        pickList().gszMdbPath = AddBackslash(workFile().gszWorkPath) + QStringLiteral("SI_HJN.MDB");
        // One table serves all rows, so it is cleared before the next key is set and its record
        // loaded.
        ClearGrid_HJN(table);
        table.SetInputKey(key);
        LoadDb_HJN(table);
        return key;
    };
    ClsTextFile file;
    openTableText(file, 0, rows);
    const int total = int(rows.size());
    const bool written = writeCheckedRows(
        rows,
        [&](int row, UncarriedTexts &uncarried) {
            copying(total, cell(2, row) + u' ' + cell(3, row) + u' ' + cell(4, row) + u' ' + cell(5, row));
            HijunTableKey &key = load(row);
            CheckTxt_HJN(key, table, uncarried);
            WriteTxt_HJN(file, key, table);
        },
        [&] { file.CloseText(); }, {TableTextFileName(0)}, TableTextFileName(0));
    if (written)
        pack();
}

void MasterCopyRun::YOU_TXT(int set) {
    const std::vector<int> rows = tickedRows();
    if (rows.empty())
        return;
    // The shared item set itself is filled, not a copy; its names and path are replaced with each
    // row.
    YouinItemSet &items = youinItemSet(set);
    const auto load = [&](int row) -> YouinItemSet & {
        items.youtoKuiki = cell(2, row);
        items.shoshikiName = cell(3, row);
        // Set 3 reads "SI_YOU_3.MDB" in the work folder.
        items.mdbPath = AddBackslash(workFile().gszWorkPath) + QStringLiteral("SI_YOU_%1.MDB").arg(set);
        LoadDb_YOU(items);
        return items;
    };
    ClsTextFile file;
    openTableText(file, set, rows);
    const int total = int(rows.size());
    const bool written = writeCheckedRows(
        rows,
        [&](int row, UncarriedTexts &uncarried) {
            copying(total, cell(2, row) + u' ' + cell(3, row));
            YouinItemSet &loaded = load(row);
            CheckTxt_YOU(loaded, uncarried);
            WriteTxt_YOU(file, loaded);
        },
        [&] { file.CloseText(); }, {TableTextFileName(set)}, TableTextFileName(set));
    if (written)
        pack();
}

void MasterCopyRun::SI_OPT_008_TXT() {
    GridModel *list = sourceList();
    if (!list || CurrentMasterCopySource().caseKind != U("取引事例"))
        return;
    // The area factor writer goes through the list itself and reports its progress here. No rows
    // are queued, so pack clears no ticks for this caller.
    const AreaFactorBackupResult r =
        WriteAreaFactorBackup(*list, stagingPath, [this](int done, int total, const QString &text) {
            copiedCount = done;
            meter(done, total);
            status(text);
            repaint();
        });
    if (r == AreaFactorBackupResult::Written)
        pack();
    else
        stopped = true; // told why already; nothing was written, so the copy is not reported as done
}

void MasterCopyRun::BulkTxt(int kind) {
    BulkFileExchange *bulk = ActiveBulkFileExchange();
    if (!bulk)
        return;
    // The kind is also the index of the archive: 0 gives "SI_HJN", 3 gives "SI_YOU_3". It must lie
    // between 0 and 4.
    archiveBaseName = QString::fromLatin1(kBulkArchives[kind]);
    copiedCount = 0;
    bulk->showStatus = progress.status;
    bulk->showMeter = progress.meter;
    // The exchange gets the target folder as well as the staging folder, so pack is not called for
    // this caller.
    bulk->CopyKind(kind, stagingPath, targetFolder);
    // Sets the meter back to the start for the next kind and keeps its maximum.
    meter(0);
}

} // namespace doza
