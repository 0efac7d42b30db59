#pragma once
// The window both restore screens stand on: the bottom command panel, the run hooks answered by it, the
// lists whose mouse release may decide the ticks, and the closing step taken on every way out.
#include <QCloseEvent>
#include <QDialog>
#include <QList>
#include <span>

#include "controls/FormHelpers.h"

class QBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;

namespace doza {

struct RestoreScreenHooks;
class GridModel;
class SpreadWidget;

class RestoreFormBase : public QDialog {
    Q_OBJECT
protected:
    RestoreFormBase(const QString &formName, QWidget *parent);

    template <class W> static W *named(W *w, const QString &name) {
        w->setObjectName(name);
        return w;
    }

    // CSCmdBtn1(0) and (1) tick every shown row of shownList() or none, (3) starts and (4) closes; between
    // them the status line and the meter. Returns the panel, added to root.
    QWidget *addCommandPanel(QBoxLayout *root, const QString &panelName, const QString &allOnCaption,
                             const QString &allOffCaption, const QString &startCaption,
                             std::span<QPushButton *> buttons, QLabel *&status, QProgressBar *&meter);
    // The run's status line, meter, repaint and closing go to this window and the panel.
    void answerRuns(RestoreScreenHooks &hooks, QLabel *status, QProgressBar *meter);
    // The archive dialog, opened at the typed archive's folder when it exists, else at m_startFolder.
    QString chooseArchive(const QString &typed, const QString &filter);
    // A list whose mouse release goes to listReleased and whose cell changes keep the rows left and entered.
    void watchList(SpreadWidget *list, GridModel &model);

    // The list the 全印 buttons act on.
    virtual GridModel &shownList() = 0;
    // A mouse release over a watched list; true when it decided the ticks.
    virtual bool listReleased(Qt::KeyboardModifiers modifiers) = 0;
    // The settings written and the work files removed; must be safe to run more than once.
    virtual void finish() = 0;

    void closeEvent(QCloseEvent *event) override {
        finish();
        QDialog::closeEvent(event);
    }
    void reject() override {
        finish();
        QDialog::reject();
    }
    bool eventFilter(QObject *watched, QEvent *event) override;

    QString m_formName;
    QString m_startFolder; // of the archive dialog
    int m_rowLeft = 0;
    int m_rowEntered = 0;

private:
    QList<QObject *> m_watched;
};

// The folder screen registers under its name, the ZIP screen under that name with "_Zip".
template <class FolderScreen, class ZipScreen> void RegisterRestoreScreens(const QString &folderName) {
    RegisterFormFactory(folderName, [] { return new FolderScreen; });
    RegisterFormFactory(folderName + QStringLiteral("_Zip"), [] { return new ZipScreen; });
}

} // namespace doza
