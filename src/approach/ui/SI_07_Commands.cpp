/*
 * Carries out the toolbar, tab and button commands of the cost-approach screen, working on the
 * record behind screen() and then bringing the widgets in line with syncFromRecord or recompute. A
 * development case travels from showCaseList through LOAD_SI_Z01, which fills the pick list, to
 * pr_fmListBox_ListEnter, which reads the key back out of the chosen line and loads the case. The
 * commands over marked lots reuse the single-lot path: they put a row's key into the boxes, load,
 * change and save, then go back to the row that was active. Because that loop replaces the shown
 * record, anything needed from it must be read or saved beforehand.
 */
#include "approach/ui/MethodScreen.h"
#include "approach/ui/SI_07.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>

#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "approach/ApproachScreen.h"
#include "approach/CaseColumns.h"
#include "approach/CorrectionGrid.h"
#include "approach/CostApproach.h"
#include "approach/CostFormulas.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IgnoringErrors.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/PickList.h"
#include "common/RecordHelpers.h"
#include "common/ReportingErrors.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "grid/GridModel.h"
#include "settings/ui/frmListBox.h"
#include "lots/LotKey.h"
#include "lots/LotNavigation.h"
#include "platform/cursor/Hourglass.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/SettingsLoader.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("SI_07");
const QString kNumber = QStringLiteral("ImNumber1");
const QString kOption = QStringLiteral("Option1");
const QString kButton = QStringLiteral("SSCommand2");
// Index of the reason in the text inputs. The equal value below is an index into Option1, so the
// two constants are not interchangeable.
constexpr int kReason = 2;
constexpr int kNotComputable = 2;
constexpr int kDevelopmentCase = 5;   // the correction screen's case number of the development case
constexpr int kCaseFactorColumn = 28; // its first column in the factor grid

} // namespace

// --- commands ---

void SI_07::DoToolCommand(const QString &id) {
    // The list closes first, so it goes away even when the command turns out to be disabled.
    hidePickList();
    // An id without a toolbar action passes this test; only an existing, disabled action stops the
    // command.
    if (QAction *a = tool(id); a && !a->isEnabled())
        return;
    if (sharedTool(id))
        return;
    const LotKey key = screen().KeyFromBoxes();
    if (id == u"ID_画面クリア") {
        if (MsgBox(QStringLiteral("画面をクリアしても良いですか？"), vbQuestion | vbOKCancel) == vbOK) {
            // The colours and locks are set after the clear, because they have to match the
            // emptied record.
            ignoringErrors([&] { clearRecord(1); });
            colourOptions();
            relockChildLot();
        }
    } else if (id == u"ID_印刷") {
        if (ScreenAvailable(QStringLiteral("SI_prn_01")))
            leaveFor(QStringLiteral("SI_prn_01"), {kFormName, key.lotNo, key.lotNo1, key.lotNo2, false});
    } else if (id == u"ID_印欄一括画面クリア") {
        if (!AnyLotMarked()) {
            MsgBox(QStringLiteral("クリアするデータに印をつけてください！"), vbExclamation | vbOKOnly);
            return;
        }
        if (MsgBox(QStringLiteral("印のついているデータをクリアします。\r\nよろしいですか？"),
                   vbQuestion | vbOKCancel) == vbOK)
            ignoringErrors([&] { ClearMarkedLots(); });
    } else if (id == u"ID_地域格差補正") {
        ignoringErrors([&] { areaDifferenceCorrection(); });
    } else if (id == u"ID_設定事項") {
        if (ChangeSettings(6))
            relockChildLot();
    } else if (id == u"ID_一括不適用") {
        ignoringErrors([&] { BulkNotApplicable(); });
    }
}

void SI_07::MenuTabClick(int index) {
    MenuTabClicked(index, {.ownTab = 2, .mark = qRgb(192, 0, 0), .skipDisabled = true, .keyAfterSave = true});
}

// The enabled state is read from the record and not from the widget, so a direct call is stopped
// just like a click.
void SI_07::SSCommand2Click(int index) {
    hidePickList();
    if (!screen().controls.enabled({kButton, index}))
        return;
    switch (index) {
    case 0:
        showCaseList();
        break;
    case 1:
        openSentencePicker(QStringLiteral("sibn_011"), kReason, m_limits.maxLength);
        syncFromRecord();
        break;
    case 2:
        if (method::AskClearReason(screen(), kReason)) {
            syncFromRecord();
            ReasonChanged();
        }
        break;
    case 3:
        if (MsgBox(QStringLiteral("造成事例をクリアしても良いですか？"), vbQuestion | vbOKCancel) == vbOK)
            ClearDevelopmentCase();
        break;
    case 6:
        // Going through the dispatcher makes a disabled toolbar action block this button too.
        DoToolCommand(QStringLiteral("ID_地域格差補正"));
        break;
    case 7:
        OpenCaseMaster();
        break;
    default:
        break;
    }
}

// A clear or reload unlocks the breakdown (no case adopted); a child lot takes it from its parent.
void SI_07::relockChildLot() {
    // This step can only lock. For a top-level lot the entry state is left as it stands.
    if (!ShownLotIsTopLevel())
        SetCaseEntryEnabled(false);
    syncFromRecord();
}

// --- the development case ---

void SI_07::showCaseList() {
    // Must be set before a line can be chosen, since pr_fmListBox_ListEnter ignores picks in
    // another mode.
    m_pickMode = PickMode::DevelopmentCase;
    if (m_pickList) {
        QPushButton *b = SSCommand2[0];
        // The splitter's offset is taken off here and added again below, so the list opens at the
        // button's lower edge. With the button at y 120, the splitter at 60 and a height of 24,
        // top is 60 and the list goes to 60 + 24 + 60 = 144 pixels, handed over in twips.
        const int top = b->mapTo(this, QPoint(0, 0)).y() - SSSplitter1->mapTo(this, QPoint(0, 0)).y();
        m_pickList->ScreenTop(this, PixelsToTwips(top + b->height() + SSSplitter1->mapTo(this, QPoint(0, 0)).y()));
        m_pickList->ScreenLeft(this, 4000);
        m_pickList->ScreenHeight(this, 4000);
        m_pickList->ScreenWidth(this, 7300);
        m_pickList->Clear(QString());
        m_pickList->SetListColors(qRgb(0, 128, 128), m_pickList->ListTextColor());
        m_pickList->ShowForm(false);
    }
    LOAD_SI_Z01();
}

// Collects the lines first and adds them to the list once the database work has succeeded, so a
// failure halfway leaves no partial list.
void SI_07::LOAD_SI_Z01() {
    const QString path = DevelopmentCaseDbPath();
    if (!FileExists(path))
        return;
    doza::pickList().giPickListMasterKind = 0;
    QStringList lines;
    bool opened = false;
    // A case file that cannot be opened or read is told as such, never as a master without cases.
    const bool read = reportingErrors(
        [&] {
            opened = WithOpenDatabase(path, [&](Database &db) {
                // A row whose 管理１ is Null fails the LIKE test and so is not offered.
                Recordset rs = db.OpenRecordset(
                    QStringLiteral("SELECT 管理１,管理２,事例番号,所在地番 FROM 造成１ WHERE 管理１ LIKE '*'") +
                    QStringLiteral(" ORDER BY 管理１,管理２"));
                // Opened once as a table and shared by the lookups of all rows, two for each case.
                Recordset values = db.OpenRecordset(QStringLiteral("造成２"), RecordsetType::Table);
                while (!rs.IsEOF()) {
                    const QString kanri1 = Nz_Str(rs.Value(QStringLiteral("管理１")));
                    const double kanri2 = Nz_Num(rs.Value(QStringLiteral("管理２")));
                    const double v4 = Nz_Num(SeekValueRow(values, kanri1, kanri2, 1, 4));
                    const double v5 = Nz_Num(SeekValueRow(values, kanri1, kanri2, 1, 5));
                    // The line carries the case key as well as the display text, and
                    // DevelopmentCaseKeyOfLine cuts it out by byte position. Changing the layout
                    // of one means changing the other.
                    lines << DevelopmentCaseListLine(Nz_Str(rs.Value(QStringLiteral("事例番号"))), v4, v5, kanri1,
                                                     kanri2, Nz_Str(rs.Value(QStringLiteral("所在地番"))));
                    rs.MoveNext();
                }
                values.Close();
                rs.Close();
            });
        },
        path);
    // Either failure ends here, before the test for an empty result, so an unreadable file does
    // not bring up the message about missing cases.
    if (!read || !opened) {
        hidePickList();
        return;
    }
    if (lines.isEmpty()) {
        MsgBox(QStringLiteral("造成事例マスタデータが存在しません！"), vbExclamation | vbOKOnly);
        hidePickList();
        return;
    }
    if (m_pickList)
        for (const QString &line : lines)
            m_pickList->AddItem(line);
    doza::pickList().giPickListMasterKind = 0;
}

void SI_07::pr_fmListBox_ListEnter(const QString &item) {
    if (m_pickMode != PickMode::DevelopmentCase || item.isEmpty())
        return;
    hidePickList();
    ApproachContext &ac = approachContext();
    DevelopmentCaseKeyOfLine(item, ac.gszZ01Kanri1, ac.gdZ01Kanri2);
    const QString kanri1 = ac.gszZ01Kanri1;
    const double kanri2 = ac.gdZ01Kanri2;
    ignoringErrors([&] { GetCase_SI_07(screen(), kanri1, kanri2); });
    // Adopting a case contradicts the not-computable method, so that choice is moved back to
    // option 0.
    if (screen().checked(kOption, kNotComputable))
        OptionClick(0);
    // Has to follow GetCase_SI_07, because the key is taken from text 1 and number 2 of the record
    // and not from the local copies.
    ignoringErrors([&] {
        const StraightFlags flags = Get_ChokusenFlags(screen().screenKey);
        LoadHosei_Z01(CurrentCorrection(), screen().text(1), screen().number(2), flags, 1);
    });
    recompute();
    focusBox({kNumber, 3});
}

// Starts the numbers at 2, so inputs 0 and 1 keep their values, and leaves the reason in text 2
// out of its own resets. The correction data of the case is cleared along with the record, so that
// the two agree before recompute runs.
void SI_07::ClearDevelopmentCase() {
    screen().setText(1, QString());
    for (int i = 2; i <= 20; ++i)
        screen().setNumber(i, 0);
    screen().setChecked(QStringLiteral("Check1"), 0, false);
    ignoringErrors([&] { GetCase_SI_07(screen(), QString(), 0); });
    ignoringErrors([] { Clear_SI_HOSEI_Jirei(CurrentCorrection(), kDevelopmentCase); });
    recompute();
}

void SI_07::OpenCaseMaster() {
    const QString kanri1 = screen().text(1);
    const double kanri2 = screen().number(2);
    // One filled part of the key is enough; the message appears only when both are missing.
    if (kanri1.isEmpty() && kanri2 == 0) {
        MsgBox(QStringLiteral("先に事例を代入してください。"), vbExclamation | vbOKOnly);
        return;
    }
    approachContext().gszZ01Kanri1 = kanri1;
    approachContext().gdZ01Kanri2 = kanri2;
    // The case masters take the key they open on from their screen keys, as SI_06 hands the income cases over.
    ScreenKeys(QStringLiteral("SI_Z01")) = {{QStringLiteral("管理１"), kanri1}, {QStringLiteral("管理２"), kanri2}};
    menuContext().giReturnScreen = 15;
    menuContext().giMenuScreenNo = 9;
    // The master comes back to this screen by name; this form is gone by then.
    leaveFor(QStringLiteral("SI_Z01"), {});
}

void SI_07::areaDifferenceCorrection() {
    if (!ScreenAvailable(QStringLiteral("SI_HOSEI")))
        return;
    CorrectionScreen &h = CurrentCorrection();
    GridModel &cases = h.cases[CorrectionScreen::kCostList];
    // Row 1 takes the case key in columns 1 and 2, numbers 16 to 18 in columns 3 to 5 and the
    // target input in column 10. They come from the record, so the correction screen starts from
    // the values now shown.
    cases.SetText(1, 1, screen().text(1));
    cases.SetText(2, 1, CStr(screen().number(2)));
    cases.SetText(3, 1, CStr(screen().number(16)));
    cases.SetText(4, 1, CStr(screen().number(17)));
    cases.SetText(5, 1, CStr(screen().number(18)));
    cases.SetText(10, 1, CStr(screen().controls.number(QStringLiteral("ImNumber2"), 0)));
    method::OpenAreaDifference(*this, kFormName, kCaseFactorColumn, screen().number(3) == 0,
                               screen().checked(QStringLiteral("Check1"), 0), 2);
}

// --- commands over the marked lots ---

bool SI_07::AnyLotMarked() const {
    return markedRows() > 0;
}

void SI_07::ClearMarkedLots() {
    GridModel &list = lotList();
    const int noted = list.ActiveRow();
    // The lot shown keeps what was typed on it before the others are worked through.
    saveLot();
    int count = 0, failed = 0;
    for (int row = 1; row <= list.MaxRows(); ++row) {
        moveListCursor(row);
        if (list.GetText(kLotColMark, row) != u"1")
            continue;
        // The order matters: the key selects the lot to load, the clear is asked to keep that key,
        // and the save then stores the emptied record under it.
        putRowKeyIntoBoxes(row);
        loadLot();
        ignoringErrors([&] { clearRecord(1); });
        // A lot that could not be stored keeps its marks.
        if (!saveLot()) {
            ++failed;
            continue;
        }
        // Reached only after a successful save. With three marked lots of which one fails, count
        // ends at 2, failed at 1, and the failed row is still marked.
        list.SetText(kLotColEntered, row, QString());
        list.SetText(kLotColMark, row, QStringLiteral("0"));
        ++count;
    }
    // Without an active row beforehand there is nothing to go back to.
    if (noted >= 1)
        showListRow(noted);
    colourOptions();
    relockChildLot();
    method::ReportClearedLots(count, failed);
}

void SI_07::BulkNotApplicable() {
    // Read before the loop, because loadLot replaces the record and with it the reason of the lot
    // shown.
    const QString reason = screen().text(kReason);
    if (!method::ConfirmBulkNotApplicable(*this, reason,
                                          QStringLiteral("チェックされた標準宅地を\r\n現在表示されている標準宅地の"
                                                         "不適用理由で、　\r\n一括不適用にします。\r\n\r\n"
                                                         "よろしいですか？")))
        return;
    GridModel &list = lotList();
    int failed = 0;
    {
        // The inner block ends the wait cursor before the closing message appears.
        HourglassCursor wait;
        const int noted = list.ActiveRow();
        saveLot();
        forEachMarkedRow(
            [&](int row) {
                putRowKeyIntoBoxes(row);
                loadLot();
                // The method is set before the case is cleared, so the recompute at the end of
                // ClearDevelopmentCase already works with the new option.
                OptionClick(kNotComputable);
                screen().setText(kReason, reason);
                ClearDevelopmentCase();
                saveLot();
                return true;
            },
            &failed);
        if (noted > 0)
            showListRow(noted);
        colourOptions();
        relockChildLot();
    }
    MsgBox(QStringLiteral("処理は終了しました。") + method::KeptMarksLine(failed),
           (failed > 0 ? vbExclamation : vbInformation) | vbOKOnly);
}

} // namespace doza
