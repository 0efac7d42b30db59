#pragma once
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>

#include "storage/FolderSettings.h"

namespace doza {

// The program version as the splash and the about box show it: "2027.1.0" without leading zeros.
QString ProgramVersionText();

// The borderless splash window shown while the program starts.
class SI_st : public QWidget, public StatusSink {
    Q_OBJECT
public:
    explicit SI_st(QWidget *parent = nullptr);
    // Puts the text into the message line and repaints it at once.
    void DispMsg(const QString &szMsg) override;
    // Moves the meter; the window is painted, also while the start-up keeps the event loop busy, when the last
    // paint is kPaintEveryMs old and at the last step.
    void DispProgress(int done, int total) override;
    static constexpr int kPaintEveryMs = 100;

    QLabel *lblVersion;
    QLabel *LblMsg;
    QProgressBar *Meter;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QElapsedTimer m_painted;
};

} // namespace doza
