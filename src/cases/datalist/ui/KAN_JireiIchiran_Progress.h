#pragma once
// The progress panel of the case data list (SSMsg): the loop's text, the current row, the meter and ｷｬﾝｾﾙ, which
// only sets the cancel request; the loop's CheckCancel asks before it stops.
#include <QFrame>
#include <array>

#include "cases/datalist/DataListState.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace doza {

class KAN_JireiIchiran_Progress : public QFrame, public ListProgress {
    Q_OBJECT
public:
    explicit KAN_JireiIchiran_Progress(QWidget *parent);

    void begin(const QString &text, int rows) override;
    // Lets window events run; with a cancel request pending asks "処理を中止します。よろしいですか？": Yes stops
    // the loop, No clears the request.
    bool checkCancel() override;
    void step(int row) override;
    void setDetail(const QString &text) override;
    void end(const QString &message) override;

    bool running() const { return m_running; }
    bool cancelRequested() const { return m_cancel; }

    std::array<QLabel *, 2> lblMsg{};
    QProgressBar *CSMeter1 = nullptr;
    QPushButton *cmdBreak = nullptr;

private:
    bool m_cancel = false;
    bool m_running = false;
};

} // namespace doza
