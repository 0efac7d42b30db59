/*
 * Lists the records of a drawing backup and restores the ones the user marks. The display button
 * unpacks the set into the staging folder, reads its text and fills the grid; the start button
 * collects the marks and passes them on by position, so the rows must stay in the order of the
 * staged records in between. For lots, a municipality box with a floating pick list supplies the
 * name used when reading. That list never has the focus: an event filter on the number box opens
 * it and steers it by keys.
 */
#include "cases/drawingbackup/ui/DrawingRestForm.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "cases/drawingbackup/DrawingStaging.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "platform/text/TextLiterals.h"
#include "common/TitleInfo.h"
#include "controls/FloatingListGuard.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ListHelpers.h"
#include "controls/ListPlacement.h"
#include "controls/RowRangeTick.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"

namespace doza {

namespace {

const char *const kCaseKinds[] = {"取引(宅地・見込地)", "取引(林地)", "収益(間接)", "賃貸事例", "造成事例"};
// The index is the column less 1: "用途" at index 4 heads column 5. Empty texts are the mark column
// and the columns covered by the span of 標準宅地.
const char *const kLotHeads[] = {"", "標準宅地", "", "", "用途", "所在及び地番", "市区町村№", "市区町村名"};
const char *const kCaseHeads[] = {"", "事例区分", "管　理", "番号", "位置図", "地形図"};
constexpr int kListPageStep = 25;

// A number value for a column that stays empty for 0.
QString blankZero(const QString &value) {
    // Val gives 0 for text that does not start with a number, so such text is blanked as well; any
    // other value keeps its own spelling.
    return Val(value) == 0 ? QString() : value;
}

} // namespace

DrawingRestForm::DrawingRestForm(DrawingSetKind kind, const QString &formName, const QString &caption,
                                 QWidget *parent)
    : FolderBoxScreen(formName, caption, parent), m_kind(kind) {
    const bool lots = kind == DrawingSetKind::Lots;

    auto *layout = new QVBoxLayout(this);
    addFolderRow(layout, U("読込元"));

    auto *city = new QHBoxLayout;
    auto *cityLabel = new QLabel(U("市区町村"), this);
    city->addWidget(cityLabel);
    ImNumber1_0 = new QLineEdit(this);
    ImNumber1_0->setObjectName(QStringLiteral("ImNumber1_0"));
    ImText1_0 = new QLineEdit(this);
    ImText1_0->setObjectName(QStringLiteral("ImText1_0"));
    city->addWidget(ImNumber1_0);
    city->addWidget(ImText1_0, 1);
    // Cases hide the two municipality boxes but still have them, because Prepare and LOAD_DATA use
    // them without asking for the kind.
    if (!lots) {
        Combo1 = new QComboBox(this);
        Combo1->setObjectName(QStringLiteral("Combo1"));
        for (const char *k : kCaseKinds)
            Combo1->addItem(U(k));
        city->addWidget(Combo1);
        // The municipality serves only the lot display; its caption would otherwise head the kind list.
        cityLabel->setVisible(false);
        ImNumber1_0->setVisible(false);
        ImText1_0->setVisible(false);
    }
    layout->addLayout(city);
    // The list has to exist before the guard and the button connections below, which take its
    // pointer.
    List1 = NewOwnPickList(this, [this](int row) { ListChosen(row); });
    // Esc, a click beside the box or the focus on another control (the grid among them) closes the list.
    m_listGuard = new FloatingListGuard(List1, [this] { List1->hide(); });
    ImNumber1_0->installEventFilter(this);

    const int cols = lots ? 8 : 6;
    m_grid.SetMaxCols(cols);
    m_grid.SetMaxRows(0);
    // Column 1 carries the marks as check boxes, "1" for marked and "0" for not. The columns from
    // 2 on are locked, so the marks are all the user can change.
    m_grid.SetCellType(GridBlock(1, kGridAll), kCellTypeCheckBox);
    m_grid.SetLock(GridBlock(2, kGridAll, cols, kGridAll), true);
    // Columns without a caption of their own stay blank (the grid would letter them); 標準宅地 spans 2 to 4.
    m_grid.SetColHeaderDisplay(0);
    for (int c = 1; c <= cols; ++c)
        m_grid.SetText(c, 0, U(lots ? kLotHeads[c - 1] : kCaseHeads[c - 1]));
    if (lots)
        m_grid.AddCellSpan(2, 0, 3, 1);
    vaSpread1 = new SpreadWidget(this, &m_grid);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    layout->addWidget(vaSpread1, 1);
    // The frozen columns are drawn by a view of their own, so both viewports are handed over. The
    // callbacks give the number of rows, test a mark, set a mark, and limit the range marking to
    // times when the mark column is active.
    m_range = new RowRangeTick({vaSpread1->viewport(), vaSpread1->frozenView()->viewport()},
                               {[this] { return m_grid.MaxRows(); },
                                [this](int r) { return Val(m_grid.GetText(1, r)) != 0; },
                                [this](int r) { m_grid.SetText(1, r, QStringLiteral("1")); },
                                [this] { return m_grid.ActiveCol() == 1; }});
    connect(&m_grid, &GridModel::LeaveCell, this,
            [this](int, int row, int, int newRow, bool *) { m_range->RowChanged(row, newRow); });

    // Display order and slot number differ: slot 5 stands first, and slot 1, which starts the
    // restore, comes after the two mark buttons.
    addButtonRow(layout, CSCmdBtn1,
                 {{5, "参照"}, {0, "表示"}, {2, "全ON"}, {3, "全OFF"}, {1, "読込開始"}, {4, "キャンセル"}});
    CSMeter1 = addMeter(layout);
    ImText2_1 = addStatusLine(layout, QStringLiteral("ImText2_1"));

    // Every button first closes the list.
    for (QPushButton *button : CSCmdBtn1)
        connect(button, &QPushButton::pressed, List1, &QWidget::hide);
    // The actions hang on clicked, which follows pressed, so the list is already hidden when one
    // of them opens a message box.
    connect(CSCmdBtn1[0], &QPushButton::clicked, this, [this] { LOAD_DATA(); });
    connect(CSCmdBtn1[1], &QPushButton::clicked, this, [this] { cnv_main(); });
    connect(CSCmdBtn1[2], &QPushButton::clicked, this, [this] { setAllMarks(QStringLiteral("1")); });
    connect(CSCmdBtn1[3], &QPushButton::clicked, this, [this] { setAllMarks(QStringLiteral("0")); });
    connect(CSCmdBtn1[4], &QPushButton::clicked, this, [this] { close(); });
    connect(CSCmdBtn1[5], &QPushButton::clicked, this, [this] { browse(); });

    DisableSpinButtons(this);
    resize(760, 520);
}

void DrawingRestForm::Disp(const QVariantList & /*args*/) {
    Prepare();
    showCentred();
}

void DrawingRestForm::Prepare() {
    FD_Path->setText(RememberedDrawingFolder());
    const TitleInfo &title = titleInfo();
    // Number 0 means no municipality here and is shown as an empty box.
    ImNumber1_0->setText(title.gdShikuNo == 0 ? QString() : VbFormat(title.gdShikuNo, QStringLiteral("0")));
    ImText1_0->setText(title.gszCityName);
}

void DrawingRestForm::setAllMarks(const QString &value) {
    for (int r = 1; r <= m_grid.MaxRows(); ++r)
        m_grid.SetText(1, r, value);
}

// Maps the fields of a record to grid columns, which are not in the same order: for lots, field 7
// goes to column 6 and field 0 to column 7. The fields are read without a length check, so a lot
// record needs at least 8 of them and a case record at least 6.
void DrawingRestForm::fillRow(int row, const QStringList &v) {
    // A freshly listed row starts unmarked; nothing is restored until the user picks it.
    m_grid.SetText(1, row, QStringLiteral("0"));
    if (m_kind == DrawingSetKind::Lots) {
        m_grid.SetText(2, row, v[2]);
        m_grid.SetText(3, row, blankZero(v[3]));
        m_grid.SetText(4, row, blankZero(v[4]));
        m_grid.SetText(5, row, v[5]);
        m_grid.SetText(6, row, v[7]);
        m_grid.SetText(7, row, blankZero(v[0]));
        m_grid.SetText(8, row, v[1]);
    } else {
        m_grid.SetText(2, row, v[0]);
        m_grid.SetText(3, row, v[1]);
        m_grid.SetText(4, row, blankZero(v[2]));
        m_grid.SetText(5, row, v[4]);
        m_grid.SetText(6, row, v[5]);
    }
}

// Asks for consent, unpacks, reads the staged text and only then touches the grid. A stop before
// that point leaves the earlier rows on screen, even though the staging folder may already hold
// something else.
void DrawingRestForm::LOAD_DATA() {
    const bool lots = m_kind == DrawingSetKind::Lots;
    if (!confirmFolder(lots ? U("ドライブより読み込んでも良いですか？") : U("より読み込んでも良いですか？")))
        return;
    const QString source = FD_Path->text();
    const QString staging = DrawingStagingFolder();
    // Only lots need this step to succeed before unpacking; cases go straight to the request.
    if (lots && !PrepareDrawingStaging())
        return;
    DrawingUnpackRequest request;
    request.backupFolder = source;
    request.stagingFolder = staging;
    request.reportMissingFolder = true;
    request.longRetryForm = false;
    if (lots) {
        request.setNames = {QString::fromUtf16(kLotDrawingSetName)};
    } else {
        request.setNames = {CaseDrawingSetName(Combo1->currentText()), QString::fromUtf16(kGenericCaseDrawingSetName)};
        // For cases the prompt for the medium comes from volume 1 on; for lots it starts with
        // volume 2.
        request.askEveryVolume = true;
    }
    // The case display goes on after a stopped unpacking: the text found (if any) is listed.
    if (!UnpackDrawingSet(this, request) && lots)
        return;

    DrawingText text;
    if (!ReadStagedDrawings(m_kind, ImText1_0->text(), text))
        return;
    // With no rows yet, the lower bound of 1 keeps the block valid, as it would otherwise run from
    // row 1 to row 0.
    m_grid.ClearText(GridBlock(1, 1, m_grid.MaxCols(), std::max(1, m_grid.MaxRows())));
    m_grid.SetMaxRows(int(text.records.size()));
    // Grid rows count from 1 and records from 0, so row 1 shows record 0. The marks gathered in
    // cnv_main rely on this same offset.
    for (int r = 1; r <= int(text.records.size()); ++r)
        fillRow(r, text.records[size_t(r - 1)]);
    // The kind, the places and the file names are read whole before a row is marked.
    for (int c = 2; c <= m_grid.MaxCols(); ++c)
        m_grid.WidenColToText(c);
    MsgBox(VbFormat(double(text.records.size()), QStringLiteral("####")) + U("件のデータを表示しました！"),
           vbOKOnly | vbInformation);
}

// Builds one flag per grid row, with row 1 at index 0. With rows 1 and 3 of three marked, the
// flags are true, false, true.
void DrawingRestForm::cnv_main() {
    std::vector<bool> marked;
    for (int r = 1; r <= m_grid.MaxRows(); ++r)
        marked.push_back(Val(m_grid.GetText(1, r)) != 0);
    // The callback takes a grid row counted from 1 and clears its mark, so rows it was not called
    // for remain marked for another start. There is no calling screen to repaint, hence the null
    // caller.
    RestoreMarkedDrawings(m_kind, marked, ScreenDrawingProgress(this, ImText2_1, CSMeter1, nullptr),
                          [this](int row) { m_grid.SetText(1, row, QStringLiteral("0")); });
}

void DrawingRestForm::GridMouseUp(Qt::KeyboardModifiers modifiers) {
    m_range->Release(modifiers);
}

QString DrawingRestForm::mst_name(int index) const {
    // The municipalities of the work file's prefecture, the master the code-master editor keeps.
    return index == 0 ? LotCodePath(LotCodeCity, int(titleInfo().prefectureNo)) : QString();
}

// Keeps the path of the master along with the text of the box, so that a later Enter or a pick
// reads the same master the list was filled from. Without that file the list stays hidden.
void DrawingRestForm::NumberFocused() {
    m_numberOnFocus = ImNumber1_0->text();
    List1->hide();
    m_listPath = mst_name(0);
    LotCode_FillList(m_listBox, m_listPath);
    if (FileExists(m_listPath))
        placeList();
}

void DrawingRestForm::placeList() {
    // Where the layout puts it: at the right of the screen under the source folder, as wide as the name box and
    // 800 more up to 3200; where that covers another input or button, shorter or beside the box.
    const int nameTwips = PixelsToTwips(ImText1_0->width());
    // The right edge stays at 11000 twips. A name box of 2000 gives a list 2800 wide starting at
    // 8200; a box of 3300 gives 3200 starting at 7800. The limit tests the width of the box, so a
    // box of exactly 3200 still gets 4000.
    const int widthTwips = nameTwips > 3200 ? 3200 : nameTwips + 800;
    const QPoint at = mapToGlobal(QPoint(TwipsToPixels(11000 - widthTwips), TwipsToPixels(1000)));
    m_listBox.SetListBackColor(kCodeListBackColor);
    // The guard has to know the number box as the owner before the list shows, since the focus
    // stays in that box while the list is open.
    m_listGuard->setOwner(ImNumber1_0);
    PlaceOwnList(List1, ImNumber1_0, QRect(at, QSize(TwipsToPixels(widthTwips), TwipsToPixels(6000))));
    List1->show();
    List1->raise();
}

void DrawingRestForm::NumberEntered() {
    // An unchanged number is not looked up, so a name typed by hand survives another Enter.
    // Remembering the new number afterwards does the same for the next one.
    if (ImNumber1_0->text() != m_numberOnFocus && FileExists(m_listPath)) {
        ImText1_0->setText(LotCode_Lookup(m_listPath, Val(ImNumber1_0->text()), QStringLiteral("IDX2")));
        m_numberOnFocus = ImNumber1_0->text();
    }
    List1->hide();
    ImText1_0->setFocus(Qt::TabFocusReason);
}

void DrawingRestForm::ListPageKey(int keyCode) {
    // With the list hidden the key does nothing, yet eventFilter still keeps it from the number
    // box.
    if (List1->isVisible())
        ListPageRow(List1, keyCode, kListPageStep);
}

// Hides the list first, so it closes even when the row is out of range or the master file has
// gone.
void DrawingRestForm::ListChosen(int row) {
    List1->hide();
    if (row < 0 || row >= List1->count() || !FileExists(m_listPath))
        return;
    double code = 0;
    QString name;
    // The lookup goes by the record number stored for the row, not by the row's position in the
    // list.
    LotCode_LookupOut(m_listPath, ListRecordNo(List1, row), QStringLiteral("IDX1"), code, name);
    ImNumber1_0->setText(code == 0 ? QString() : CStr(code));
    ImText1_0->setText(name);
    // The picked number counts as the known one, so Enter right after a pick does not look it up
    // again.
    m_numberOnFocus = ImNumber1_0->text();
    ImText1_0->setFocus(Qt::OtherFocusReason);
}

// Watches the number box alone. A focus event is acted on and still passed on, so the box gets its
// normal handling; a key meant for the list is consumed. Everything else goes to the base class.
bool DrawingRestForm::eventFilter(QObject *watched, QEvent *event) {
    if (watched == ImNumber1_0 && event->type() == QEvent::FocusIn) {
        // The focus coming back with the window (after the missing-master box) is no new visit.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Counting such a return as a visit would open the list again, and could repeat the box
        // that had just taken the focus away.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            RunGuarded([&] { NumberFocused(); });
    } else if (const int key = watched == ImNumber1_0 ? PickListKeyCode(event) : 0) {
        // The floating list never takes the focus: the number box keeps the keys.
        if (key == 13)
            RunGuarded([&] { NumberEntered(); });
        else
            ListPageKey(key);
        return true;
    }
    return FolderBoxScreen::eventFilter(watched, event);
}

SI_pic_rest::SI_pic_rest(QWidget *parent)
    : DrawingRestForm(DrawingSetKind::Lots, QStringLiteral("SI_pic_rest"), U("標準宅地調書 図面ファィル読込"), parent) {}

KAN_MAP_rest::KAN_MAP_rest(QWidget *parent)
    : DrawingRestForm(DrawingSetKind::Cases, QStringLiteral("KAN_MAP_rest"), U("事例地の図面ファィル読込"), parent) {}

void RegisterDrawingRestForms() {
    // The names must match those the callers pass when opening a screen; each opening makes a new
    // form with an empty grid.
    RegisterFormFactory(QStringLiteral("SI_pic_rest"), [] { return new SI_pic_rest; });
    RegisterFormFactory(QStringLiteral("KAN_MAP_rest"), [] { return new KAN_MAP_rest; });
}

} // namespace doza
