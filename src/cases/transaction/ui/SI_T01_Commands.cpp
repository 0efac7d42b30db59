// The transaction card's commands on its stored cases and its page buttons.
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "cases/CardRestoreTools.h"
#include "cases/CaseMasterCommon.h"
#include "cases/TransactionCard.h"
#include "cases/charges/ui/CardCalculators.h"
#include "cases/rates/ui/CardRateMaster.h"
#include "cases/rates/ui/KAN_JITEN.h"
#include "cases/transaction/CardCommands.h"
#include "cases/transaction/CorrectionPages.h"
#include "cases/transaction/EntryRules.h"
#include "cases/transaction/ui/SI_T01.h"
#include "cases/transaction/ui/SI_T01_SAR.h"
#include "cases/calc/JitenPeriod.h"
#include "common/CaseDbLocation.h"
#include "common/IgnoringErrors.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "shell/ScreenSwitcher.h"

namespace doza {

namespace {

// Moves `button` from its row of buttons under `page` to the cell right of `key` in `grid`; it stays where it
// was when the key is not a cell of the grid.
void PlaceBesideKey(QWidget *page, QGridLayout *grid, QWidget *key, QPushButton *button) {
    // A null key or grid gives -1, the same as a key that indexOf does not find, so one test
    // covers the three cases.
    const int at = key && grid ? grid->indexOf(key) : -1;
    if (at < 0)
        return;
    int row = 0, col = 0, rows = 0, cols = 0;
    // The spans come back with the position because the free cell lies after the key's last
    // column: a key at column 1 spanning 2 columns puts the button in column 3, in the key's own
    // row.
    grid->getItemPosition(at, &row, &col, &rows, &cols);
    // Walks the top-level items of the page. itemAt gives null past the last one, which ends the
    // search; a page without a layout ends it at the loop condition.
    for (int i = 0; QLayout *top = page->layout(); ++i) {
        QLayoutItem *item = top->itemAt(i);
        if (!item)
            return;
        // Widgets and spacers give a null layout() and are passed over. The button has to leave
        // its old row before the grid takes it, since a widget belongs to one layout at a time.
        if (QLayout *inner = item->layout(); inner && inner->indexOf(button) >= 0) {
            inner->removeWidget(button);
            grid->addWidget(button, row, col + cols);
            return;
        }
    }
}

const QString kKeyText = QStringLiteral("ImT_T01_1");
const QString kKeyNumber = QStringLiteral("ImN_T01_1");

// The transfers to and from the sibling system, beside the restores every card has.
constexpr CardDialogTool kTransferTools[] = {
    {"ID_鑑定評価システムのデータを読込", "KAN_CRD_REST", 0, true, false},
    {"ID_鑑定評価システムへデータを転送", "KAN_CRD_COPY", 0, true, false},
};

void showError(const std::exception &e) {
    MsgBox(QString::fromUtf8(e.what()), vbCritical);
}

} // namespace

// The result tells whether the id belongs to this function, not whether a screen opened: a known
// tool whose screen is not available still returns true, so the caller does not go on to treat it
// as another command.
bool SI_T01::ZpfRestoreCommand(const QString &id) {
    const CardDialogTool *t = FindCardDialogTool(id, kTransferTools);
    if (!t)
        return false;
    const QString screen = QString::fromUtf8(t->screen);
    if (!ScreenAvailable(screen))
        return true;
    // Captures t and screen by reference, so openCaseDialog has to run it before this function
    // returns.
    const auto open = [&] {
        // The transfer wizards know the card by the name it has always passed them.
        const bool transfer = screen.startsWith(QStringLiteral("KAN_CRD_"));
        gszCallerName() = transfer ? QStringLiteral("SI_T01_1") : QStringLiteral("SI_T01");
        if (t->caseFormat)
            caseStore().giCaseFileFormat = 1;
        // For a tool with caseFormat, the store's format is 1 around this call and 0 afterwards,
        // whatever it was before.
        ignoringErrors([&] {
            ScreenOpenRequest r{screen, {t->mode}};
            r.modal = true;
            OpenScreen(r);
        });
        if (t->caseFormat)
            caseStore().giCaseFileFormat = 0;
    };
    openCaseDialog(screen, open, t->research);
    return true;
}

void SI_T01::ZpfDeleteCase() {
    // A copy, not a reference: the key is still needed after the question, and the shown case is
    // cleared further down.
    const CaseKey key = session().current;
    if (key.IsEmpty())
        return;
    if (MsgBox(QStringLiteral("この事例を削除しても良いですか？"), vbYesNo | vbQuestion) != vbYes)
        return;
    // When nothing was deleted the list, the card and the focus stay as they are.
    if (!DeleteShownCase(session().OwnPath(), session().kind(), key))
        return;
    // The order matters: the list is refilled without the deleted case, the card is emptied, and
    // then the row that is active in the refilled list is shown. Reading ActiveRow before the
    // refill would give a row of the old list.
    ZpfSearchReDisp(false);
    clearShownCase();
    // input() gives null for an item the card lacks, so ImT_T01_1(0) has to be in the item table.
    input(kKeyText, 0)->setFocus();
    ZpfSpdRowDisp(listGrid()->ActiveRow());
}

void SI_T01::ZpfKeyReplace() {
    openCaseDialog(
        QStringLiteral("KAN_JireiKeyChange"),
        [this] {
            // The card travels as a plain QObject pointer inside the QVariant; the receiving
            // screen has to take it out as that type and cast it itself.
            ScreenOpenRequest r{QStringLiteral("KAN_JireiKeyChange"), {QVariant::fromValue<QObject *>(this)}};
            r.modal = true;
            OpenScreen(r);
        },
        true);
}

void SI_T01::UnitPriceCommand(bool land, int rule) {
    // A failing rule ends in a message box instead of leaving the click handler as an exception.
    // The displays are refreshed in both cases, so values written before the failure show as well.
    try {
        T01UnitPrice(card(), land, rule, false);
    } catch (const std::exception &e) {
        showError(e);
    }
    showRuleDisplays();
}

void SI_T01::hoseiRowCommand(int page, bool insert) {
    // The pick list is closed for page 4; the page 5 commands leave it alone.
    if (page == 4)
        ZpfListBoxHide();
    // Rows count from 1. With no active row, or one outside 1 to kHoseiGridRows, the command does
    // nothing.
    const int row = factorGrid(page)->ActiveRow();
    if (row < 1 || row > kHoseiGridRows)
        return;
    // Both calls report whether the record changed; the looks are applied again only then, because
    // locks and back colours of the cells are held in the record.
    const bool done = insert ? HoseiGridInsertRow(card(), page, row) : HoseiGridDeleteRow(card(), page, row, true);
    if (done)
        applyLooks();
}

void SI_T01::timeCorrectionCommand(int page) {
    if (page == 4)
        ZpfListBoxHide();
    CardBuffer &c = card();
    // The period goes into the record first, because the dialog works on that same record through
    // the pointer given to Disp.
    SetTimeCorrectionPeriodOfPage(c, page);
    {
        // The dialog lives only in this block and is gone before the recalculation. Disp's outcome
        // is not read, so the steps below run however the dialog was left.
        KAN_JITEN dialog(this);
        dialog.Disp(&c);
    }
    RecalcCorrectionPage(c, page);
    // Comes after the page's recalculation and is left out when this card is not the active one;
    // the looks are applied either way.
    if (isActiveCard())
        JitenSyuuseiOfPage(c, page);
    applyLooks();
}

// Runs after the inputs and captions exist, since the lookups with at() throw on a missing
// address. pageBodies needs five entries, page n at index n - 1. The click handlers run long after
// this method has returned, so they capture page, group and the like by value and fetch the record
// again through card().
void SI_T01::buildCardCommands(const std::vector<QWidget *> &pageBodies) {
    // One row of page buttons under the page, by their names and captions.
    auto addButtons = [](QWidget *page, const QStringList &names, const QStringList &captions) {
        // The returned vector follows the order of `names`, not the numbers inside the names;
        // callers index it by position.
        std::vector<QPushButton *> buttons;
        auto *row = new QHBoxLayout;
        for (int i = 0; i < names.size(); ++i) {
            auto *b = new QPushButton(captions[i], page);
            b->setObjectName(names[i]);
            row->addWidget(b);
            buttons.push_back(b);
        }
        row->addStretch();
        // The cast is unchecked: each page given here must have a QVBoxLayout. The row goes to the
        // foot of the page, so the order of the addButtons calls is the order of the rows.
        static_cast<QVBoxLayout *>(page->layout())->addLayout(row);
        return buttons;
    };
    // Page 1: the allocation-method sheet, second formula (10) and first formula (11).
    const auto sheets = addButtons(pageBodies[0], {QStringLiteral("CSCmd_T01_1_10"), QStringLiteral("CSCmd_T01_1_11")},
                                   {QStringLiteral("配分法 第二式 計算表"), QStringLiteral("配分法 第一式 計算表")});
    // Position 0 is button 10, so `second` is true for it and false for button 11.
    for (int i = 0; i < 2; ++i)
        connect(sheets[size_t(i)], &QPushButton::clicked, this, [this, second = i == 0] {
            ZpfListBoxHide();
            openCardSheet([&](const T01EntryHooks &hooks) {
                SI_T01_SAR dialog(transactionAllocationSheet(), this);
                dialog.Disp(second, card(), hooks);
            });
        });
    // Page 1: the land total-price sheet (4).
    const auto landSheet = addButtons(pageBodies[0], {QStringLiteral("CSCmd_T01_1_4")}, {QStringLiteral("計算表")});
    connect(landSheet[0], &QPushButton::clicked, this, [this] {
        ZpfListBoxHide();
        // Sends the tool's id instead of opening the sheet here, so the button takes the same path
        // as the tool command.
        ZpfToolCommand(QStringLiteral("ID_土地総額計算表"));
    });
    // Page 2: the environment-condition defaults.
    const auto kankyo = addButtons(pageBodies[1], {QStringLiteral("CSCmd_T01_2_2"), QStringLiteral("CSCmd_T01_2_3")},
                                   {QStringLiteral("規定値読込"), QStringLiteral("規定値保存")});
    connect(kankyo[0], &QPushButton::clicked, this, [this] {
        ZpfListBoxHide();
        if (ZpfKankyoRead(card()))
            applyLooks();
    });
    connect(kankyo[1], &QPushButton::clicked, this, [this] {
        ZpfListBoxHide();
        ZpfKankyoSave(card());
    });
    // Pages 4 and 5: row insert and delete of the correction grid, the time-correction calculator, the copy of
    // road price ① and the fluctuation-rate master.
    for (int page : {4, 5}) {
        // Page 4 uses pageBodies[3] and names such as CSCmd_T01_4_0. Two of the buttons share the
        // caption 計算表; position 2 is the time correction and position 4 the rate master.
        const auto rows =
            addButtons(pageBodies[size_t(page - 1)],
                       {QStringLiteral("CSCmd_T01_%1_0").arg(page), QStringLiteral("CSCmd_T01_%1_1").arg(page),
                        QStringLiteral("CSCmd_T01_%1_2").arg(page), QStringLiteral("CSCmd_T01_%1_3").arg(page),
                        QStringLiteral("CSCmd_T01_%1_4").arg(page)},
                       {QStringLiteral("行挿入"), QStringLiteral("行削除"), QStringLiteral("計算表"),
                        QStringLiteral("①複写"), QStringLiteral("計算表")});
        connect(rows[0], &QPushButton::clicked, this, [this, page] { hoseiRowCommand(page, true); });
        connect(rows[1], &QPushButton::clicked, this, [this, page] { hoseiRowCommand(page, false); });
        connect(rows[2], &QPushButton::clicked, this, [this, page] { timeCorrectionCommand(page); });
        connect(rows[3], &QPushButton::clicked, this, [this, page] { routePriceCopyCommand(page); });
        // Asked once, while the card is built: KAN_HENDO has to be available by then for the
        // button to be enabled.
        rows[4]->setEnabled(ScreenAvailable(QStringLiteral("KAN_HENDO")));
        connect(rows[4], &QPushButton::clicked, this, [this, page] {
            if (page == 4)
                ZpfListBoxHide();
            CardBuffer &c = card();
            // False leaves the page as it is; otherwise the steps are those that follow the
            // time-correction dialog.
            if (!TakeRatesFromMaster(this, c, page))
                return;
            RecalcCorrectionPage(c, page);
            if (isActiveCard())
                JitenSyuuseiOfPage(c, page);
            applyLooks();
        });
    }

    // Page 1: 抽出 (the case data list, then the list of what it found), the clear buttons beside 建物等, 付近の標準地 and
    // 付近の基準地, the case number from the key and its clear, the split of 所在及び地番.
    CardBuffer &c = card();
    // The names skip 4, which has its own row above, so position and number part ways: positions 0
    // to 3 are buttons 0 to 3, but 4 is button 5 and 5 is button 6.
    const auto page1 = addButtons(
        pageBodies[0],
        {QStringLiteral("CSCmd_T01_1_0"), QStringLiteral("CSCmd_T01_1_1"), QStringLiteral("CSCmd_T01_1_2"),
         QStringLiteral("CSCmd_T01_1_3"), QStringLiteral("CSCmd_T01_1_5"), QStringLiteral("CSCmd_T01_1_6"),
         QStringLiteral("CSCmdBtn2_4")},
        {QStringLiteral("抽出"), QStringLiteral("クリア"), QStringLiteral("クリア"), QStringLiteral("クリア"),
         QStringLiteral("管理番号"), QStringLiteral("事例番号クリア"), QStringLiteral("番地分割")});
    // The buttons stand apart from the inputs they serve: their tooltips name them.
    const char *const page1Tips[] = {"建物等をクリア", "付近の標準地をクリア", "付近の基準地をクリア"};
    for (int i = 0; i < 3; ++i)
        page1[size_t(i + 1)]->setToolTip(QString::fromUtf8(page1Tips[i]));
    page1[6]->setToolTip(QStringLiteral("所在及び地番の番地分割"));
    // 抽出 belongs to the key: it stands in the key's row, not at the foot of the page.
    PlaceBesideKey(pageBodies[0], sectionLayout(0), m_inputs.at({QStringLiteral("ImN_T01_1"), 0}), page1[0]);
    page1[0]->setEnabled(ScreenAvailable(QStringLiteral("KAN_JireiIchiran")));
    connect(page1[0], &QPushButton::clicked, this, [this] {
        ZpfListBoxHide();
        // Saved before the list opens, because the list gets the path of the case file and the key
        // text, not the record with its unsaved edits.
        saveCase();
        ScreenOpenRequest list{QStringLiteral("KAN_JireiIchiran"),
                               {QVariant::fromValue<QObject *>(this), QStringLiteral("取引宅地"), session().OwnPath(),
                                card().text(kKeyText, 0), true}};
        list.modal = true;
        OpenScreen(list);
        ZpfSearchReDisp(true);
        ZpfSpdPaneCheck();
    });
    // Same order as the buttons at positions 1 to 3 and as their tooltips; a change to one needs
    // the others changed too. The array is local, so each handler keeps its own copy of the group.
    const T01ClearGroup groups[] = {T01ClearGroup::Building, T01ClearGroup::StandardLot, T01ClearGroup::BenchmarkLot};
    for (int i = 0; i < 3; ++i)
        connect(page1[size_t(i + 1)], &QPushButton::clicked, this, [this, group = groups[i]] {
            ZpfListBoxHide();
            // Only the building group asks first, since it clears the building prices too; for the
            // other two the test stops at the comparison and no box appears.
            if (group == T01ClearGroup::Building &&
                MsgBox(QStringLiteral("建物価格等の内容もクリアしても良いですか？"), vbYesNo) != vbYes)
                return;
            clearGroupCommand(group);
        });
    // 管理番号 (5) and 事例番号クリア (6), each after OK.
    for (const bool copy : {true, false})
        connect(page1[copy ? 4 : 5], &QPushButton::clicked, this, [this, copy] {
            ZpfListBoxHide();
            if (MsgBox(copy ? QStringLiteral("管理番号を事例番号へコピーします。よろしいですか？")
                            : QStringLiteral("事例番号をクリアします。よろしいですか？"),
                       vbOKCancel) != vbOK)
                return;
            if (copy)
                T01CopyKeyToCaseNumber(card(), entryHooks());
            else
                T01ClearCaseNumber(card(), entryHooks());
            showRuleDisplays();
        });
    connect(page1[6], &QPushButton::clicked, this, [this] {
        ZpfListBoxHide();
        ShozaiBunkatu(-1);
    });
    // Button 5 sits at position 4 and button 6 at position 5, hence i - 1. Hiding is written to
    // the record, not to the widget; the map entry links the two.
    for (int i : {5, 6}) {
        m_cardButtons[{QStringLiteral("CSCmd_T01_1"), i}] = page1[size_t(i - 1)];
        c.setVisible({QStringLiteral("CSCmd_T01_1"), i}, false);
    }

    // Page 1: the viewing information in its frame, with its clear button.
    SSPanel1 = new QFrame(pageBodies[0]);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    auto *viewing = new QGridLayout(SSPanel1);
    // Counts the viewing inputs only, not the items passed over, so the grid has no gaps. Three
    // caption and input pairs fill a row: the fifth (placed = 4) goes to row 1, columns 2 and 3.
    int placed = 0;
    for (const TransactionCardItem &item : TransactionCardItems()) {
        const CardAddress a{QString::fromUtf8(item.array), item.index};
        if (!T01IsViewingInput(a))
            continue;
        viewing->addWidget(m_captions.at(a), placed / 3, 2 * (placed % 3));
        // Adding the widgets to this layout makes them children of SSPanel1, so they move and hide
        // with the frame.
        viewing->addWidget(m_inputs.at(a), placed / 3, 2 * (placed % 3) + 1);
        ++placed;
    }
    auto *clearViewing = new QPushButton(QStringLiteral("閲覧情報クリア"), SSPanel1);
    clearViewing->setObjectName(QStringLiteral("CSCmd_T01_1_9"));
    // Rounds up to the first free row: 7 inputs fill rows 0 to 2 and the button goes to row 3;
    // with 6 it goes to row 2.
    viewing->addWidget(clearViewing, (placed + 2) / 3, 0, 1, 2);
    m_cardButtons[{QStringLiteral("CSCmd_T01_1"), 9}] = clearViewing;
    connect(clearViewing, &QPushButton::clicked, this, [this] {
        ZpfListBoxHide();
        // The second button, No, is the default, so a stray Enter keeps the information.
        if (MsgBox(QStringLiteral("閲覧情報をクリアしても良いですか？"), vbYesNo | vbQuestion | vbDefaultButton2) ==
            vbYes)
            ZpfEturanClear();
    });
    static_cast<QVBoxLayout *>(pageBodies[0]->layout())->addWidget(SSPanel1);
    // The viewing inputs start locked. This also applies the looks, so it stands after the buttons
    // 5, 6 and 9 have been entered in m_cardButtons.
    ZpfEturanLock(true);

    // Page 2: the floor-area-ratio calculator (1); page 3: the clear beside 側道・背面道等, the setback (2) and the
    // floor-area-ratio (3) calculators.
    const auto page2 = addButtons(pageBodies[1], {QStringLiteral("CSCmd_T01_2_1")}, {QStringLiteral("計算表")});
    const auto page3 =
        addButtons(pageBodies[2],
                   {QStringLiteral("CSCmd_T01_3_0"), QStringLiteral("CSCmd_T01_3_2"), QStringLiteral("CSCmd_T01_3_3")},
                   {QStringLiteral("クリア"), QStringLiteral("計算表"), QStringLiteral("計算表")});
    page2[0]->setToolTip(QStringLiteral("容積率の計算表"));
    page3[1]->setToolTip(QStringLiteral("セットバックの計算表"));
    page3[2]->setToolTip(QStringLiteral("容積率の計算表"));
    connect(page3[0], &QPushButton::clicked, this, [this] { clearGroupCommand(T01ClearGroup::SideRoad); });
    // Pages 2 and 3 open the same calculator on the same record, so one handler serves both
    // buttons.
    for (QPushButton *b : {page2[0], page3[2]})
        connect(b, &QPushButton::clicked, this, [this] {
            ZpfListBoxHide();
            // The rule displays are refreshed only when the calculator returns true, the looks in
            // both cases.
            if (T01_FloorAreaRatio(card(), this))
                showRuleDisplays();
            applyLooks();
        });
    connect(page3[1], &QPushButton::clicked, this, [this] {
        ZpfListBoxHide();
        T01_Setback(card(), this);
        applyLooks();
        // The focus goes to this input whatever came of the calculator, as its result is not read.
        focusInput({QStringLiteral("ImN_T01_3"), 11});
    });
}

void SI_T01::clearGroupCommand(T01ClearGroup group) {
    // The hooks let the clearing run through the card's entry rules; what these write is then
    // brought to the labels and the looks.
    T01ClearGroupInputs(card(), group, entryHooks());
    showRuleDisplays();
    applyLooks();
}

void SI_T01::routePriceCopyCommand(int page) {
    if (page == 4)
        ZpfListBoxHide();
    if (MsgBox(CopySoroKakakuQuestion(card()), vbYesNo | vbQuestion | vbDefaultButton2) == vbYes)
        CopySoroKakaku(page);
    // Reached after No as well: the page is recalculated when a grid row is active, whether or not
    // the price was copied.
    const int row = factorGrid(page)->ActiveRow();
    if (row >= 1 && row <= kHoseiGridRows)
        RecalcCorrectionPage(card(), page);
    applyLooks();
}

void SI_T01::ShozaiBunkatu(int mode) {
    if (mode == -1) {
        const int answer = MsgBox(QStringLiteral("所在及び地番を分割します。\r\n[はい] ・・・地番のみ分割\r\n"
                                                 "[いいえ] ・・小字＋地番で分割\r\n\r\nよろしいですか？"),
                                  vbYesNoCancel | vbQuestion);
        // Cancel, or closing the box, leaves the address unsplit.
        if (answer != vbYes && answer != vbNo)
            return;
        // Yes becomes 2, the lot number only; No becomes 1, the 小字 together with the lot number.
        // From here on -1 no longer occurs.
        mode = answer == vbYes ? 2 : 1;
    }
    // The qualifier is needed: inside the class the plain name finds this member, which hides the
    // free function of the same name and takes other arguments. The same holds for the doza::
    // calls below.
    doza::ShozaiBunkatu(card(), mode, entryHooks());
    showRuleDisplays();
    applyLooks();
}

void SI_T01::CheckTotiShubetu() {
    // `loading` is turned into a flag here; with it set the check gives no warning, so stepping
    // through cases is not interrupted.
    doza::CheckTotiShubetu(card(), session().current, session().loading != 0);
    showRuleDisplays();
}

void SI_T01::ZpfEturanLock(bool lock) {
    // Changes the state held in the record; the inputs follow when applyLooks carries it over to
    // them.
    doza::ZpfEturanLock(card(), lock);
    applyLooks();
}

void SI_T01::ZpfEturanClear() {
    doza::ZpfEturanClear(card(), entryHooks());
    showRuleDisplays();
    applyLooks();
}

} // namespace doza
