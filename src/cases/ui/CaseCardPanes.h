#pragma once
// The two panes beside every case card: the foldable case list on the left (its three buttons and the list)
// and the drawing pane on the right (two drawings, 拡大表示, << 閉じる). The card screens put them into their
// splitter (list first, the card, drawings last) and keep their widths in the form's section of Vovov.ini.
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class QSplitter;
class QWidget;

namespace doza {

class CardBuffer;
class GridModel;
class SpreadWidget;

class CaseCardPanes : public QObject {
    Q_OBJECT
public:
    CaseCardPanes(QSplitter *splitter, GridModel *list, const QString &formName);

    // The list pane (call before the card is added to the splitter) and the drawing pane (after it).
    void buildListPane();
    void buildPicturePane();

    // Opens the list to its kept width (else `defaultTwips`) or folds it.
    void paneOpen(bool open, int defaultTwips);
    // Shows the pane when the list has rows (folded when the settings say so) and hides it when empty; `show`
    // and `hide` are the tools 一覧表示 / 一覧非表示.
    void paneCheck(QAction *show, QAction *hide, int defaultTwips);
    // The row above (1) or below (2) the active one, through `showRow`; at the ends "最初のデータです。" /
    // "最後のデータです。".
    void moveRow(int direction, const std::function<void(int row)> &showRow);

    void picPanel(bool show, int widthTwips = 0);
    void picZoom();
    // The drawing frames at the size of 拡大表示 or the plain size.
    void sizeFrames();
    // The drawings of the shown case ("Pic"(i) holds the file), shrunk to the box, never enlarged; one the card
    // cannot draw shows "このファイルは表示できません".
    void drawPictures(const CardBuffer &card);

    // What the panes keep at the closing: PanPicWidth, chkZoom, PanLeftWidth and (`columns`) the list's columns.
    void saveState(bool columns);
    // The zoom as kept.
    void loadZoom();

    QWidget *PanLeft = nullptr;
    SpreadWidget *Spd = nullptr;
    std::vector<QPushButton *> PanSearchDisp; // 1 to 3 (0 unused)
    QWidget *PanPic = nullptr;
    QCheckBox *chkZoom = nullptr;
    QPushButton *cmdClosePic = nullptr;
    std::vector<QWidget *> sspPanel;
    std::vector<QLabel *> J_Map; // the file names under the drawings
    // > 0 while the screen moves the list's cursor itself; true once the screen closes: no row is chosen then.
    int ownMove = 0;
    bool closing = false;

Q_SIGNALS:
    // 最新表示: the list refilled (saving the shown case first).
    void refreshRequested();
    // 一覧開放: the list emptied; the screen updates the pane, which then hides it and both list tools.
    void listReleased();
    // The user moved the list's cursor to another row.
    void rowChosen(int row);

private:
    QSplitter *m_splitter;
    GridModel *m_list;
    QString m_form;
};

} // namespace doza
