#pragma once
// The two screens that read a drawing backup set back: "標準宅地調書 図面ファィル読込" (SI_pic_rest, lots into
// GenkyoMap.mdb) and "事例地の図面ファィル読込" (KAN_MAP_rest, cases into SI_MAP.MDB). 表示 unpacks the set
// into the staging folder and lists its records; 読込開始 writes the marked ones with their pictures.
// Opened by name, modally, without arguments: OpenScreen({"SI_pic_rest", {}, "Disp", false, true}).
#include <QVariantList>

#include "cases/drawingbackup/DrawingBackupRun.h"
#include "cases/drawingbackup/ui/FolderBoxScreen.h"
#include "grid/GridModel.h"
#include "settings/ui/ListWidgetBox.h"

class QComboBox;
class QListWidget;

namespace doza {

class FloatingListGuard;
class RowRangeTick;
class SpreadWidget;

class DrawingRestForm : public FolderBoxScreen {
    Q_OBJECT
public:
    DrawingRestForm(DrawingSetKind kind, const QString &formName, const QString &caption, QWidget *parent = nullptr);

    Q_INVOKABLE void Disp(const QVariantList &args);
    void Prepare();

    // 0 "表示", 1 "読込開始", 2 "全ON", 3 "全OFF", 4 "キャンセル", 5 "参照".
    QPushButton *CSCmdBtn1[6] = {};
    QProgressBar *CSMeter1 = nullptr;
    QLabel *ImText2_1 = nullptr;      // status line ImText2(1)
    QLineEdit *ImNumber1_0 = nullptr; // municipality number
    QLineEdit *ImText1_0 = nullptr;   // municipality name
    QComboBox *Combo1 = nullptr;      // cases only
    QListWidget *List1 = nullptr;     // the municipalities of the work file's code master
    SpreadWidget *vaSpread1 = nullptr;
    GridModel &grid() { return m_grid; }

    void LOAD_DATA();
    void cnv_main();

    // A mouse release over the grid: with Shift alone while the mark column is active, every row from the
    // row left down to the row entered is marked.
    void GridMouseUp(Qt::KeyboardModifiers modifiers);

    // The municipality box: the code master of its list (empty for any box but 0); the focus on the number
    // remembers it and opens the list; Enter with another number looks it up; PageUp (33) and PageDown (34)
    // move the list's choice by 25 rows; a double click on a row takes its code and name.
    QString mst_name(int index) const;
    void NumberFocused();
    void NumberEntered();
    void ListPageKey(int keyCode);
    void ListChosen(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeList();
    void setAllMarks(const QString &value);
    void fillRow(int row, const QStringList &values);

    DrawingSetKind m_kind;
    GridModel m_grid;
    RowRangeTick *m_range = nullptr;
    ListWidgetBox m_listBox{List1};
    FloatingListGuard *m_listGuard = nullptr;
    QString m_listPath;    // the master the list was filled from
    QString m_numberOnFocus; // the number box's text when it took the focus
};

class SI_pic_rest : public DrawingRestForm {
    Q_OBJECT
public:
    explicit SI_pic_rest(QWidget *parent = nullptr);
};

class KAN_MAP_rest : public DrawingRestForm {
    Q_OBJECT
public:
    explicit KAN_MAP_rest(QWidget *parent = nullptr);
};

void RegisterDrawingRestForms();

} // namespace doza
