#pragma once
// "事例マスタメンテナンス": the case text masters in a list on the left, the entries of the one shown in a grid
// on the right with the entry boxes above it. Entries are stored only from the boxes: the pending entry is
// saved when another master is chosen, on Enter, before backup, restore and copy, and when the screen closes.
#include <QDialog>
#include <QMap>
#include <array>

class QAction;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;

namespace doza {

class KanaCaptureEdit;
class SpreadWidget;

class KAN_MST2 : public QDialog {
    Q_OBJECT
public:
    explicit KAN_MST2(QWidget *parent = nullptr);

    // Opens the screen modally on list row lnRow (row 1 for a row that names no master).
    Q_INVOKABLE void Disp(int lnRow);
    // What Disp does before it shows the window.
    void Open(int lnRow);

    // Shows master no (its file made when missing).
    void kan_mst2_get(int no);
    // Saves one entry into master no; reload shows the master again.
    void kan_mst2_put(int no, const QString &text, const QString &kana, bool reload);
    // Deletes the entries marked in the item grid from master no; marks of texts not found stay.
    void kan_mst2_del(int no);
    // Lays the item grid and the entry boxes out for master no.
    void kan_mst2_sp_init(int no, int width);
    // The pending entry (both boxes) into the current master, without showing it again.
    void SavePending();

    // A toolbar or menu command by its tool ID; unknown IDs do nothing.
    void ToolClick(const QString &id);
    // A click in the item grid (shift: with Shift held) and in the master list.
    void ItemClick(int col, int row, bool shift);
    void ListClick(int col, int row);

    int CurrentMaster() const { return m_master; }
    SpreadWidget *vaSpread1() const { return m_list; }
    SpreadWidget *vaSpread2() const { return m_items; }
    KanaCaptureEdit *ImText1() const { return m_text; }
    QLineEdit *ImText2() const { return m_kana; }
    QLabel *TextLabel() const { return m_textLabel; }
    QLabel *KanaLabel() const { return m_kanaLabel; }
    QPushButton *CSCmdBtn1(int i) const { return m_marks[size_t(i)]; }
    QAction *Tool(const QString &id) const { return m_tools.value(id); }

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    int widestPaneWidth();
    void masterChosen(int row);
    void textEntered();
    void kanaEntered();
    void readingTyped(const QString &reading);
    void markItems(bool on);
    void deleteMarked();
    void copyFromSibling();
    void backup();
    void restore();

    SpreadWidget *m_list;
    SpreadWidget *m_items;
    QToolBar *m_toolBar;
    QMap<QString, QAction *> m_tools;
    QGridLayout *m_boxes;
    QLabel *m_textLabel;
    QLabel *m_kanaLabel;
    KanaCaptureEdit *m_text;
    QLineEdit *m_kana;
    std::array<QPushButton *, 2> m_marks{};
    int m_master = 8;
    int m_rowLeft = 0;
    int m_rowEntered = 0;
    bool m_loading = false;
};

void RegisterKAN_MST2();

} // namespace doza
