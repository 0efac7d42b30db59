#pragma once
// The settings dialog "設定事項" of the open work file. Its controls are built from the settings item table
// and mirror a SettingsForm, which holds their values and the reactions among them; presets, the store and
// the text exchange all work on that form, and the widgets are refreshed from it after every change.
#include <QDialog>
#include <QHash>
#include <QList>
#include <QVariantList>
#include <array>
#include <functional>

#include "settings/SettingsItems.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QToolBar;

namespace doza {

class ClsIME;
class SpreadWidget;

// Prints a copy of the window, landscape or portrait, on A4. Tests replace it; the default prints on the
// reports' printer (PrintScreenCopy).
using ScreenCopyPrinter = std::function<void(QWidget *window, bool landscape)>;
ScreenCopyPrinter SetScreenCopyPrinter(ScreenCopyPrinter printer);

class SI_SET_1 : public QDialog {
    Q_OBJECT
public:
    explicit SI_SET_1(QWidget *parent = nullptr);
    ~SI_SET_1() override;

    // nMode 0 shows the sections eHyokaSettei chooses, modally, and returns 1 when the settings were saved,
    // else 0. nMode 1 and 2 write the preset "2027標準様式" or "2027rivuvi様式" into the work file's
    // settings without showing anything and return 1.
    int Disp(int eHyokaSettei, int nMode);
    // The registry's form of the call: (eHyokaSettei, nMode); a lone argument is the mode, for the main
    // menu, which opens the dialog on every section.
    Q_INVOKABLE int Disp(const QVariantList &args);
    // Everything Disp does before it shows the dialog in mode 0.
    void Prepare(int eHyokaSettei);

    // Locks the four factor categories of SS1(2) and renames its last two columns while the summary style
    // 2027rivuvi様式 is chosen; undoes both otherwise.
    void SET_SYUZEI();
    // Prints the whole scroll area page by page after asking for the orientation.
    void Prnt_FormALL();
    // A command of the toolbar or the menu by its tool ID; other IDs do nothing.
    void ToolClick(const QString &id);
    // The jump button i: marks it and scrolls section i to the top of the view.
    void Jump(int i);
    // Grows the window, inside `room` (frame included), until its view shows the tallest of its sections whole,
    // so that a jump shows a section from its title to its last row; a window already as tall keeps its size.
    void FitToRoom(const QRect &room);

    // The controls' values; after changing them directly, call Refresh.
    SettingsForm &Form() { return m_form; }
    const SettingsForm &Form() const { return m_form; }
    // Shows the form's values, enabled states and markings in the widgets.
    void Refresh();
    // 1 once the settings were saved with OK or "登録して戻る".
    int Result() const { return m_result; }
    int HyokaSettei() const { return m_eHyokaSettei; }

    // Dialog sections shown for a target screen, in ascending order.
    static QList<int> SectionsFor(int eHyokaSettei);
    // Pages of the whole print: whole visible heights in the scrollable height, plus one.
    static int WholePrintPages(int scrollHeight, int visibleHeight);

    // Controls, indexed as their names.
    std::array<QCheckBox *, kSettingsChecks> Check1{};
    std::array<QRadioButton *, kSettingsOptions> Option1{};
    std::array<QLineEdit *, kSettingsTexts> ImText1{};
    std::array<QComboBox *, 1> Combo1{};
    std::array<SpreadWidget *, kSettingsGrids + 1> SS1{}; // [1] to [6]
    std::array<QWidget *, kSettingsSections> PanSettei{};
    std::array<QPushButton *, kSettingsSections> CsCmdJump{};
    std::array<QPushButton *, kSettingsSections> SSCla{}; // by preset section: 1, 2, 3, 5 to 11
    std::array<QPushButton *, 1> Command1{};
    QPushButton *CsCmdOK = nullptr;
    QPushButton *CsCmdCancel = nullptr;
    QScrollArea *Scr = nullptr;
    QWidget *PanJump = nullptr;
    QWidget *PanFoot = nullptr;
    QLabel *LabelHijun = nullptr;
    QToolBar *Toolbar = nullptr;
    QMenuBar *MenuBar = nullptr;
    QAction *Tool(const QString &id) const { return m_tools.value(id); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildCommands();
    void buildSections();
    QWidget *buildSection(int k);
    void buildGrid(int n);
    void fitGrid(int n);
    void connectControls();

    void onCheckClicked(int i);
    void onOptionClicked(int i);
    void onGridChanged(int n, int col, int row);
    void resetSection(int n);
    void tokyoThousandsCut();
    void applyPreset(const QString &question, const std::function<void()> &apply);
    void printScreen();
    void openMapSettings();
    void exchangeFile(bool exportFile);
    void onOK();
    void arrangeSections();
    void fitSections();
    bool save();

    SettingsForm m_form;
    int m_eHyokaSettei = 0;
    int m_result = 0;
    int m_syncing = 0;
    bool m_shown = false;
    QList<int> m_shownSections;
    std::array<bool, kSettingsOptions> m_optionLocked{}; // disabled by the Tokyo Bureau edition
    bool m_check81Shown = true;
    QWidget *m_container = nullptr;
    QHash<QString, QAction *> m_tools;
    ClsIME *m_ime = nullptr;
};

// Registers "SI_SET_1" and its export dialog "SI_SET_1_EXP" in the form registry.
void RegisterSI_SET_1();

} // namespace doza
