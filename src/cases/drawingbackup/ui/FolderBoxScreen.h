#pragma once
// What the drawing backup and restore screens and the master copy screen share: a modal screen around a folder
// box, its button row, status line and meter, the empty-folder and confirm prompts, and settings saved once on
// the first of close and cancel.
#include <QDialog>
#include <QString>
#include <initializer_list>
#include <utility>

#include "cases/drawingbackup/DrawingBackupRun.h"

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace doza {

class FolderBoxScreen : public QDialog {
    Q_OBJECT
public:
    // Registers the screen by its form name and makes it a modal one under the caption.
    FolderBoxScreen(const QString &formName, const QString &caption, QWidget *parent = nullptr);

    QLineEdit *FD_Path = nullptr;

    // The folder browser for the box.
    void browse();

protected:
    // Runs once, on the first of close, cancel and (where the screen calls it) destruction.
    void finishOnce();
    // By default the folder box is remembered and the staging folders emptied.
    virtual void finish();

    void closeEvent(QCloseEvent *event) override;
    void reject() override;

    // A row of a caption and the folder box (FD_Path), stretched; the row is returned for what follows the box.
    QHBoxLayout *addFolderRow(QBoxLayout *layout, const QString &caption);
    // A button of the CSCmdBtn1 array, named by its index and never a default button.
    QPushButton *makeButton(QPushButton *(&buttons)[6], int index, const QString &text);
    // A row of such buttons in the order given.
    void addButtonRow(QBoxLayout *layout, QPushButton *(&buttons)[6],
                      std::initializer_list<std::pair<int, const char *>> labels);
    // The sunken status line and the meter, emptied.
    QLabel *addStatusLine(QBoxLayout *layout, const QString &name);
    QProgressBar *addMeter(QBoxLayout *layout);

    // With an empty folder box asks for one and opens the browser; else asks the question after the folder.
    bool confirmFolder(const QString &question);
    // Centred, modally.
    void showCentred();

private:
    bool m_closed = false;
};

// Empties a meter back to its first range.
void ResetMeter(QProgressBar *meter);

// A drawing progress for a screen's status label and meter, repainting the screen and the caller.
DrawingProgress ScreenDrawingProgress(QWidget *screen, QLabel *status, QProgressBar *meter, QObject *caller);
// The remembered folder of the backup screens (section "FD", key "Path" of "Vovov.ini").
QString RememberedDrawingFolder();
void RememberDrawingFolder(const QString &folder);

} // namespace doza
