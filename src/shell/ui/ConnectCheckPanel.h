#pragma once
// The two message panels of the work-file list: "SSConnect", shown while the version server is being asked,
// and "SSMsg", shown while old data is converted or the work folders are cleaned. Both float over the list,
// centred, so that the grid keeps its rows while they are up.
#include <QFrame>

class QLabel;

namespace doza {

// A raised panel that centres itself on its parent whenever it is shown or the parent changes size.
class CentredPanel : public QFrame {
    Q_OBJECT
public:
    explicit CentredPanel(QWidget *parent);
    // Sizes the panel to its text (no wider or taller than the parent) and centres it.
    void recentre();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // A bold, larger heading line.
    QLabel *addHeading(const QString &text);
};

class ConnectCheckPanel : public CentredPanel {
    Q_OBJECT
public:
    explicit ConnectCheckPanel(QWidget *parent);
};

// "SSMsg": the heading (SSPanel1(1)), the file being converted (LabelfileName) and the request to wait.
class ConvertMessagePanel : public CentredPanel {
    Q_OBJECT
public:
    explicit ConvertMessagePanel(QWidget *parent);

    QLabel *heading = nullptr;
    QLabel *LabelfileName = nullptr;
};

} // namespace doza
