#pragma once
// "郵便番号編集": the postal-code master of one prefecture listed in a grid, filtered, found, sorted, edited,
// extended and pruned. Edits are written at 保存, before every new listing and on closing, all edited rows of
// one save in one transaction over the master (a failure leaves the file as it was and the rows still marked
// as edited).
#include <QPointer>
#include <QVariantList>
#include <QWidget>
#include <vector>

#include "exchange/MasterRecords.h"
#include "grid/ClsFilter.h"
#include "grid/GridModel.h"
#include "grid/ui/FrmFilter.h"
#include "grid/ui/FrmFind.h"

class QAction;
class QTimer;
class QLabel;
class QMenuBar;
class QStatusBar;
class QToolBar;

namespace doza {

class SpreadWidget;

// Grid columns of the editor.
namespace post_grid {
inline constexpr int Code = 1;   // F_CODE, 0 for a row not yet stored (hidden)
inline constexpr int Work = 2;   // sort work area (hidden, always empty)
inline constexpr int Edited = 3; // written at the next save (hidden)
inline constexpr int Mark = 4;   // 印
inline constexpr int Zip = 5;    // フィールド3
inline constexpr int City = 6;   // フィールド8
inline constexpr int Kana = 7;   // フィールド6
inline constexpr int Town = 8;   // フィールド9
inline constexpr int Count = 8;
} // namespace post_grid

// One step of the find command from the cell (col, row): whole sheet or the current column, down or up, over
// a grid whose last row is the new-input row (never reached going down).
void PostSearchStep(int &col, int &row, int maxCols, int maxRows, bool wholeSheet, bool down);

class FrmPost : public QWidget, public FindCaller, public FilterCaller {
    Q_OBJECT
public:
    static const QString kFormName;
    explicit FrmPost(QWidget *parent = nullptr);
    ~FrmPost() override;

    // The work-file list's call: {prefecture code, case-master folder, the list's form}.
    Q_INVOKABLE void Disp(const QVariantList &args);
    void Disp(QWidget *caller, const QString &folder, int prefCode);

    void DispHighlightBar() override;
    void SearchValue(FrmFind &dialog) override;
    void FilterShiReload(ClsFilter &filter) override;

    // A command by its tool identifier.
    void ToolClick(const QString &id);
    // Writes the edited rows; true when the master opened.
    bool Save();

    GridModel *grid() const { return m_grid; }
    SpreadWidget *Spd() const { return m_spd; }
    QWidget *PanInitMsg() const { return m_panInit; }
    QAction *Tool(const QString &id) const;
    ClsFilter &filter() { return m_filter; }
    int prefCode() const { return m_pref; }
    QString statusText() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void buildControls();
    void loadPrefectures();
    void loadCities(int prefCode);
    void layoutGrid();
    void buildFilter();
    QString postPath() const;
    // The editor's message when the file is missing; true when it exists.
    bool postFileExists();
    void showRows(const QString &conditions, const QVariantList &params);
    void allDisp();
    void filterDisp();
    void appendNewInputRow();
    void setEmptyRow(int row);
    void renumber();
    void insertGridRow(int row);
    void deleteGridRow(int row);
    bool isNewInputRow(int row) const;
    void insertRow();
    void insertRows();
    void deleteRows();
    void setMarks(int mode); // 1 all, 0 none, 2 invert
    void find();
    void sortRows();
    void cursorDirection();
    void cellChanged(int col, int row);
    int prefCodeOfName(const QString &name) const;
    void setStatus(const QString &text);
    void endEdit();
    void showLockPanels();

    GridModel *m_grid;
    SpreadWidget *m_spd;
    QToolBar *m_bar = nullptr;
    QToolBar *m_bar2 = nullptr;
    QMenuBar *m_menu = nullptr;
    QLabel *m_panTitle = nullptr;
    QLabel *m_panInit = nullptr;
    QStatusBar *m_status = nullptr;
    QLabel *m_insPanel = nullptr;
    QLabel *m_numPanel = nullptr;
    QTimer *m_lockTimer = nullptr;
    QPointer<QWidget> m_caller;
    QString m_folder;
    int m_pref = 0;
    int m_shownPref = 0;
    int m_citiesPref = -1;
    std::vector<ClsTKen> m_kens;
    std::vector<ClsTShi> m_shis;
    QString m_cityChoices;
    ClsFilter m_filter;
    bool m_closing = false;
    bool m_filling = false;
};

void RegisterFrmPost();

} // namespace doza
