/*
 * Edits the points recorded for one lot in a modal grid and stores them when the dialog closes.
 * Prepare sets m_screen.lot, empties the grid and loads the rows; from then on the grid holds the
 * data, and save hands the same m_screen over for storing. When the cursor reaches a code column,
 * PrepareList offers the matching master as a floating list. A click there and Enter in the cell
 * both end in fillFromCode, which looks the code up and writes the names. m_listPath, m_listCol
 * and m_listRow tie the list to the cell last prepared.
 */
#include "appraisal/memo/ui/SI_03_san.h"

#include <QCloseEvent>
#include <QColor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Paths.h"
#include "common/TitleInfo.h"
#include "controls/FloatingListGuard.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ListHelpers.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/LotListWalk.h"
#include "platform/text/VbText.h"
#include "settings/CodeMasters.h"
#include "settings/ui/ListEmptyHint.h"

namespace doza {

const QString SI_03_san::kFormName = QStringLiteral("SI_03_san");

namespace {

using namespace related_points;

// The grid hands Enter to the dialog, whether a cell was being edited or not; the cursor moves as the dialog
// decides.
class PointsGrid : public SpreadWidget {
public:
    PointsGrid(QWidget *parent, std::function<void()> enter) : SpreadWidget(parent), m_enter(std::move(enter)) {}

protected:
    // Takes Enter only while no editor is open. During an edit the key goes the normal way and
    // closeEditor reports it instead, so one key press does not run the callback twice.
    void keyPressEvent(QKeyEvent *event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState) {
            event->accept();
            m_enter();
            return;
        }
        SpreadWidget::keyPressEvent(event);
    }
    // SubmitModelCache is the hint Qt's delegates give when Enter ends an edit; an edit ended
    // otherwise, as by Esc, does not move the cursor. The base call comes first so that the editor
    // is closed before GridEnter reads the cell and moves on.
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override {
        SpreadWidget::closeEditor(editor, hint);
        if (hint == QAbstractItemDelegate::SubmitModelCache)
            m_enter();
    }

private:
    std::function<void()> m_enter;
};

const char *kKinds[] = {"公示地", "基準地", "標宅（隣接）", "標宅（参考）", "相路", "その他"};

// Joins the choices with tabs, the form handed to SetTypeComboBoxList, so an item must not contain
// a tab itself.
QString comboList(std::initializer_list<const char *> items) {
    QStringList list;
    for (const char *item : items)
        list << QString::fromUtf8(item);
    return list.join(u'\t');
}

QLineEdit *readOnlyBox(const QString &name, QWidget *parent) {
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

// The code of a list entry ("  101|name").
double entryCode(const QString &entry) {
    // For "  101|name" the bar is at index 5, the part before it trims to "101" and the result is
    // 101. An entry without a bar gives 0.
    const qsizetype bar = entry.indexOf(u'|');
    return bar < 0 ? 0.0 : Val(entry.left(bar).trimmed());
}

} // namespace

SI_03_san::SI_03_san(QWidget *parent) : QDialog(parent) {
    setObjectName(kFormName);
    setWindowTitle(U("検討対象価格一覧表"));
    setModal(true);

    auto *top = new QVBoxLayout(this);
    auto *header = new QHBoxLayout;
    header->addWidget(new QLabel(U("市区町村"), this));
    ImNumber1[0] = readOnlyBox(QStringLiteral("ImNumber1_0"), this);
    ImText1[0] = readOnlyBox(QStringLiteral("ImText1_0"), this);
    header->addWidget(ImNumber1[0]);
    header->addWidget(ImText1[0]);
    header->addSpacing(20);
    header->addWidget(new QLabel(U("標準宅地番号"), this));
    ImText1[1] = readOnlyBox(QStringLiteral("ImText1_1"), this);
    ImNumber1[1] = readOnlyBox(QStringLiteral("ImNumber1_1"), this);
    ImNumber1[2] = readOnlyBox(QStringLiteral("ImNumber1_2"), this);
    header->addWidget(ImText1[1]);
    header->addWidget(ImNumber1[1]);
    header->addWidget(new QLabel(U("－"), this));
    header->addWidget(ImNumber1[2]);
    header->addStretch();
    top->addLayout(header);

    auto *body = new QHBoxLayout;
    vaSpread1 = new PointsGrid(this, [this] { GridEnter(); });
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    KeepInputMethodOffWithin(vaSpread1);
    body->addWidget(vaSpread1, 1);
    auto *legend = new QVBoxLayout;
    legend->addWidget(new QLabel(U("ランク"), this));
    legend->addWidget(new QLabel(U("Ａ（主に影響する）"), this));
    legend->addWidget(new QLabel(U("Ｂ（参考程度に影響する）"), this));
    legend->addStretch();
    body->addLayout(legend);
    top->addLayout(body, 1);

    Command1 = new QPushButton(U("閉じる"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    top->addLayout(buttons);
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);

    // The code list floats over the right of the grid.
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->hide();
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { ListClicked(List1->row(item)); });

    // The grid is set up before LeaveCell is connected below, so none of these changes can open a
    // code list. m_screen needs the grid pointer before the first Prepare, because loading and
    // saving are given nothing but m_screen.
    setUpGrid();
    m_screen.grid = vaSpread1->grid();
    // Esc closes the code list, not the screen; a click or the focus beside the grid closes it too.
    m_listGuard = new FloatingListGuard(List1, [this] { HideList(); });
    m_listGuard->setOwner(vaSpread1);
    connect(m_screen.grid, &GridModel::LeaveCell, this,
            [this](int, int, int newCol, int newRow, bool *) { PrepareList(newCol, newRow); });
    resize(TwipsToPixels(9600), TwipsToPixels(6600));
    RegisterLoadedForm(this, kFormName);
}

SI_03_san::~SI_03_san() = default;

GridModel *SI_03_san::grid() const {
    return vaSpread1->grid();
}

void SI_03_san::setUpGrid() {
    GridModel &g = *grid();
    g.SetMaxCols(Rank);
    g.SetMaxRows(kRows);
    g.SetColHidden(1, true);
    // The grid must not move the cursor on Enter by itself; GridEnter chooses the next cell.
    g.SetEditEnterAction(kEnterNone);
    const struct {
        int col;
        const char *title;
        double width;
    } columns[] = {{Kind, "種　別", 12},     {PrefNo, "県　名", 4},    {Pref, "", 10},    {CityNo, "市区町村", 6},
                   {City, "市区町村名", 12}, {PointNo, "宅   地", 10}, {PointNo1, "", 5}, {PointNo2, "", 5},
                   {Price, "価　格", 12},    {Rank, "ランク", 6}};
    for (const auto &c : columns) {
        g.SetText(c.col, 0, U(c.title));
        g.SetColWidth(c.col, c.width);
    }
    g.AddCellSpan(PrefNo, 0, 2, 1);
    g.AddCellSpan(PointNo, 0, 3, 1);
    g.SetCellType(GridBlock(Kind, 1, Kind, kRows), kCellTypeComboBox);
    g.SetTypeComboBoxList(GridBlock(Kind, 1, Kind, kRows),
                          comboList({kKinds[0], kKinds[1], kKinds[2], kKinds[3], kKinds[4], kKinds[5]}));
    g.SetCellType(GridBlock(Rank, 1, Rank, kRows), kCellTypeComboBox);
    g.SetTypeComboBoxList(GridBlock(Rank, 1, Rank, kRows), comboList({"Ａ", "Ｂ"}));
    for (int col : {PrefNo, CityNo, PointNo1, PointNo2, Price}) {
        const GridBlock cells(col, 1, col, kRows);
        g.SetCellType(cells, kCellTypeFloat);
        g.SetTypeFloatDecimalPlaces(cells, 0);
        g.SetTypeFloatMin(cells, 0);
        // Codes and lot numbers take up to six digits without separators; only the price gets
        // eleven digits and grouping.
        g.SetTypeFloatMax(cells, col == Price ? 99999999999.0 : 999999.0);
        g.SetTypeFloatSeparator(cells, col == Price);
    }
    for (int col : {Pref, City, PointNo}) {
        const GridBlock cells(col, 1, col, kRows);
        g.SetCellType(cells, kCellTypeEdit);
        g.SetTypeMaxEditLen(cells, 50);
    }
}

void SI_03_san::setRowTitles() {
    GridModel &g = *grid();
    const bool eraEleven = titleInfo().gdPriceYear == 11;
    const char *titles[] = {"隣接1", "隣接2", "隣接3", "公基"};
    // The special titles appear only when gdPriceYear is 11: row 4 then reads 公基 and row 5 plainly
    // 5. The test for row 4 also keeps the index inside titles.
    for (int row = 1; row <= kRows; ++row)
        g.SetText(0, row, eraEleven && row <= 4 ? U(titles[row - 1]) : QString::number(row));
}

// m_screen.lot must be set before LoadRelatedPoints, which gets the lot through m_screen. Clearing
// the grid first keeps rows of an earlier lot from remaining, and resetting m_saved lets the next
// close store again.
void SI_03_san::Prepare(double cityNo, const QString &city, const QString &lotNo, double lotNo1, double lotNo2) {
    m_screen.lot = LotKey{cityNo, city, lotNo, lotNo1, lotNo2};
    ImNumber1[0]->setText(ListNumberText(cityNo));
    ImText1[0]->setText(city);
    ImText1[1]->setText(lotNo);
    ImNumber1[1]->setText(ListNumberText(lotNo1));
    ImNumber1[2]->setText(ListNumberText(lotNo2));
    grid()->ClearText(GridBlock(1, 1, Rank, kRows));
    LoadRelatedPoints(m_screen);
    setRowTitles();
    grid()->SetActiveCell(Kind, 1);
    HideList();
    m_saved = false;
}

void SI_03_san::Disp(double cityNo, const QString &city, const QString &lotNo, double lotNo1, double lotNo2) {
    Prepare(cityNo, city, lotNo, lotNo1, lotNo2);
    CenterFormOnScreen(this);
    exec();
}

QString SI_03_san::mst_name(int index, int row) const {
    if (index == 100 + PrefNo)
        return LotCodePath(LotCodePrefecture, 0);
    if (index == 100 + CityNo) {
        // Depends on the prefecture code already in the same row: 13 gives the path for prefecture
        // 13, while an empty cell or 0 gives the empty path and no list appears.
        const int pref = int(Val(grid()->GetText(PrefNo, row)));
        return pref > 0 ? LotCodePath(LotCodeCity, pref) : QString();
    }
    return QString();
}

void SI_03_san::PrepareList(int col, int row) {
    // The old list state is dropped first, so a cell without a list leaves m_listPath empty and
    // neither Enter nor a click can look a code up in the previous cell's master.
    HideList();
    m_listPath.clear();
    m_listCol = 0;
    if (col != PrefNo && col != CityNo)
        return;
    m_listCol = col;
    m_listRow = row;
    m_listPath = mst_name(100 + col, row);
    if (m_listPath.isEmpty() || !FileExists(m_listPath)) {
        m_listPath.clear();
        return;
    }
    // ListBoxOwner is a private base, so this conversion is possible only inside the class.
    LotCode_FillList(static_cast<ListBoxOwner &>(*this), m_listPath);
    const int width = TwipsToPixels(2000);
    // In twips the list runs from 9000 - 2000 = 7000 to 9000 across, within the initial width of
    // 9600, and from 1000 to 6000 down, within 6600.
    List1->setGeometry(TwipsToPixels(9000) - width, TwipsToPixels(1000), width, TwipsToPixels(5000));
    List1->show();
    List1->raise();
}

void SI_03_san::ListClicked(int index) {
    if (index < 0 || index >= List1->count() || m_listPath.isEmpty())
        return;
    const double code = entryCode(List1->item(index)->text());
    // Hiding leaves m_listPath, m_listCol and m_listRow alone; the lookup that follows still needs
    // them.
    HideList();
    fillFromCode(m_listCol, m_listRow, code);
}

void SI_03_san::fillFromCode(int col, int row, double code) {
    GridModel &g = *grid();
    const QString name = LotCode_Lookup(m_listPath, code, QStringLiteral("IDX2"));
    // An unknown code clears the name but stays in its cell as typed; a known one is written back
    // in the form of ListNumberText.
    const bool found = !name.isEmpty();
    if (col == PrefNo) {
        g.SetText(Pref, row, name);
        if (found)
            g.SetText(PrefNo, row, ListNumberText(code));
    } else if (col == CityNo) {
        g.SetText(City, row, name);
        if (found)
            g.SetText(CityNo, row, ListNumberText(code));
        // The row's kind is read at this moment, so it has to be chosen before the municipality
        // code to count. The designation is overwritten in either case, with empty text for an
        // unknown code.
        g.SetText(PointNo, row,
                  found ? LotCode_LookupPointName(m_listPath, code, QStringLiteral("IDX2"), g.GetText(Kind, row))
                        : QString());
    }
}

void SI_03_san::GridEnter() {
    GridModel &g = *grid();
    const int col = g.ActiveCol();
    const int row = g.ActiveRow();
    if (col < 1 || row < 1)
        return;
    // Looks up only if the list state belongs to this very cell. This also works after Esc has
    // closed the list, since hiding keeps m_listPath.
    if ((col == PrefNo || col == CityNo) && m_listCol == col && m_listRow == row && !m_listPath.isEmpty())
        fillFromCode(col, row, Val(g.GetText(col, row)));
    HideList();
    // PrefNo and CityNo jump over the name columns that the lookup fills; Rank wraps to Kind of
    // the next row. From Rank in row kRows the step gives kRows + 1, which is cut back to kRows.
    int nextCol = col + 1, nextRow = row;
    if (col == PrefNo)
        nextCol = CityNo;
    else if (col == CityNo)
        nextCol = PointNo;
    else if (col >= Rank) {
        nextCol = Kind;
        nextRow = row + 1;
    }
    if (nextRow > kRows)
        nextRow = kRows; // the last row keeps the cursor on its first column
    g.SetActiveCell(nextCol, nextRow);
    PrepareList(nextCol, nextRow);
}

void SI_03_san::ClearList() {
    List1->clear();
}

void SI_03_san::AddListItem(const QString &text, qint32 rowNo) {
    ListControl(List1).addItem(text, rowNo);
}

void SI_03_san::HideList() {
    List1->hide();
}

void SI_03_san::ShowEmptyHint(const QString &hint) {
    ShowListEmptyHint(List1, hint);
}

void SI_03_san::SetListBackColor(QRgb color) {
    List1->setStyleSheet(QStringLiteral("background-color: %1; color: white;").arg(QColor(color).name()));
}

void SI_03_san::save() {
    // Only the first close after a Prepare stores the rows; a repeated close event finds the flag
    // set.
    if (m_saved)
        return;
    m_saved = true;
    SaveRelatedPoints(m_screen);
}

void SI_03_san::closeEvent(QCloseEvent *event) {
    // An edit still open goes into the grid before the rows are stored.
    vaSpread1->EndEdit();
    save();
    UnloadFormByHwnd(this);
    QDialog::closeEvent(event);
}

void RegisterSI_03_san() {
    RegisterFormFactory(SI_03_san::kFormName, [] { return new SI_03_san; });
}

} // namespace doza
