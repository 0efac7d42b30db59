#pragma once
// The frame both check screens share: the title panel, the toolbar "戻る" / "印刷", the bottom panel with the
// status line and the meter, the caller kept for the return rule and the return itself.
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QProgressBar;
class QToolBar;
class QVBoxLayout;

namespace doza {

struct CheckProgress;

class CheckScreen : public QWidget {
    Q_OBJECT
public:
    CheckScreen(const QString &formName, const QString &title, QWidget *parent = nullptr);

    QAction *tool(const QString &id) const;
    QString callerName() const { return m_callerName; }

    QToolBar *SSActiveToolBars1 = nullptr;
    QLabel *Label3 = nullptr; // the title
    QWidget *SSPanel2 = nullptr;
    QLineEdit *Text1 = nullptr;       // status line
    QProgressBar *CSMeter1 = nullptr; // meter

protected:
    // Keeps the caller (its form or form name), reloads the settings and shows the screen.
    void beginDisp(const QVariantList &args);
    // The screen's commands "ID_戻る" and "ID_印刷".
    virtual void printCommand() = 0;
    // The body between the title and the bottom panel.
    QVBoxLayout *body() const { return m_body; }
    CheckProgress progress();
    void closeEvent(QCloseEvent *event) override;

private:
    QString m_formName;
    QString m_callerName;
    QPointer<QWidget> m_caller;
    QVBoxLayout *m_body = nullptr;
};

// Back colours of the tab buttons: the chosen one orange with dark-brown bold text, the others light grey.
void PaintCheckTab(QWidget *button, bool chosen);

} // namespace doza
