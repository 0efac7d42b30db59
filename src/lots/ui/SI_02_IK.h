#pragma once
// "標準宅地番号一括登録": new standard lots typed one per row, numbered automatically on request and inserted
// into the register of the work file's municipality when the screen is left.
#include <QDialog>
#include <QHash>
#include <QPointer>

class QAction;
class QLabel;
class QMenu;
class QStatusBar;
class QToolBar;

namespace doza {

class SpreadWidget;

class SI_02_IK : public QDialog {
    Q_OBJECT
public:
    explicit SI_02_IK(QWidget *parent = nullptr);

    // Prepares the screen for the calling form and shows it modally.
    Q_INVOKABLE void Disp(QObject *caller = nullptr);
    // What Disp does before it shows the screen.
    void Open(QObject *caller = nullptr);
    // A tool of the toolbar by its ID.
    void ToolClick(const QString &id);
    // 戻る: offers to save the changed rows; true when the screen closed.
    bool Leave();
    // The popup menu's commands on the grid's selection; MenuFor tells which of them the menu would offer.
    struct MenuOffer {
        bool copy = false;
        bool paste = false;
        bool pasteEnabled = false;
        bool renumber = false;
        bool any() const { return copy || paste || renumber; }
    };
    MenuOffer MenuFor() const;
    void Menu_Copy();
    void Menu_Paste();
    void Menu_Ren();

    SpreadWidget *Spd() const { return m_spd; }
    QAction *Tool(const QString &id) const { return m_tools.value(id); }
    QStatusBar *StatusBar1() const { return m_status; }
    // Rows refused by the last save.
    int RefusedRows() const { return m_refused; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void save();
    void showMenu(const QPoint &globalPos);

    SpreadWidget *m_spd;
    QToolBar *m_bar;
    QStatusBar *m_status;
    QHash<QString, QAction *> m_tools;
    QPointer<QObject> m_caller;
    double m_shikuNo = 0;
    QString m_shiku;
    int m_refused = 0;
    bool m_leaving = false;
};

} // namespace doza
