#pragma once
// "標準宅地調書一括入力": the register of every lot of the municipality in one grid, opened modally from the
// register screen. The form binds its header, grid, side list and commands to BulkInput.
#include <QDialog>
#include <QVariantList>
#include <array>

#include "lots/BulkInput.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QRadioButton;

namespace doza {

class SpreadWidget;

class SI_02_Hyo : public QDialog {
    Q_OBJECT
public:
    explicit SI_02_Hyo(QWidget *parent = nullptr);

    // The register screen passes an empty lot, which the screen does not use; returns when it closes.
    Q_INVOKABLE void Disp(const QString &szLoadName3, double dLoadName4, double dLoadName5);

    BulkInput &bulk() { return m_bulk; }
    void RunTool(const QString &toolId);
    QAction *tool(const QString &toolId) const;

    std::array<QLineEdit *, 3> ImNumber1{};
    std::array<QLineEdit *, 2> ImText1{};
    std::array<QRadioButton *, 2> Option1{};
    SpreadWidget *vaSpread1 = nullptr;
    QListWidget *List1 = nullptr;
    QLabel *SBar = nullptr;
    QMenu *popup = nullptr; // "ID_PopUp"

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void follow(); // header, side list and tools after the state changed
    void gridKey(int key, Qt::KeyboardModifiers modifiers);

    BulkInput m_bulk;
    bool m_following = false;
    QStringList m_shownItems;
};

void RegisterSI_02_Hyo();

} // namespace doza
