#pragma once
// The floating pick list: offers, beside the focused input or grid cell of an entry screen, the rows of a
// master or a list of the screen's own, and hands the picked row to its screen (ListEnter). It never writes
// data itself. Each screen owns one instance, made hidden when the screen loads.
//
// Geometry (Left, Top, Width, Height) is in twips. The window registers itself as the loaded form
// "frmListBox" and is the visible pick list of pickList() while it is shown.
#include <QPersistentModelIndex>
#include <QPointer>
#include <QRgb>
#include <QVariantList>
#include <QWidget>
#include <array>
#include <functional>

#include "common/PickList.h"

class QAbstractItemDelegate;
class QAbstractItemView;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QKeyEvent;
class QPushButton;

#include "controls/FormHelpers.h"

namespace doza {

class FloatingListGuard;
class PickAftermath;

class frmListBox : public QWidget, public PickListTarget {
    Q_OBJECT
public:
    explicit frmListBox(QWidget *parent = nullptr);
    ~frmListBox() override;

    // --- what the fillers and the screens call ---
    void SetMstInfo(const QString &szDBName, qint16 intListType, qint16 intLISTBYTE) override;
    void Clear(const QString &szCaption) override;
    void AddItem(const QString &szText) override;
    void AddKeyedItem(const QString &szText, qint32 rowNo) override;
    void SetMstButtomEnablead() override;
    void SetListColors(QRgb background, QRgb text) override;
    int ListCount() const override;
    QString ListItem(int index) const override;
    QString FilterText() const override;
    bool BunkaFilterChecked() const override;
    double BunkaCode() const override;
    void Hide() override;
    void SetCaption(const QString &caption) override;
    void ShowFillterPanel() override;
    void ShowBunkaPanel() override;
    void ClearList() override;
    void Show() override;
    void ScreenLeft(QObject *window, int x) override;
    void ScreenTop(QObject *window, int y) override;
    void ScreenWidth(QObject *window, int w) override;
    void ScreenHeight(QObject *window, int h) override;

    // Fills the window from a master file and shows it when hidden. fName and bSetPos are not used.
    void GET_MST(const QString &DBNAME, qint16 LISTTYPE, qint16 LISTBYTE, const QString &fName = QString(),
                 bool bSetPos = true, double dBunkakaiCD = 0);
    // Places the window beside the focused control when bSetPos is true and shows it without taking the focus.
    void ShowForm(bool bSetPos);
    // Refused while Esc holds the list back from the control it was closed on.
    void setVisible(bool visible) override;
    // Sizes and places the window beside a control, or beside a cell of a grid (a QAbstractItemView; column
    // and row counted from 1, below 1 the current cell).
    void SetPos(QWidget *control, bool blnRight, int column, int row, int width, int height, bool bTopLeftOnly);
    // A grid cell's list: sized as ScreenHeight and ScreenWidth size it for `heightTwips` and `widthTwips`
    // (raised to the list's least size), then placed beside the cell at that size.
    void SizeAndPlaceAtCell(QWidget *window, int heightTwips, int widthTwips, QAbstractItemView *grid, bool blnRight,
                            int column, int row);
    // What a pick by the user does: takes the highlighted (current) row, else the selected one, else the
    // first; hides the window and raises ListEnter with the row's text without trailing blanks.
    void Pick();

    // What the title bar needs to show the title whole, the window's icon and buttons beside it, in pixels.
    int TitleWidth();
    // The width the list grows to (never shrinks to) for its title and its rows, or the hint of an empty
    // master, within the screen: in pixels.
    int WidthForContents();

    // The height the screen's rules gave, in twips: the list stands shorter where its rows need less and the
    // full height would cover inputs.
    int AskedHeight() const { return m_twips[3]; }

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;

    QString MasterFile() const { return m_master; }
    qint16 ListType() const { return m_listType; }
    qint16 ItemWidth() const { return m_itemWidth; }
    int MasterIndex() const { return m_masterIndex; }
    QRgb ListBackColor() const { return m_back; }
    QRgb ListTextColor() const { return m_fore; }

    // Controls, by their names.
    QListWidget *List1() const { return m_list; }
    QWidget *picBottom() const { return m_bottom; }
    QPushButton *cmdShowMst() const { return m_showMst; }
    QPushButton *cmdOK() const { return m_ok; }
    QPushButton *cmdAdd(int index) const { return index == 0 ? m_add : nullptr; }
    QWidget *panFillter() const { return m_panFillter; }
    QWidget *panBunka() const { return m_panBunka; }
    QLineEdit *ImText1(int index) const { return index == 0 ? m_text : nullptr; }
    QPushButton *cmdFillter(int index) const { return index == 0 || index == 1 ? m_fillter[index] : nullptr; }
    QDoubleSpinBox *ImNumber1(int index) const { return index == 0 ? m_number : nullptr; }
    QCheckBox *Check1(int index) const { return index == 0 ? m_check : nullptr; }
    QLabel *lblMsg() const { return m_msg; }
    // Over a list a master fill left empty: the screen that keeps the list (ListKeepers.h).
    QLabel *lblEmptyHint() const { return m_emptyHint; }

    // The comparison-table heading filler that refills the list after its editor closes (用途区域 and item
    // name); none until the comparison tables install it. Returns the previous one.
    using HeadingFiller = std::function<void(PickListTarget &, const QString &, const QString &)>;
    static HeadingFiller SetHeadingFiller(HeadingFiller filler);

Q_SIGNALS:
    // A row was picked; empty when the list had none. The window is hidden already.
    void ListEnter(const QString &strList);
    // 逆登録 was pressed.
    void AddItemClick();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    bool ownerKey(QObject *watched, const QKeyEvent &key);
    void setOwner(QWidget *control);
    // The input moved on the screen (its card scrolled): the list goes with it, or closes once it is out of sight.
    void followOwner();
    void highlightFirstRow();
    // Hides the list and gives the focus back to its control, which does not show it again until it is left (a
    // grid: until another of its cells is entered).
    void hideForEscape();
    void releaseHold();
    // Hides the list because the focus went to another control of its screen (FloatingListGuard).
    void hideForLeave();
    void forgetLeave();
    void layoutControls();
    // shown: the list is being shown, so an empty one is fitted to its title too.
    // Widens the list to its rows and title; true when it did, and placed it again.
    bool fitContents(bool shown = false);
    int contentsTwips();
    void layoutPanels(int width);
    void prepareForMaster();
    void enableForLastFill();
    void placeEmptyHint();
    void fillFromMaster(const QString &path);
    void fillAgain();
    void showMaster();
    void setBunkaCode(double code);
    void saveSettings();
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    // Moves the list beside its input where it covers fewer other inputs and buttons of the screen.
    void keepClearOfInputs();
    // Widened to its rows (shown: an empty one to its title), or else kept clear of the inputs, at its size.
    void placeAgain(bool shown = false);
    QList<int> heightsToTry() const;
    int barHeightFor(int widthTwips) const;
    // What the window system adds around the list, remembered from a list shown before while this one has none.
    QSize frameExtra();
    void placeFrame();
    // Follows the grid cell it serves while that grid scrolls, and closes once the cell is out of sight.
    void followCell(QAbstractItemView *grid, const QModelIndex &cell);
    void followCellScroll();

    QListWidget *m_list = nullptr;
    QWidget *m_bottom = nullptr;
    QPushButton *m_showMst = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_add = nullptr;
    QWidget *m_panFillter = nullptr;
    QWidget *m_panBunka = nullptr;
    QLineEdit *m_text = nullptr;
    std::array<QPushButton *, 2> m_fillter{};
    QDoubleSpinBox *m_number = nullptr;
    QCheckBox *m_check = nullptr;
    QLabel *m_bunkaLabel = nullptr;
    QLabel *m_msg = nullptr;
    QLabel *m_emptyHint = nullptr;

    QString m_master;
    qint16 m_listType = 0;
    qint16 m_itemWidth = 0;
    qint32 m_masterIndex = 0;
    QRgb m_back = 0;
    QRgb m_fore = 0;
    // The twips last set; kept while the pixel geometry still matches them, so no rounding creeps in.
    std::array<int, 4> m_twips{};
    bool m_saved = false;
    QPointer<QWidget> m_owner; // the control the list was shown for: Esc gives it the focus back
    QPointer<QWidget> m_heldFor; // after Esc, the list stays hidden for this control until its focus leaves it
    QRect m_heldAt; // where the list stood when it was held
    QPointer<QWidget> m_leftFor; // closed as the focus went elsewhere: shown again when this control gets it back
    QRect m_anchor; // the input or grid cell last placed beside, in screen pixels
    QPoint m_ruledAt; // where SetPos's rules put the list for it (its frame's corner), in screen pixels
    QPersistentModelIndex m_cell; // the grid cell it serves, when it serves one
    std::array<QMetaObject::Connection, 2> m_cellScrolls; // its grid's scroll bars, followed while it serves it
    QPoint m_ownerAt;           // where the owner stood on the screen when the list was last placed for it
    bool m_framePlaced = false; // since this showing, the frame the window system gave stands where the list was placed
    bool m_fitPending = false;
    bool m_hiddenByFill = false; // Hide() was called (by a filler, during GET_MST's fill)
    bool m_keyed = false; // the highlight was moved from the input since the list was shown: Enter there picks
    FloatingListGuard *m_guard = nullptr;
    PickAftermath *m_aftermath = nullptr; // the rest of a picking click, and the screen's focus after a pick
    // The shared values of the fill that gave the rows shown (kind 0 for rows added by the screen): マスタ表示
    // follows them, not whichever list was filled last.
    PickListState m_lastFill;
};

// How a row is shown: a master entry ("  101|山田太郎", a number, "|", the item) as a right-aligned code column
// and the item; any other row as it is (code empty, split false). The row itself is what a pick hands on.
struct ListEntryColumns {
    QString code;
    QString item;
    bool split = false;
};
ListEntryColumns SplitListEntryForDisplay(const QString &row);
// The delegate that draws a list's rows so.
QAbstractItemDelegate *NewListEntryDelegate(QAbstractItemView *list);

// Lets the master fillers find any loaded form's list by name (the pick list only while it is visible).
void InstallPickListTargetFinder();

} // namespace doza
