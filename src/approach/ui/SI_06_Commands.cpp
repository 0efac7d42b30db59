/*
 * Carries out the commands of the income screen: picking cases, clearing them, opening their
 * masters and changing marked lots in bulk. A picked case row comes back as plain text, so the
 * layout caseListRow builds is also the format the key is read from, and m_listOwner tells which
 * list the row belongs to. Values go into the screen record first and reach the widgets through
 * syncFromRecord. The bulk commands save the shown lot, work through the marked rows and then
 * bring the former row back with reactivate.
 */
#include "approach/ui/MethodScreen.h"
#include "approach/ui/SI_06.h"
#include "approach/ui/SI_06_Internal.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "approach/ApproachScreen.h"
#include "approach/CaseColumns.h"
#include "approach/CorrectionGrid.h"
#include "approach/DirectCaseSync.h"
#include "approach/IncomeApproach.h"
#include "approach/IncomeControls.h"
#include "cases/CaseTableNames.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/ReportingErrors.h"
#include "storage/MasterLookups.h"
#include "common/RecordHelpers.h"
#include "common/TextBytes.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "settings/ui/frmListBox.h"
#include "lots/LotKey.h"
#include "lots/LotNavigation.h"
#include "lots/PriceSummary.h"
#include "lots/RegisterEntryRules.h"
#include "lots/RegisterLookups.h"
#include "platform/cursor/Hourglass.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "settings/SettingsLoader.h"
#include "common/SettingsRecord.h"

namespace doza {

using namespace si06;
using namespace income;

namespace {

constexpr QRgb kCaseListColour = qRgb(0, 128, 128);

// A number right-aligned in the width ("####" and "######" parts of the case list rows).
QString rightAligned(double value, const QString &pattern, int width) {
    // rightJustified pads but does not cut: 12 in width 4 becomes two blanks and 12, while a
    // longer number lengthens the row and moves the fields behind it. The byte positions used for
    // reading a row back therefore need value 4 within four digits and the other numbers within
    // six.
    return VbFormat(value, pattern).rightJustified(width, QLatin1Char(' '));
}

// One case of a case list: the linked lot or case number, the page 1 values 4 and 5, the key and the trailer.
QString caseListRow(const QString &first, double value4, double value5, const QString &kanri1, double kanri2,
                    const QString &trailer) {
    // Laid out by bytes, a full-width mark counting as two: 1 to 20 the first text, 21 to 24 value
    // 4, 27 to 32 value 5, 35 to 74 the text key, 77 to 82 the number key, the trailer from 85.
    // keyOfCaseRow and pr_fmListBox_ListEnter cut at these positions, so a width changed here must
    // be changed there too.
    return PickListCut(first, 20) + rightAligned(value4, QStringLiteral("####"), 4) + QStringLiteral("－") +
           rightAligned(value5, QStringLiteral("######"), 6) + QStringLiteral("（") + PickListCut(kanri1, 40) +
           QStringLiteral("－") + rightAligned(kanri2, QStringLiteral("######"), 6) + QStringLiteral("）") + trailer;
}

// The rows of a case list, ordered by key as the file's collation orders it; the file missing gives none.
QStringList caseListRows(const QString &file, const QString &header, const QString &values, const QString &first,
                         const QString &trailer) {
    QStringList rows;
    const QString path = LotFilePath(file);
    WithOpenDatabase(path, [&](Database &db) {
        Recordset head = db.OpenRecordset(QStringLiteral("SELECT * FROM [%1] ORDER BY 管理１, 管理２").arg(header),
                                          RecordsetType::Snapshot);
        // Two recordsets are open together: the header rows give the order and the texts, and the
        // two page 1 values of each header are looked up in this table by the same key.
        Recordset rs = db.OpenRecordset(values, RecordsetType::Table);
        for (; !head.IsEOF(); head.MoveNext()) {
            const QString k1 = Nz_Str(head.Value(QStringLiteral("管理1")));
            const double k2 = Nz_Num(head.Value(QStringLiteral("管理2")));
            rows << caseListRow(Nz_Str(FieldValueNz(head, first)), Jirei_SeekValue(rs, k1, k2, 1, 4),
                                Jirei_SeekValue(rs, k1, k2, 1, 5), k1, k2, Nz_Str(FieldValueNz(head, trailer)));
        }
        rs.Close();
        head.Close();
    });
    return rows;
}

// The key of a case list row: bytes 35 to 74 (trailing blanks dropped) and 77 to 82.
void keyOfCaseRow(const QString &row, QString &kanri1, double &kanri2) {
    // The trailing blanks are padding from caseListRow and must go before the key is compared or
    // looked up. Val turns the right-aligned number, say five blanks and a 3, into 3.
    kanri1 = RTrimBlanks(MidB_Ansi(row, 35, 40));
    kanri2 = Val(MidB_Ansi(row, 77, 6));
}

QString lotLabel(const LotKey &key) {
    return key.lotNo + VbFormat(key.lotNo1, QStringLiteral("######")) + QStringLiteral("－") +
           VbFormat(key.lotNo2, QStringLiteral("######"));
}

} // namespace

// Finds the direct case linked to a lot by walking the header table in IDX1 order and stopping at
// the first hit. The lot number text must match exactly, blanks included, before the two page 1
// values are looked up, which spares those lookups for other lots. The result key is emptied at
// the start, so a false return leaves an empty text and 0.
bool FindDirectCaseForLot(const QString &lotNo, double lotNo1, double lotNo2, QString &kanri1, double &kanri2) {
    kanri1.clear();
    kanri2 = 0;
    // A wholly empty lot key would match a case card that has no lot filled in, so it is turned
    // away before the file is opened. One filled part is enough to search: an empty text with 5
    // and 0 goes on.
    if (Trim(lotNo).isEmpty() && lotNo1 == 0 && lotNo2 == 0)
        return false;
    bool found = false;
    WithOpenDatabase(JireiDB_Path(QStringLiteral("S01.MDB")), [&](Database &db) {
        Recordset head = db.OpenRecordset(QStringLiteral("直接法１"), RecordsetType::Table);
        head.SetIndex(QStringLiteral("IDX1"));
        Recordset values = db.OpenRecordset(QStringLiteral("直接法２"), RecordsetType::Table);
        for (; !head.IsEOF() && !found; head.MoveNext()) {
            if (Nz_Str(FieldValueNz(head, QStringLiteral("宅地番号"))) != lotNo)
                continue;
            const QString k1 = Nz_Str(head.Value(QStringLiteral("管理1")));
            const double k2 = Nz_Num(head.Value(QStringLiteral("管理2")));
            if (Jirei_SeekValue(values, k1, k2, 1, 4) == lotNo1 &&
                Jirei_SeekValue(values, k1, k2, 1, 5) == lotNo2) {
                // Copied out at once, because the loop steps to the next header before it tests
                // found.
                kanri1 = k1;
                kanri2 = k2;
                found = true;
            }
        }
        values.Close();
        head.Close();
    });
    return found;
}

// --- commands ---

void SI_06::DoToolCommand(const QString &id) {
    hidePickList();
    // Commands that sharedTool takes end here; the branches below see the rest.
    if (sharedTool(id))
        return;
    // Copied once while the boxes are still there; the print branch uses it after close().
    const LotKey key = screen().KeyFromBoxes();
    if (id == u"ID_画面クリア") {
        if (MsgBox(QStringLiteral("画面をクリアしても良いですか？"), vbQuestion | vbOKCancel) == vbOK)
            clearScreen();
    } else if (id == u"ID_印刷") {
        if (!toolAvailable(id))
            return;
        // The print screen is handed the key, not the values, so unsaved input has to be stored
        // first.
        saveLot();
        // Switched off before close(), since another screen and not the menu follows.
        m_returnToMenu = false;
        close();
        openScreen(QStringLiteral("SI_prn_01"), {kFormName, RTrimBlanks(key.lotNo), key.lotNo1, key.lotNo2, 0}, false);
    } else if (id == u"ID_印欄一括画面クリア") {
        if (markedRows() == 0) {
            MsgBox(QStringLiteral("クリアするデータに印をつけてください！"), vbExclamation | vbOKOnly);
        } else if (MsgBox(QStringLiteral("印のついているデータをクリアします。\r\nよろしいですか？"),
                          vbQuestion | vbOKCancel) == vbOK) {
            ClearMarkedLots();
        }
    } else if (id == u"ID_地域格差補正") {
        // Goes through the button handler, so the tool obeys the enabled state of button 6 and
        // shares its error handling.
        SSCommand2Click(6);
    } else if (id == u"ID_設定事項") {
        ChangeSettings(5);
    } else if (id == u"ID_直接法一括採用") {
        if (markedRows() == 0) {
            MsgBox(QStringLiteral("対象のデータに印をつけてください！"), vbExclamation | vbOKOnly);
        } else if (MsgBox(QStringLiteral("印のついているデータに直接法を採用します。\r\nよろしいですか？"),
                          vbQuestion | vbOKCancel) == vbOK) {
            AdoptDirectForMarkedLots();
        }
    } else if (id == u"ID_一括算定不可能") {
        // No question is asked here because MarkLotsNotComputable asks for the confirmation
        // itself.
        if (markedRows() == 0)
            MsgBox(QStringLiteral("対象のデータに印をつけてください！"), vbExclamation | vbOKOnly);
        else
            MarkLotsNotComputable();
    } else if (id == u"ID_同一採用賃貸事例") {
        openScreen(QStringLiteral("KAN_JufukuLIST"), {QVariant::fromValue<QObject *>(this)}, true);
    }
}

void SI_06::SSCommand1Click(int index) {
    // This screen stays open when the lot record screen is not available.
    if (index == 2 && !ScreenAvailable(QStringLiteral("SI_02"))) {
        hidePickList();
        return;
    }
    ApproachFrame::SSCommand1Click(index);
}

void SI_06::MenuTabClick(int index) {
    MenuTabClicked(index, {.ownTab = 1});
}

// Runs the numbered buttons of the card. A tool command also lands here, so the enabled state is
// tested in the record instead of relying on a disabled widget to swallow the click.
void SI_06::SSCommand2Click(int index) {
    hidePickList();
    if (!screen().controls.enabled({kCommand2, index}))
        return;
    switch (index) {
    case 0:
    case 1:
        showCaseList(index == 0);
        break;
    case 2:
        if (MsgBox(QStringLiteral("直接法のデータをクリアしても良いですか？"), vbQuestion | vbOKCancel) == vbOK)
            ClearCaseData(2);
        break;
    case 3:
        if (MsgBox(QStringLiteral("間接法のデータをクリアしても良いですか？"), vbQuestion | vbOKCancel) == vbOK)
            ClearCaseData(3);
        break;
    case 4:
        if (method::AskClearReason(screen(), kReason))
            syncFromRecord();
        break;
    case 5:
        // The picker is told how much text fits the reason: MOJI times GYO as held in the record,
        // so 40 and 5, for instance, give 200.
        openSentencePicker(QStringLiteral("sibn_010"), kReason,
                           int(screen().controls.number(QStringLiteral("MOJI"), 0) *
                               screen().controls.number(QStringLiteral("GYO"), 0)));
        break;
    case 6:
        ignoringErrors([&] { areaDifferenceCorrection(); });
        break;
    case 7:
    case 8:
    case 9:
        OpenCaseMaster(index);
        break;
    default:
        break;
    }
}

// --- cases ---

void SI_06::showCaseList(bool direct) {
    if (!m_pickList)
        return;
    // Placed beside the key first: placing sizes the list, and the case rows need the size asked for.
    m_pickList->SetPos(ImText1[direct ? kDirectKey : kIndirectKey], false, 0, 0, 0, 0, false);
    m_pickList->ScreenHeight(this, 4000);
    m_pickList->ScreenWidth(this, 9000);
    m_pickList->ClearList();
    // Just the first colour is replaced; the text colour read from the list goes back unchanged.
    m_pickList->SetListColors(kCaseListColour, m_pickList->ListTextColor());
    // Shown before it is filled: loadCaseList adds rows to the open list and hides it again when
    // the reading fails or there are no cases.
    m_pickList->ShowForm(false);
    if (direct)
        LOAD_SI_S01();
    else
        LOAD_SI_S02();
}

// Fills the pick list from the case master; false (the list hidden) when the master exists but has no cases.
bool SI_06::loadCaseList(ListOwner owner, const QString &file, const QString &header, const QString &values,
                         const QString &first, const QString &trailer, const QString &kind) {
    // Recorded first, because a pick brings back bare text and pr_fmListBox_ListEnter chooses its
    // branch by this owner.
    m_listOwner = owner;
    QStringList rows;
    // A case file that cannot be read is told as such, never as a master without cases.
    if (!reportingErrors([&] { rows = caseListRows(file, header, values, first, trailer); }, LotFilePath(file))) {
        hidePickList();
        return false;
    }
    // The message needs an existing file without header rows. A missing file gives no message: the
    // list stays empty and the result is true.
    if (FileExists(LotFilePath(file)) && rows.isEmpty()) {
        MsgBox(QStringLiteral("収益事例カード（%1）マスタデータが存在しません！").arg(kind), vbExclamation | vbOKOnly);
        hidePickList();
        return false;
    }
    for (const QString &row : rows)
        m_pickList->AddItem(row);
    return true;
}

// Lists the direct cases by their linked lot number, with 用途1 behind the key. The labels and
// widgets are refreshed after a successful fill; a failed one has already hidden the list.
void SI_06::LOAD_SI_S01() {
    if (!loadCaseList(ListOwner::DirectCases, QStringLiteral("SI_S01.MDB"), QStringLiteral("直接法１"),
                      QStringLiteral("直接法２"), QStringLiteral("宅地番号"), QStringLiteral("用途1"),
                      QStringLiteral("直接法")))
        return;
    DispLabelShuekiBun();
    syncFromRecord();
}

void SI_06::LOAD_SI_S02() {
    loadCaseList(ListOwner::IndirectCases, QStringLiteral("SI_S02.MDB"), QStringLiteral("間接法１"),
                 QStringLiteral("間接法２"), QStringLiteral("事例番号"), QStringLiteral("所在地番"),
                 QStringLiteral("間接法"));
}

// Takes the picked row and acts on it by the list it came from. The two case branches read the key
// out of the row text, fetch the case into the record and recalculate before the widgets are
// refreshed; the third resolves a location code against its master. With another owner the list is
// just hidden.
void SI_06::pr_fmListBox_ListEnter(const QString &item) {
    // Copied before the list is hidden, so the branches do not depend on what hiding leaves in the
    // member.
    const ListOwner owner = m_listOwner;
    hidePickList();
    ApproachScreen &s = screen();
    if (owner == ListOwner::DirectCases) {
        // The lot part of the row, cut where caseListRow put it. A row with A in byte 1, 12
        // right-aligned in bytes 21 to 24 and 3 in 27 to 32 gives A, 12 and 3. Both lot texts are
        // trimmed for the comparison, so padding does not count as a difference.
        const QString lotNo = Trim(MidB_Ansi(item, 1, 20));
        const double no1 = Val(MidB_Ansi(item, 21, 4));
        const double no2 = Val(MidB_Ansi(item, 27, 6));
        const LotKey shown = s.KeyFromBoxes();
        bool adopt = true;
        if (lotNo != Trim(shown.lotNo) || no1 != shown.lotNo1 || no2 != shown.lotNo2)
            adopt = MsgBox(QStringLiteral("マスタの宅地番号と、今作業中の宅地の番号が違いますが、読込みますか？"),
                           vbQuestion | vbOKCancel) == vbOK;
        if (adopt) {
            QString kanri1;
            double kanri2 = 0;
            keyOfCaseRow(item, kanri1, kanri2);
            for (int i = kDirect; i <= kSlashed; ++i)
                s.setChecked(kOption, i, i == kDirect);
            s.setText(kDirectKey, kanri1);
            s.setNumber(kDirectNo, kanri2);
            // The order is save, sync, fetch: the sync takes the adopted key from the stored
            // record, and the fetch reads the case after the sync has run.
            saveLot();
            const LotKey key = s.KeyFromBoxes();
            ignoringErrors([&] { Sync_S01_FromRegister(nullptr, DirectSyncLabel(key), key); });
            ignoringErrors([&] { GetCase_SI_06_S01(s, kanri1, kanri2); });
            selectMethod(kDirect);
        }
        // Reached after a refusal too; no case has been taken over then, and the card is simply
        // recalculated, refreshed and given the focus.
        recompute();
        afterRecordChange();
        syncFromRecord();
        focusBox(true, kGrossIncome);
    } else if (owner == ListOwner::IndirectCases) {
        QString kanri1;
        double kanri2 = 0;
        keyOfCaseRow(item, kanri1, kanri2);
        // Worked out while the record still holds the former case. It is 1 when either part of the
        // key differs, and 0 when the same case is picked again.
        const int clear = kanri1 != s.text(kIndirectKey) || kanri2 != s.number(kIndirectNo) ? 1 : 0;
        // The method first: the fetch copies ｒ, ｇ and the rate only for the indirect method.
        for (int i = kDirect; i <= kSlashed; ++i)
            s.setChecked(kOption, i, i == kIndirect);
        ignoringErrors([&] { GetCase_SI_06_S02(s, kanri1, kanri2); });
        ignoringErrors(
            [&] { LoadHosei_S02(CurrentCorrection(), kanri1, kanri2, Get_ChokusenFlags(s.screenKey), clear); });
        selectMethod(kIndirect);
        recompute();
        afterRecordChange();
        syncFromRecord();
        focusBox(true, kCaseNet);
    } else if (owner == ListOwner::LocationCode) {
        if (item.isEmpty())
            return;
        QString text;
        double found = 0;
        // A master that cannot be read leaves the code and its text as they were (the user is told).
        if (!reportingErrors(
                [&] {
                    const double code = ListEntryCode(item);
                    text = LotMaster_Lookup(m_masterFile, code);
                    // A code without a text in the master becomes 0, so code and text cannot
                    // disagree: an unknown 12 is stored as 0 with an empty text.
                    found = text.isEmpty() ? 0 : code;
                },
                m_masterFile))
            return;
        s.setNumber(kLocationCode, found);
        s.setText(kIndirectLocation, text);
        syncFromRecord();
        // Treated as if Enter had been pressed in the code box, which moves the focus on to the
        // next input.
        SI_SetFocus(kNumber, kLocationCode, kEnterKey);
    }
}

// Empties one method's part of the record and recalculates: 2 for the direct method, 3 for the
// indirect one; another number changes nothing. It does not save, so a caller that needs the
// result stored calls saveLot afterwards, as MarkLotsNotComputable does.
void SI_06::ClearCaseData(int which) {
    ApproachScreen &s = screen();
    if (which == 2) {
        s.setText(kDirectKey, QString());
        // Clears a run of consecutive field numbers. A field placed between kDirectNo and kNetUnit
        // is wiped with the direct case, so nothing that must survive may be numbered in between.
        for (int i = kDirectNo; i <= kNetUnit; ++i)
            s.setNumber(i, 0);
        s.setNumber(kDirectTotal, 0);
        ignoringErrors([&] { GetCase_SI_06_S01(s, QString(), 0); });
    } else if (which == 3) {
        s.setText(kIndirectKey, QString());
        s.setText(kIndirectLocation, QString());
        for (int i = kIndirectNo; i <= kStdLotNet; ++i)
            s.setNumber(i, 0);
        // The target values live in a second control array, out of reach of the loop above.
        s.controls.setNumber(kNumber2, kTargetDiff, 0);
        s.controls.setNumber(kNumber2, kTargetPrice, 0);
        s.setChecked(kAreaMark, 0, false);
        ignoringErrors([&] { GetCase_SI_06_S02(s, QString(), 0); });
        // The correction screen holds its own copy of the indirect case, written by
        // areaDifferenceCorrection, so clearing the card alone would leave the old case there.
        ignoringErrors([&] { Clear_SI_HOSEI_Jirei(CurrentCorrection(), 4); });
    } else {
        return;
    }
    ignoringErrors([&] { Keisan_SI_06(s); });
    SetNewOpenBtnEnable();
    DispLabelShuekiBun();
    syncFromRecord();
}

// Leaves this screen for a case master: button 7 opens the direct case on the card, 8 the indirect
// one, and 9 the direct master with an empty key for a new case. The checks come first, so a
// refusal returns before the lot is saved or the form closed.
void SI_06::OpenCaseMaster(int button) {
    ApproachScreen &s = screen();
    const bool direct = button != 8;
    const QString master = direct ? QStringLiteral("SI_S01") : QStringLiteral("SI_S02");
    QString kanri1;
    double kanri2 = 0;
    if (button == 9) {
        const LotKey key = s.KeyFromBoxes();
        // The key proposed for this lot serves the question alone and is emptied again before the
        // master opens. Cancel is the default answer, so a stray Enter does not start a new case.
        NewDirectCaseKey(key.lotNo, key.lotNo1, key.lotNo2, kanri1, kanri2);
        if (S01_CaseExists(kanri1, kanri2) &&
            MsgBox(QStringLiteral("[") + kanri1 + QStringLiteral("－") + CStr(kanri2) +
                       QStringLiteral("は既に存在します。\r\n新規作成してもよろしいですか？"),
                   vbQuestion | vbOKCancel | vbDefaultButton2) != vbOK)
            return;
        kanri1.clear();
        kanri2 = 0;
    } else {
        kanri1 = s.text(direct ? kDirectKey : kIndirectKey);
        kanri2 = s.number(direct ? kDirectNo : kIndirectNo);
        // One part of the key is enough: a blank text with number 7 still counts as a case.
        if (Trim(kanri1).isEmpty() && kanri2 == 0) {
            MsgBox(QStringLiteral("先に事例を代入してください。"), vbExclamation | vbOKOnly);
            return;
        }
    }
    if (!ScreenAvailable(master))
        return;
    // A reference, so the two entries are written straight into the keys kept for the master. They
    // must be in place before it is opened.
    QVariantMap &keys = ScreenKeys(master);
    keys[QStringLiteral("管理１")] = kanri1;
    keys[QStringLiteral("管理２")] = kanri2;
    menuContext().giReturnScreen = 14;
    menuContext().giMenuScreenNo = direct ? 6 : 7;
    saveLot();
    m_returnToMenu = false;
    close();
    // The master comes back to this screen by name; this form is gone by then.
    openScreen(master, direct ? QVariantList{kFormName, 0} : QVariantList{kFormName}, false);
}

void SI_06::areaDifferenceCorrection() {
    if (!ScreenAvailable(QStringLiteral("SI_HOSEI")))
        return;
    const ApproachScreen &s = screen();
    CorrectionScreen &h = CurrentCorrection();
    // Row 1 is refilled from the card at each call, so the correction screen starts from the
    // record's present figures. Columns 9 to 12 and 14 are not written here.
    GridModel &cases = h.cases[CorrectionScreen::kIncomeList];
    const std::pair<int, QString> cells[] = {
        {1, s.text(kIndirectKey)},
        {2, CStr(s.number(kIndirectNo))},
        {3, CStr(s.number(kCaseNetUnit))},
        {4, CStr(s.number(kCircumstance))},
        {5, CStr(s.number(kTime))},
        {6, CStr(s.number(kStandardize))},
        {7, CStr(s.number(kAreaDiff))},
        {8, CStr(s.number(kStdLotNet))},
        {13, CStr(s.controls.number(kNumber2, kTargetDiff))},
        {15, CStr(s.number(kCapRate))},
    };
    for (const auto &[col, text] : cells)
        cases.SetText(col, 1, text);
    method::OpenAreaDifference(*this, kFormName, 24, s.number(kCaseNet) == 0, s.checked(kAreaMark, 0), 1);
}

// Clears the figures but keeps the lot: the key is read from the boxes after the clear and used to
// look the area up again. The summary cell is rewritten because it holds its own copy of the
// income value.
void SI_06::clearScreen() {
    ignoringErrors([&] { clearRecord(1); });
    const LotKey key = screen().KeyFromBoxes();
    ignoringErrors(
        [&] { screen().controls.setNumber(kNumber2, kArea, GetLotScale(key, qint16(gtSettings().CalcAreaChoice))); });
    screen().summary.SetText(3, 3, GridNumberText(screen().number(kIncomeValue)));
    syncFromRecord();
    focusBox(true, kGrossIncome);
}

// --- bulk commands ---

void SI_06::reactivate(int row) {
    // A row outside the list, such as 0, cannot be loaded; the card then stays as the bulk run
    // left it.
    if (row < 1 || row > lotList().MaxRows())
        return;
    moveListCursor(row);
    putRowKeyIntoBoxes(row);
    // Unlocked before the load, so the lock a fetched case sets stays.
    SetCaseEntryEnabled(true);
    loadLot();
    // A lot that is not top-level is locked after the load; a top-level one keeps the lock state
    // the load gave it.
    if (!IsTopLevelLot(lotList(), row))
        SetCaseEntryEnabled(false);
}

// Shows the order the bulk commands share: remember the active row, save the shown lot so its
// input is not lost, run, and bring the remembered row back before reporting.
void SI_06::ClearMarkedLots() {
    GridModel &list = lotList();
    const int remembered = list.ActiveRow();
    saveLot();
    int failed = 0;
    const int count = clearMarkedRecords(&failed);
    reactivate(remembered);
    syncFromRecord();
    method::ReportClearedLots(count, failed);
}

// Gives the marked lots the direct case linked to them. A lot is stored twice: first with the new
// key, for the sync, then with the fetched and calculated values. A lot without a linked case
// returns false and gets no new values.
void SI_06::AdoptDirectForMarkedLots() {
    GridModel &list = lotList();
    const int remembered = list.ActiveRow();
    saveLot();
    int failed = 0;
    // A case file that cannot be read, or that the opener refuses, is told once for the run, not once for each lot.
    ToldOnce caseFileTold;
    const DbRefusalToldOnceScope refusalsToldOnce;
    const int count = forEachMarkedRow(
        [&](int row) {
            showListRow(row);
            const LotKey key = screen().KeyFromBoxes();
            // Declared inside the row handler, so nothing found for one lot can carry over to the
            // next. When the case file cannot be read, found stays false and the row is passed
            // over.
            QString kanri1;
            double kanri2 = 0;
            bool found = false;
            caseFileTold.run([&] { found = FindDirectCaseForLot(key.lotNo, key.lotNo1, key.lotNo2, kanri1, kanri2); },
                             JireiDB_Path(QStringLiteral("S01.MDB")));
            if (found) {
                ApproachScreen &s = screen();
                for (int i = kDirect; i <= kSlashed; ++i)
                    s.setChecked(kOption, i, i == kDirect);
                s.setText(kDirectKey, kanri1);
                s.setNumber(kDirectNo, kanri2);
                // The sync reads the adopted key from the stored record: the new key is stored first.
                saveLot();
                ignoringErrors([&] { Sync_S01_FromRegister(nullptr, DirectSyncLabel(key), key); });
                ignoringErrors([&] { GetCase_SI_06_S01(s, kanri1, kanri2); });
                selectMethod(kDirect);
                ignoringErrors([&] { Keisan_SI_06(s); });
                saveLot();
                list.SetText(kLotColEntered, row, QString());
                return true;
            }
            return false;
        },
        &failed);
    reactivate(remembered);
    syncFromRecord();
    if (count > 0 || failed > 0)
        MsgBox(QString::number(count) + QStringLiteral("件のデータを処理しました。") + method::KeptMarksLine(failed),
               (failed > 0 ? vbExclamation : vbInformation) | vbOKOnly);
    else
        MsgBox(QStringLiteral("対象のデータに印を付けてください。"), vbExclamation | vbOKOnly);
}

void SI_06::MarkLotsNotComputable() {
    // Taken before the run, because showListRow brings other lots into the same record and the
    // reason on the card is then theirs.
    const QString reason = screen().text(kReason);
    if (!method::ConfirmBulkNotApplicable(
            *this, reason,
            QStringLiteral("チェックされた標準宅地を\r\n現在表示されている標準宅地の「求めることが出来なかった理由」"
                           "で、　\r\n全て算定不可能にします。\r\n\r\nよろしいですか？")))
        return;
    GridModel &list = lotList();
    int failed = 0;
    {
        // The block ends before the closing message, so the wait cursor is gone and the former lot
        // is back when the user has to answer.
        HourglassCursor wait;
        const int remembered = list.ActiveRow();
        saveLot();
        forEachMarkedRow(
            [&](int row) {
                showListRow(row);
                // The method is set before the two clears because ClearCaseData recalculates, and
                // that calculation has to run with kNotFound chosen.
                for (int i = kDirect; i <= kSlashed; ++i)
                    screen().setChecked(kOption, i, i == kNotFound);
                ClearCaseData(2);
                ClearCaseData(3);
                screen().setText(kReason, reason);
                selectMethod(kNotFound);
                saveLot();
                return true;
            },
            &failed);
        reactivate(remembered);
        syncFromRecord();
    }
    MsgBox(QStringLiteral("処理は終了しました。") + method::KeptMarksLine(failed),
           (failed > 0 ? vbExclamation : vbInformation) | vbOKOnly);
}

} // namespace doza
