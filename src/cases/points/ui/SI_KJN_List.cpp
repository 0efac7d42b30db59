// The point master's result list in the left pane: its layout, the searches that fill it, taking and stepping
// rows, the pane, and what the case data list asks of the screen (DataListCaller).
#include "cases/points/ui/SI_KJN.h"

#include <QAction>
#include <QPushButton>
#include <QSplitter>

#include "cases/datalist/ListSheets.h"
#include "cases/ui/CaseCardPanes.h"
#include "common/Context.h"
#include "common/IgnoringErrors.h"
#include "common/IniFiles.h"
#include "controls/Twips.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/cursor/Hourglass.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "shell/ScreenSwitcher.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("SI_KJN");
constexpr int kListPaneTwips = 4000;

} // namespace

void SI_KJN::buildListPane() {
    m_panes = new CaseCardPanes(Spt, m_listGrid.get(), kFormName);
    m_panes->buildListPane();
    PanLeft = m_panes->PanLeft;
    Spd = m_panes->Spd;
    connect(m_panes, &CaseCardPanes::refreshRequested, this, [this] {
        HideListForm();
        ignoringErrors([&] { ZpfSearchReDisp(true); });
    });
    Spd->installEventFilter(this);
    connect(m_panes, &CaseCardPanes::rowChosen, this, [this](int row) { ignoringErrors([&] { ZpfSpdRowDisp(row); }); });
    connect(m_panes, &CaseCardPanes::listReleased, this, [this] { ZpfSpdPaneCheck(); });
}

void SI_KJN::ZpfInit() {
    GridModel &g = *m_listGrid;
    g.SetMaxRows(0);
    ignoringErrors([&] { datalist::ZpfSetupSpd_K01(g, m_kind); });
    g.SetColsFrozen(0);
    g.SetColWidth(2, 16);
    g.SetOperationMode(kOpSingleSelect);
    for (int col = 1; col <= g.MaxCols(); ++col)
        g.SetColHidden(col, col < 2 || col > 7);
    g.SetLock(GridBlock(-1, -1), true);
    ignoringErrors([&] { Grid_LoadColumns(g, kFormName, QStringLiteral("Spd")); });
    m_txtSearch.clear();
}

void SI_KJN::ZpfSearchReDisp(bool save, const QString &code) {
    // A point that cannot be stored stays shown, and so does the list it came from.
    if (save && !savePoint())
        return;
    GridModel &g = *m_listGrid;
    g.SetReDraw(false);
    QString c = code;
    if (c.isEmpty())
        c = ReadIni(m_kind + QStringLiteral("_検索"), QStringLiteral("検索方法"));
    DataListState &state = dataList();
    state.pu_ReDisp_Ini(PointDbPath(m_kind), m_kind);
    ++m_panes->ownMove;
    ignoringErrors([&] {
        if (c == u"0" || c == u"1")
            datalist::KanriBangou_Kensaku(state, m_kanri, g, false, 0);
        else if (c == u"2")
            datalist::Jirei_Kensaku_K01(state, *m_conditionGrid, g);
        else
            g.SetMaxRows(0); // no search: no rows of an earlier one stay (they may name a deleted point)
        if (g.MaxRows() > 0) {
            HourglassCursor wait;
            datalist::ZpfSpdSort(g, m_txtSearch, m_kind);
        }
    });
    --m_panes->ownMove;
    const PointKey shown = card().keyInputs();
    int row = 0;
    for (int r = 1; r <= g.MaxRows() && row == 0; ++r)
        if (Val(g.GetText(5, r)) == shown.bangouNo && g.GetText(2, r) == shown.bangou &&
            Val(g.GetText(3, r)) == shown.bangou1 && Val(g.GetText(4, r)) == shown.bangou2)
            row = r;
    if (row == 0 && save && g.MaxRows() > 0)
        row = 1;
    g.SetReDraw(true);
    ZpfSpdRowDisp(row);
    ZpfSpdPaneCheck();
}

void SI_KJN::ZpfSpdRowDisp(int row) {
    GridModel &g = *m_listGrid;
    ++m_panes->ownMove;
    // Outside the list nothing is taken and the cursor stays where it is (row 0 is the heading).
    if (row < 1 || row > g.MaxRows()) {
        --m_panes->ownMove;
        return;
    }
    if (takePoint({Val(g.GetText(5, row)), g.GetText(2, row), Val(g.GetText(3, row)), Val(g.GetText(4, row))}))
        g.SetActiveCell(2, row);
    --m_panes->ownMove;
}

void SI_KJN::ZpfSpdMove(int direction) {
    m_panes->moveRow(direction, [this](int row) { ZpfSpdRowDisp(row); });
}

void SI_KJN::ZpfSpdPaneOpen(bool open) {
    if (open) {
        m_panes->paneOpen(true, kListPaneTwips);
    } else {
        QList<int> sizes = Spt->sizes();
        if (!PanLeft->isHidden() || (!sizes.isEmpty() && PixelsToTwips(sizes[0]) > 50))
            m_panes->paneOpen(false, kListPaneTwips);
    }
}

void SI_KJN::ZpfSpdPaneCheck() {
    m_panes->paneCheck(tool(QStringLiteral("ID_一覧表示")), tool(QStringLiteral("ID_一覧非表示")), kListPaneTwips);
}

void SI_KJN::ZpfKanriCall() {
    if (card().text[0].isEmpty()) {
        MsgBox(QStringLiteral("管理番号を指定してください！"), vbExclamation);
    } else {
        m_kanri = card().text[0];
        ZpfSearchReDisp(true, QStringLiteral("0"));
    }
    ZpfSpdPaneCheck();
}

void SI_KJN::openDataList(bool copySearch) {
    if (!ScreenAvailable(QStringLiteral("KAN_JireiIchiran")))
        return;
    dataList().caller = this;
    OpenScreen({QStringLiteral("KAN_JireiIchiran"),
                {QVariant::fromValue<QObject *>(this), m_kind, PointDbPath(m_kind), card().text[0], copySearch}});
}

void SI_KJN::ZpfExtract() {
    if (!savePoint())
        return;
    if (m_kind == u"公示地" || m_kind == u"基準地")
        openDataList(true);
    ZpfSearchReDisp(true);
    ZpfSpdPaneCheck();
}

// --- what the case data list asks ---

QString SI_KJN::callerForm() const {
    return kFormName;
}

ListRowKey SI_KJN::shownKey() const {
    return ToListKey(card().keyInputs());
}

void SI_KJN::showCase(const ListRowKey &key) {
    takePoint(ToPointKey(key));
}

void SI_KJN::reloadShown() {
    // The point was changed behind the card: read it again without saving what the card holds.
    PointCard &c = card();
    const PointKey key = c.current.IsEmpty() ? c.keyInputs() : c.current;
    c.current = {};
    c.setKeyInputs(key);
    loadPoint(0);
}

bool SI_KJN::saveShown() {
    // Data typed with no point keyed cannot be stored; the list's run would reload the card over it.
    return leavePoint(false);
}

void SI_KJN::clearShown() {
    clearShownPoint();
}

void SI_KJN::takeSearch(const QString &keyBox, const QString &order, const GridModel &extraction) {
    m_kanri = keyBox;
    m_txtSearch = order;
    m_conditionGrid->SetMaxCols(extraction.MaxCols());
    m_conditionGrid->SetMaxRows(extraction.MaxRows());
    for (int r = 0; r <= extraction.MaxRows(); ++r)
        for (int col = 0; col <= extraction.MaxCols(); ++col)
            m_conditionGrid->SetText(col, r, extraction.GetText(col, r));
}

void SI_KJN::reSearch() {
    ZpfSearchReDisp(false);
    ZpfSpdPaneCheck();
}

} // namespace doza
