// The factor grid's events and the commands of the factor-difference list.
#include <QObject>

#include "shell/LotCallUp.h"
#include "shell/ScreenSwitcher.h"
#include "approach/ApproachScreen.h"
#include "common/IgnoringErrors.h"
#include "common/PickList.h"
#include "controls/ToolBars.h"
#include "determination/FactorListSave.h"
#include "determination/LotBlockPrices.h"
#include "determination/TableDisplay.h"
#include "determination/ui/SI_11.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "common/SettingsRecord.h"

namespace doza {

using namespace factorlist;

// Any answer other than OK counts as a refusal.
bool SI_11::ask(const QString &prompt) {
    return MsgBox(prompt, vbOKCancel | vbQuestion) == vbOK;
}

// Clicks reported while a grid is being loaded are dropped, as are columns before the parent
// block. The rest is decided by the offset within the block, whose first column is c, together
// with the row.
void SI_11::GridButtonClicked(int col, int row) {
    if (approachContext().gbGridLoading || col < kParentBlock)
        return;
    GridModel &g = m_rec.factors;
    const int c = BlockOfColumn(col);
    if (col == c + 2 && row == kMemoStandardRow && c > kParentBlock) {
        // The new state is copied to the hand row before any recalculation, so RecalcBlocks finds
        // both rows in agreement. At 1 the block is left as it stands; with other values it is
        // recomputed in mode 2.
        g.SetText(col, kHandRow, g.GetText(col, kMemoStandardRow));
        if (Val(g.GetText(col, kMemoStandardRow)) != 1)
            ignoringErrors([&] { RecalcBlocks(m_rec, 2, col); });
    } else if (col == c + 2 && row == kLotNoRow) {
        const LotKey key = m_rec.blockKey(c);
        // A block without a lot has no rate to open, and none to take back.
        if (key.IsEmpty())
            return;
        // The list is saved before the individual-rate screen opens. The key travels through the
        // shared context, because OpenScreen gets nothing but the screen's name.
        Save();
        ApproachContext &ctx = approachContext();
        ctx.si12LotNo = key.lotNo;
        ctx.si12LotNo1 = key.lotNo1;
        ctx.si12LotNo2 = key.lotNo2;
        g.SetActiveCell(col, row);
        // SI_12 finds its opener through this pointer and reaches it as an IndividualityOpener. It
        // is not cleared here: SI_12 does that when it closes.
        goDialogCaller() = this;
        if (ScreenAvailable(U("SI_12")))
            OpenScreen({U("SI_12")});
    } else if (col == c + 3 && row == kMemoAppraisedRow) {
        if (!ask(U("現在の宅地の格差を再計算します。よろしいですか？")))
            return;
        ignoringErrors([&] {
            LookUpFactorRates(m_rec, col);
            RecalcBlocks(m_rec, 1, col);
        });
    } else if (col == c + 3 && row == kTrialStandardRow) {
        if (ask(U("現在の宅地の「試算格差」を「地域格差」へ複写します。よろしいですか？")))
            ignoringErrors([&] { Copy_Vovov(m_rec, col); });
    }
}

// Chooses how much to recompute from the cell that changed. Lookups run where the entered data may
// select another rate; a change in a computed or rate column goes straight to the recalculation.
void SI_11::GridChanged(int col, int row) {
    GridModel &g = m_rec.factors;
    ignoringErrors([&] {
        // Matches columns 11, 15, 19 and so on, the third column of a child block. It is tested
        // first, so this row gets mode 2 alone.
        if (col > 8 && col % 4 == 3 && row == kTrialAppraisedRow) {
            RecalcBlocks(m_rec, 2, col);
        } else if (col > 4 && row > kHeadingRow) {
            const int active = g.ActiveCol() >= kParentBlock ? g.ActiveCol() : col;
            if (col == 5 || col == 6) {
                // Columns 5 and 6 hold the parent's data, against which the children are compared,
                // so the row is looked up without a column limit and all blocks are recomputed.
                LookUpFactorRates(m_rec, std::nullopt, row);
                RecalcBlocks(m_rec, 1);
            } else if (col == 7) {
                RecalcBlocks(m_rec, 1, active);
            } else {
                // The offset within a block of four decides: active column 11 gives 2 and mode 2,
                // column 12 gives 3 and mode 1, while columns 9 and 10 give 0 and 1 and need a
                // lookup first.
                switch ((active - 5) % 4) {
                case 2:
                    RecalcBlocks(m_rec, 2, active);
                    break;
                case 3:
                    RecalcBlocks(m_rec, 1, active);
                    break;
                default:
                    LookUpFactorRates(m_rec, active, row);
                    RecalcBlocks(m_rec, 1, active);
                    break;
                }
            }
        } else if (col == kParentBlock && row == kStandardRow) {
            RecalcBlocks(m_rec, 1);
            RecalcBlocks(m_rec, 2);
        }
    });
}

// The numbers are positions in the edit menu, and the tool bar sends the same ones. Position 2 is
// the separator and has no case.
void SI_11::Menu02Click(int index) {
    switch (index) {
    case 1:
        DISP_HJN();
        break;
    case 3:
        if (ask(U("表示されている全宅地の格差をクリアしても良いですか？")))
            Clear_Kakusa(m_rec);
        break;
    case 4:
        if (ask(U("表示されている全宅地の格差を再計算します。よろしいですか？")))
            lookUpAll();
        break;
    case 5:
        if (ask(U("表示されている全宅地の「試算格差」を「地域格差」へ複写します。よろしいですか？")))
            ignoringErrors([&] { Copy_Vovov(m_rec); });
        break;
    default:
        break;
    }
}

void SI_11::PopupClick(int index) {
    // Read before the question is put, so the command applies to the column that was active when
    // the menu entry was chosen.
    const int col = m_rec.factors.ActiveCol();
    switch (index) {
    case 1:
        DISP_HJN();
        break;
    case 3:
        if (ask(U("現在の宅地の格差をクリアしても良いですか？")))
            Clear_Kakusa(m_rec, col);
        break;
    case 4:
        if (ask(U("現在の宅地の格差を再計算します。よろしいですか？")))
            ignoringErrors([&] {
                LookUpFactorRates(m_rec, col);
                RecalcBlocks(m_rec, 1, col);
            });
        break;
    case 5:
        if (ask(U("現在の宅地の「試算格差」を「地域格差」へ複写します。よろしいですか？")))
            ignoringErrors([&] { Copy_Vovov(m_rec, col); });
        break;
    default:
        break;
    }
}

// Tool ids are translated into the menu handlers, so both ways ask the same questions. The back
// button merely closes: closeEvent then saves and returns to the main menu.
void SI_11::DoToolCommand(const QString &id) {
    hideLotList();
    if (id == u"ID_保存")
        Save();
    else if (id == u"ID_印刷")
        Menu03Click(8);
    else if (id == u"ID_戻る")
        close();
    else if (id == u"ID_比準表表示")
        Menu02Click(1);
    else if (id == u"ID_一括格差クリア")
        Menu02Click(3);
    else if (id == u"ID_比準表再計算")
        Menu02Click(4);
    else if (id == u"ID_比準表格差複写")
        Menu02Click(5);
}

void SI_11::CmdKakakuClick() {
    ignoringErrors([&] { TransferChildPrices(m_rec); });
}

// The target points at the live factor grid, and the callback recomputes the blocks after the
// table display reports back. The call needs its doza:: prefix, since the bare name would find
// this member instead of the free function.
void SI_11::DISP_HJN() {
    LookupTarget target;
    target.screen = LookupScreen::FactorList;
    target.grid = &m_rec.factors;
    target.useDistrict = m_rec.useDistrict();
    target.tableName = gtSettings().AdoptedTableName;
    TableDisplayCall call{target, m_rec.useDistrictNo(), this, [this](int) { RecalcBlocks(m_rec, 1); }};
    ignoringErrors([&] { doza::DISP_HJN(call); });
}

bool SI_11::OpenerUseDistrict(QString &text, double &number) const {
    return m_rec.OpenerUseDistrict(text, number);
}

void SI_11::TakeIndividualityRate(double rate) {
    m_rec.TakeIndividualityRate(rate);
}

} // namespace doza
