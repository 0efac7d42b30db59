#pragma once
// The master copy screen over a work file of its own: the caller's list, the target folder and the archive.
#include <gtest/gtest.h>
#include <functional>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include "appraisal/tables/BulkFileExchange.h"
#include "appraisal/tables/ComparisonTableStore.h"
#include "appraisal/tables/FactorItemSetStore.h"
#include "appraisal/tables/TableTextRecords.h"
#include "backup/copy/ui/SI_TXT_COPY.h"
#include "cases/CardBuffer.h"
#include "cases/CaseCardStore.h"
#include "cases/CaseDrawingStore.h"
#include "cases/TransactionCard.h"
#include "cases/calc/JitenPeriod.h"
#include "cases/cardtext/CardTextFrame.h"
#include "cases/cardtext/TransactionCardText.h"
#include "cases/drawingbackup/DrawingBackupSet.h"
#include "cases/points/PointCardText.h"
#include "cases/points/PointFixture.h"
#include "cases/transaction/AllocationSheet.h"
#include "cases/transaction/AllocationStore.h"
#include "common/CaseDbLocation.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/PickList.h"
#include "common/ShellOps.h"
#include "common/TextFile.h"
#include "controls/FileDialogs.h"
#include "factors/ComparisonTable.h"
#include "factors/FactorItemSet.h"
#include "grid/GridModel.h"
#include "platform/archive/ZipArchive.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ChoiceMasters.h"
#include "shell/MasterCopySource.h"
#include "storage/TransactionCaseDb.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {

class MasterCopyTest : public PointFixture {
protected:
    void SetUp() override {
        PointFixture::SetUp();
        folders().giJireiStoreMode = 3;
        workFile().gszWorkPath = path("DATA/0001");
        QDir().mkpath(target());
        m_beep = SetBeepHandler([] {});
        m_dialogs = SetFileDialogHandler([this](const FileDialogRequest &) {
            browsed = true;
            return std::optional(target());
        });
    }
    void TearDown() override {
        SetFileDialogHandler(m_dialogs);
        SetBeepHandler(m_beep);
        ClearMasterCopySource();
        ResetCaseStore();
        pickList().hjnKey = {};
        ResetHjnStore();
        PointFixture::TearDown();
    }

    QString target() const { return path("fd"); }
    QString staging() const { return path("ZIP"); }

    // The caller's list: column 1 the tick, then the given columns.
    void fill(const std::vector<QStringList> &rows, const std::vector<bool> &ticks) {
        list.SetMaxCols(8);
        list.SetMaxRows(int(rows.size()));
        for (int r = 1; r <= int(rows.size()); ++r) {
            list.SetText(1, r, ticks[size_t(r - 1)] ? QStringLiteral("1") : QString());
            for (int c = 0; c < rows[size_t(r - 1)].size(); ++c)
                list.SetText(c + 2, r, rows[size_t(r - 1)][c]);
        }
        MasterCopySource source;
        source.list = &list;
        source.setName = setName;
        source.caseKind = caseKind;
        SetMasterCopySource(source);
    }

    // Opens the screen for the caller, copies into the target and closes it.
    void copy(const QString &caller, int mode = 0, bool expectClosing = true,
              const std::function<void(SI_TXT_COPY &)> &set = {}) {
        gszCallerName() = caller;
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("に複写しても良いですか？"));
        if (expectClosing)
            boxes.answer(vbCancel, U("複写しました。"));
        copyAnswering(mode, set);
        EXPECT_TRUE(boxes.allAnswered());
    }
    // Copies for the caller where a text cannot be written: the question, then the refusal, whose text it gives.
    QString refusedCopy(const QString &caller, const std::function<void(SI_TXT_COPY &)> &set = {}) {
        gszCallerName() = caller;
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("に複写しても良いですか？")).answer(vbOK, U("ファイルを書き出しませんでした"));
        copyAnswering(0, set);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().size(), 2u);
        return boxes.calls().size() == 2 ? boxes.calls()[1].prompt : QString();
    }
    // The same for the caller already set, the boxes answered by the caller's responder.
    void copyAnswering(int mode = 0, const std::function<void(SI_TXT_COPY &)> &set = {}) {
        SI_TXT_COPY screen;
        screen.Prepare(mode);
        EXPECT_EQ(workFile().gvBatchMode, 1);
        screen.FD_Path->setText(target());
        if (set)
            set(screen);
        screen.CSCmdBtn1[0]->click();
        shownArchive = screen.lblFileName->text();
        screen.close();
    }

    // Sets a screen up to note every status line that names a record being copied.
    std::function<void(SI_TXT_COPY &)> noteStatuses(QStringList &noted) {
        return [&noted](SI_TXT_COPY &s) {
            const auto shown = s.run().progress.status;
            s.run().progress.status = [&noted, shown](const QString &t) {
                if (t.contains(QString::fromUtf8("複写中")))
                    noted << t;
                shown(t);
            };
        };
    }

    // The archive's entries unpacked into a folder of their own.
    QString unpack(const QString &archive) {
        const QString out = path("out/") + archive;
        const ZipResult r = ExtractZipArchive(AddBackslash(target()) + archive, out, DbPassword2());
        EXPECT_TRUE(r.ok()) << r.message.toStdString();
        return out;
    }

    GridModel list;
    QString setName, caseKind, shownArchive;
    bool browsed = false;

private:
    BeepHandler m_beep;
    FileDialogHandler m_dialogs;
};

} // namespace doza::test
