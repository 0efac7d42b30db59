#pragma once
// The point master "公示地・基準地マスタ" (caption "公示地カード" / "基準地カード"): one official or benchmark
// point at a time, keyed in on the top panel, with its price point, time correction, standardization, map data
// and the 48 item rows; the result list in the left pane. The widgets are bound to pointMasterCard(), the
// card the store loads and saves; every load, command and the closing save the point shown first.
#include <QPointer>
#include <QVariantList>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "cases/datalist/DataListState.h"
#include "cases/points/PointCard.h"
#include "cases/points/PointEntry.h"
#include "cases/ui/CaseToolSet.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QSplitter;

namespace doza {

class CaseCardPanes;
class ClaSpread;
class frmListBox;
class GridModel;
class SpreadWidget;

class SI_KJN : public QWidget, public DataListCaller {
    Q_OBJECT
public:
    explicit SI_KJN(QWidget *parent = nullptr);
    ~SI_KJN() override;

    // The form registry's call: (calling form or its name, kind "公示地"/"基準地"). The point is the one the
    // caller left in ScreenKeys("SI_KJN") (番号№, 番号, 番号１, 番号２), else the empty card.
    Q_INVOKABLE void Disp(const QVariantList &args);
    void DATA_CLA();
    void ZpfInit();
    // Refills the result list; `save` saves the point first; code "0"/"1" by management number, "2" by the
    // extraction sheet, empty = [<kind>_検索] 検索方法.
    void ZpfSearchReDisp(bool save, const QString &code = QString());
    void mst_name(int index);
    void Set_SI_MSTList(const QString &master, int col, int row);
    void pr_fmListBox_ListEnter(const QString &entry);
    void SI_SetFocus(const PointInput &from, bool plus = false);
    void HideListForm();
    void ClearJiten();

    // Commands by tool ID (an unknown or disabled ID does nothing).
    void ZpfToolCommand(const QString &id);
    // Takes a row of the result list (outside the list: only the cursor moves).
    void ZpfSpdRowDisp(int row);
    void ZpfSpdMove(int direction); // 1 up, 2 down
    void ZpfSpdPaneCheck();
    void ZpfSpdPaneOpen(bool open);
    void ZpfKanriCall();   // 管理呼出
    void ZpfExtract();     // 抽出
    void NearestSearch();  // ID_最寄り検索
    void PrevYearReport(); // 評価書
    // The map's hand-back: latitude and longitude as unsaved input, "確定フラグ" ticked.
    void TakeMapCoordinates(double latitude, double longitude);

    QString kind() const { return m_kind; }
    PointCard &card() const { return pointMasterCard(); }
    QLineEdit *ImNumber1(int i) const { return m_numbers.at(i); }
    QLineEdit *ImText1(int i) const { return m_texts.at(i); }
    GridModel *itemGrid() const { return m_itemGrid.get(); }
    GridModel *listGrid() const { return m_listGrid.get(); }
    GridModel *conditionGrid() const { return m_conditionGrid.get(); }
    frmListBox *listBox() const { return m_pickList; }
    QAction *tool(const QString &id) const;
    int listTarget() const { return m_listTarget; }
    QString listMaster() const { return m_listMaster; }
    int registrationTarget() const { return m_registerTarget; }

    // Controls by the form's names.
    QCheckBox *SSCheck_T01_3 = nullptr; // 確定フラグ
    QCheckBox *Check1_0 = nullptr;      // 候補値を常に代入
    QLabel *LabelNo = nullptr;          // 公示地番号 / 基準地番号
    QLabel *LabelPrice = nullptr;       // 公示地価格 / 基準地価格
    QLabel *LabelNote = nullptr;        // ※公示地は、価格時点に注意してください。
    QLabel *MsgDate = nullptr;          // the warning of an invalid price point
    QLabel *Label_tukiritu = nullptr;
    QLabel *Label_tukiritu2 = nullptr;
    QLabel *LabelJitenRule = nullptr;
    QLabel *LabelHyojunRule = nullptr;
    QPushButton *cmdExtract = nullptr;      // 抽出
    QPushButton *cmdKanri = nullptr;        // 管理呼出
    QPushButton *cmdCopyPrev = nullptr;     // ▼前年に複写
    QPushButton *cmdHyokasho = nullptr;     // 評価書
    QPushButton *cmdAssign = nullptr;       // ▲候補値を代入
    QPushButton *cmdClearJiten = nullptr;   // クリア
    std::vector<QPushButton *> cmdClearRow; // 1..6 (0 unused)
    QPushButton *cmdMap = nullptr;          // 地図表示
    QWidget *PanLeft = nullptr;
    SpreadWidget *Spd = nullptr;
    SpreadWidget *SS1 = nullptr;
    QSplitter *Spt = nullptr;
    QScrollArea *SSScrollMain = nullptr;
    QMenu *popup = nullptr; // ID_ポップアップ

    // --- DataListCaller ---
    QString callerForm() const override;
    ListRowKey shownKey() const override;
    void showCase(const ListRowKey &key) override;
    void reloadShown() override;
    bool saveShown() override;
    void clearShown() override;
    void takeSearch(const QString &keyBox, const QString &order, const GridModel &extraction) override;
    void reSearch() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Layout (SI_KJN_Layout.cpp).
    void buildToolbar();
    void buildTopPanel(QWidget *parent);
    void buildCard(QWidget *parent);
    void fitCardWidth();
    void buildItemGrid(QWidget *parent);
    void fitItemGrid();
    QPointer<QWidget> m_itemViewport; // the item grid's viewport, whose resizes fit the grid's columns
    QLineEdit *numberInput(int i, QWidget *parent);
    QLineEdit *textInput(int i, QWidget *parent);
    void kindCaptions();

    // The card and the widgets.
    void writeAll();
    void shown(); // after every load and clear: widgets, map command, warning
    void recalc(bool assign = false);
    // The point shown is saved first; when that fails nothing else happens (false) and the card keeps it.
    bool loadPoint(int mode);
    bool takePoint(const PointKey &key); // the same for a point handed in (the list, the data list)
    bool savePoint();
    // Before the card leaves what it shows (stepping, the list, closing, a run that rewrites the file): the point
    // is saved; data typed without a point is dropped only on the user's word (false: the card stays).
    bool leavePoint(bool closing);
    // Why nothing was stored of data typed without a point.
    QString unsavedPointMessage() const;
    void readPoint(int mode); // the key inputs' point (or the one before or after), without a save
    void checkPriceDate();
    void refreshMapCommand();
    void setToolEnabled(const QString &id, bool on);

    // Entry (SI_KJN_Entry.cpp).
    void numberEdited(int i);
    void textEdited(int i);
    void numberEnter(int i, bool plus);
    void textEnter(int i);
    void numberFocused(int i);
    void textFocused(int i);
    void textLeft(int i);
    void gridCellMoved(int col, int row);
    void focusInput(const PointInput &target);
    void showCategoryList(int textIndex);
    void showPickList(QWidget *beside, int widthTwips);
    void lookUpCode(int i);

    // Result list (SI_KJN_List.cpp).
    void buildListPane();
    void clearShownPoint();
    void deletePoint();
    void openDataList(bool copySearch);

    QString m_kind;
    QPointer<QWidget> m_caller;
    QString m_callerName;
    bool m_activated = false;
    bool m_closing = false;
    int m_binding = 0;
    bool m_typed = false; // data typed since the last load or clear (the key inputs aside)
    QString m_listMaster;  // mst_name's master
    int m_listTarget = -1; // -1 none; number index; 50 + text index; 100 + grid row
    int m_registerTarget = -1;
    double m_focusValue = 0;
    std::vector<QLineEdit *> m_numbers;
    std::vector<QLineEdit *> m_texts;
    std::map<QObject *, PointInput> m_inputOf;
    std::unique_ptr<CaseToolSet> m_tools;
    std::unique_ptr<GridModel> m_itemGrid;
    std::unique_ptr<GridModel> m_listGrid;
    std::unique_ptr<GridModel> m_conditionGrid; // vaSpread2
    std::unique_ptr<ClaSpread> m_listWrapper;
    QString m_kanri;     // ImKanri(0)
    QString m_txtSearch; // imTxtSearch
    CaseCardPanes *m_panes = nullptr;
    frmListBox *m_pickList = nullptr;
};

// Puts "SI_KJN" into the form registry.
void RegisterSI_KJN();

} // namespace doza
