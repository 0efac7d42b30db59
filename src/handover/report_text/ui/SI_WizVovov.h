#pragma once
// "鑑定評価書ＴＸＴ授受ナビ": the text exchanges of the open work file in one place, one button per exchange
// opening the screen that does the work. It holds no data of its own. Modeless.
#include <QWidget>
#include <map>

class QPushButton;
class QToolBar;

namespace doza {

class SI_WizVovov : public QWidget {
    Q_OBJECT
public:
    static const QString kFormName;
    explicit SI_WizVovov(QWidget *parent = nullptr);

    // The Tokyo import button decided, then the hub shown.
    Q_INVOKABLE void Disp();
    // Button 0 only for a work file of Tokyo's 23 wards.
    void InitHubButtons();
    // By the button's index: 0, 1, 37, 49, 50.
    void SSCommand1_Click(int index);
    void HubToolbarCommand(const QString &id);

    std::map<int, QPushButton *> SSCommand1;
    QToolBar *SSActiveToolBars1 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    bool m_unloaded = false;
};

void RegisterSI_WizVovov();

} // namespace doza
