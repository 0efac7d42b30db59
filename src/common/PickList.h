#pragma once
// What the master fillers need of the floating pick list, and the values they share with it. The window
// (frmListBox) implements the target; fillers only clear it, add lines and read its filter inputs.
#include <QRgb>
#include <QString>
#include <QtGlobal>

class QObject;

namespace doza {

class PickListTarget {
public:
    virtual ~PickListTarget() = default;

    // Remembers the master, list type and item width for a later refill; fills nothing.
    virtual void SetMstInfo(const QString &dbName, qint16 listType, qint16 listByte) = 0;
    // Caption (empty gives "リスト"), no lines, both filter panels hidden.
    virtual void Clear(const QString &caption) = 0;
    // Appends one line; an empty text adds nothing.
    virtual void AddItem(const QString &text) = 0;
    // The same keeping the 行番号 of the master record the line shows as its item data (see ListBoxOwner).
    virtual void AddKeyedItem(const QString &text, qint32 rowNo) = 0;
    // Enables "マスタ表示" for the master kind of the last fill and empties the extraction text.
    virtual void SetMstButtomEnablead() = 0;
    virtual void SetListColors(QRgb background, QRgb text) = 0;

    virtual int ListCount() const = 0;
    virtual QString ListItem(int index) const = 0;

    // Filter inputs the fillers read: the extraction text ImText1(0), the 分科会 check Check1(0) and code
    // ImNumber1(0).
    virtual QString FilterText() const = 0;
    virtual bool BunkaFilterChecked() const = 0;
    virtual double BunkaCode() const = 0;

    // What the standard-lot master fillers do to the window beyond filling it.
    // Hides the window (its master file is missing).
    virtual void Hide() = 0;
    // Replaces the caption that Clear set.
    virtual void SetCaption(const QString &caption) = 0;
    // Shows the extraction panel panFillter and hides the hint LblMsg.
    virtual void ShowFillterPanel() = 0;
    // Shows the 分科会 panel panBunka.
    virtual void ShowBunkaPanel() = 0;

    // What a filler does to a form that is not the pick list: empties its list List1 and nothing else.
    virtual void ClearList() = 0;
    // Shows the window without taking the focus.
    virtual void Show() = 0;
    // Places the window in twips: Left at the screen x of the point (x, 0) of the window's client area,
    // Top at the screen y of (0, y); window null = the screen itself.
    virtual void ScreenLeft(QObject *window, int x) = 0;
    virtual void ScreenTop(QObject *window, int y) = 0;
    // Width = w + 200, at least 1900; Height = h + the bottom bar + 300, at least 2500 (twips).
    virtual void ScreenWidth(QObject *window, int w) = 0;
    virtual void ScreenHeight(QObject *window, int h) = 0;
};

// The key the comparison-table editor opens on; the pick list writes it before it opens the editor.
struct HijunTableKey {
    QString gszHjnYoutoKuiki; // 用途区域
    QString gszHjnHijunName;  // 比準表名
    QString gszHjnJoken;      // 条件
    QString gszHjnKomokuName; // 項目名
    double gdHjnYoutoKuikiNo = 0;
    double gdHjnYoutoNo = 0; // 条件番号
};

// The values a fill leaves for the window and the screens (program-wide, as the screens expect).
struct PickListState {
    qint16 giPickListType = 0;
    qint16 giPickListWidth = 0;
    // 0 none / lot code master, 1 lot choice master, 2 code master without a maintenance screen,
    // 3 case text master, 4 headings of a comparison table.
    qint16 giPickListMasterKind = 0;
    QString gszPickListFile;
    QString gszPickListNo;
    QString gszListParam2;
    QString gszListParam3;
    QString gszListParam4;
    QString gszListParam5;
    QString gszListParam6;
    QString gszPickListCaller; // name of the form that asked for the list
    QString gszMdbPath;        // master path handed to the filler
    HijunTableKey hjnKey;
    // The visible pick list that fillers addressing "frmListBox" by name write to (none when null).
    PickListTarget *visibleList = nullptr;
};

PickListState &pickList();

} // namespace doza
