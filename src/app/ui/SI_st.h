#pragma once
#include <QLabel>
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

    QLabel *lblVersion;
    QLabel *LblMsg;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace doza
