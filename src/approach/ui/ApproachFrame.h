#pragma once
// The frame the four approach screens (SI_05 to SI_08) share: the screen tabs, the title strip with the lot
// key, the section tabs, the lot list ssHyotaku in parent/child order beside the scrolled sections and the lot
// summary, the toolbar by tool ID, and the lot navigation: the shown lot is saved before every lot switch,
// before every command that leaves for another screen and when the screen closes, after which the main menu
// returns. The frame keeps no record of its own: its inputs are bound to the ApproachScreen it holds.
#include <QColor>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "approach/ApproachScreen.h"
#include "cases/CardBuffer.h"
#include "grid/GridModel.h"
#include "settings/ui/frmListBox.h"

class QAction;
class QBoxLayout;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSplitter;
class QToolBar;

namespace doza {

class SpreadWidget;
struct ApproachScreen;

// Columns of the lot list the screens read or write.
inline constexpr int kLotColMark = 1, kLotColNo = 2, kLotColNo1 = 3, kLotColNo2 = 4, kLotColEntered = 5,
                     kLotColParentNo = 13, kLotColParentNo1 = 14, kLotColParentNo2 = 15, kLotListCols = 15;

// True when the row of the lot list is a top-level lot: its parent key columns are empty.
bool IsTopLevelLot(const GridModel &list, int row);

class ApproachFrame : public QWidget, public ApproachScreenOwner {
    Q_OBJECT
public:
    // A toolbar tool: its ID, caption and the menu it stands in ("" the toolbar only), the screen it opens ("" none,
    // "-" never available here: the tool stays disabled when its screen is not part of the program) and whether
    // a menu tool is also on the toolbar (after the toolbar-only ones).
    struct Tool {
        const char *id;
        const char *caption;
        const char *menu;
        const char *screen = "";
        bool bar = false;
    };
    // A tool bar of its own: its title and its tools by ID in order. A screen that names its bars has those
    // bars side by side in place of the one toolbar the Tool flags make.
    struct ToolBarDef {
        const char *title;
        std::vector<const char *> ids;
    };

    ApproachFrame(const QString &formName, const QString &caption, QWidget *parent = nullptr);
    ~ApproachFrame() override;

    ApproachScreen &screen() { return *m_screen; }
    ApproachScreen &approachScreen() override { return *m_screen; }
    GridModel &lotList() { return *m_lotList; }
    QAction *tool(const QString &id) const;
    frmListBox *pickList() const { return m_pickList; }
    // The fixed-sentence picker writes the chosen sentence into ImText1(index) and takes the font of the box.
    Q_INVOKABLE void SetImText1(int index, const QString &text);
    Q_INVOKABLE QWidget *ImText1Box(int index) const;
    // The sentence preview reads the figures and the lot of the screen.
    Q_INVOKABLE double ImNumber1Value(int index) const;
    Q_INVOKABLE QVariantList CurrentLotKeyParts() const;
    bool returnToMenu() const { return m_returnToMenu; }
    int currentSection() const { return m_section; }

    // Opens the screen on the lot (an empty lot: the first lot of the parent/child order). rowCount and
    // activeRow are the caller's lot list (0 when not switching).
    void Disp(const QString &lotNo, double lotNo1, double lotNo2, int rowCount, int activeRow);

    // Lot navigation.
    void ShowLotRow(int row); // the lot of the row, after saving the lot shown
    void StepLot(int direction); // -1 previous, +1 next, with "最初のデータです。" / "最後のデータです。"
    bool ShownLotIsTopLevel() const;
    void ClickLotList(int col, int row); // column 1 toggles the mark
    void SetAllMarks(bool on);
    int markedRows() const;       // rows of the lot list with the mark on
    void Pus_SI_Copy(int row);    // copies the shown record onto the lot of the row
    void SetEnteredMark(bool on); // column 5 of the active row

    // Display.
    void SelectSection(int index);
    void DisplayMode(const QString &id); // "ID_標準表示", "ID_左最大表示", "ID_右最大表示"

    // How a screen's MenuTab row behaves: the screen's own tab shows the first section, any other opens that
    // evaluation screen on the lot shown after saving it. The screens differ in the mark colour of the clicked
    // tab, in whether a disabled tab is passed over and in whether the lot key and list rows are read before
    // or after the save.
    struct MenuTabRules {
        int ownTab = 0;
        QRgb mark = qRgb(255, 0, 0);
        bool skipDisabled = false;
        bool keyAfterSave = false;
    };
    // Leaving: MenuTab(i) for i = 1 to 7 opens that evaluation screen on the lot shown.
    void MenuTabClicked(int index) { MenuTabClicked(index, MenuTabRules{}); }
    void MenuTabClicked(int index, const MenuTabRules &rules);
    // Saves, clears the return-to-menu flag and unloads the screen; the caller then opens the target.
    void LeaveScreen();
    // The buttons under the lot: 0 the previous lot, 1 the next lot, 2 the lot record screen (SI_02).
    virtual void SSCommand1Click(int index);
    void openScreen(const QString &name, const QVariantList &args, bool modal);
    // Shows the fixed-sentence picker "SI_BUN2" on the text box ImText1(index) with the sentence master.
    void openSentencePicker(const QString &master, int index, int maxLen);
    // Saves, leaves without the main menu and opens the screen.
    void leaveFor(const QString &name, const QVariantList &args);

    // Controls.
    std::vector<QPushButton *> MenuTab;  // 0..7
    std::vector<QPushButton *> TabTitle; // the section titles
    std::vector<QWidget *> SSPanelTab;   // the section panels
    QLabel *NowName = nullptr;
    QLabel *Label_OyakoBun = nullptr;
    SpreadWidget *ssHyotaku = nullptr;
    SpreadWidget *vaSpread5 = nullptr;
    QSplitter *SSSplitter1 = nullptr;
    QSplitter *rightSplitter = nullptr;
    QScrollArea *SSScroll1 = nullptr;
    QWidget *titlePanel = nullptr;
    QToolBar *SSActiveToolBars1 = nullptr;
    QCheckBox *Check2 = nullptr;             // the entered mark; its release sets column 5 of the lot list
    std::map<int, QPushButton *> SSCommand1; // 0 previous lot, 1 next lot, 2 the lot record screen
    QCheckBox *FontCheck = nullptr;          // "フォント[大]": the reason box's large font, kept in the INI

    // The reason box's font: "1" large, "0" normal (screens with a FontCheck).
    virtual void ZpfFont_Cenge(const QString &) {}

protected:
    // The approach's record operations and settings; each runs with errors passed over by the caller.
    virtual bool loadRecord() = 0;
    // True once the lot's record is committed.
    virtual bool saveRecord() = 0;
    virtual void clearRecord(int keepKey) = 0;
    virtual void SetCaseEntryEnabled(bool enabled) = 0;
    virtual void ApplySettingsToScreen() = 0;
    // After the form is set up and before the first lot is loaded (Disp_Init of the screen).
    virtual void initDisplay() {}
    // The settings kept in the program INI, written when the screen closes: by default the FontCheck.
    virtual void saveScreenSettings();
    // Whether the close removes the staging files of the work folder.
    virtual bool cleansWorkFolderOnClose() const { return false; }
    virtual void hidePickList();
    // After the record of the first lot is in (the screen's own opening steps).
    virtual void afterOpen() {}
    // The screen's own dialogs, unloaded with it.
    virtual void unloadDialogs() {}
    // Writes the record into the widgets: values, enabled and visible states and colours.
    virtual void syncFromRecord() = 0;

    // The work file's title in NowName and the first section shown (the start of each screen's Disp_Init).
    void showTitleAndFirstSection();
    // Buttons name_0, name_1, ... with the captions (UTF-8), kept in `into` by index and added to the row in
    // order; a click runs click(index).
    void addButtons(QWidget *panel, QBoxLayout *row, const QString &name, std::initializer_list<const char *> captions,
                    std::map<int, QPushButton *> &into, const std::function<void(int)> &click);
    // The three buttons SSCommand1(0 to 2) "前", "次", "標準宅地調書へ" at the end of the row.
    void addLotMoveButtons(QWidget *panel, QBoxLayout *row);
    // The FontCheck of the panel; a click applies the font through ZpfFont_Cenge.
    QCheckBox *addFontCheck(QWidget *panel);
    // The FontCheck as the INI last left it (unchanged when the INI has no value), applied.
    void restoreFontCheck();
    QString fontOption() const;

    // Builds the frame: tools (on the named bars when given), section titles (TabTitle) and an empty panel per
    // section, in which the screen puts its inputs.
    void buildFrame(const std::vector<Tool> &tools, const std::vector<QString> &sectionTitles,
                    const std::vector<ToolBarDef> &bars = {});
    QMenu *menu(const QString &name) const;
    void connectTool(QAction *action, const QString &id);
    // Whether the screen the tool opens is part of the program (tools without a screen always are).
    bool toolAvailable(const QString &id) const;
    virtual void DoToolCommand(const QString &id) = 0;
    // The tools every screen runs alike (back, previous / next lot, display modes, all marks on / off, data copy);
    // false when the tool is the screen's own.
    bool sharedTool(const QString &id);

    void traceMark(const QString &mark, bool startNew = false) const;
    // Saves the lot shown, unless its load failed: the cleared screen would overwrite the stored lot. True once
    // the lot is stored.
    bool saveLot();
    void loadLot();
    void RefreshMapIfOpen();
    // The settings dialog on its page, after saving the lot shown; true when the settings were changed, reloaded
    // and the lot read again under them.
    bool ChangeSettings(int page);
    // The key of the row: columns 2 (right-trimmed), 3 and 4.
    void keyOfRow(int row, QString &lotNo, double &lotNo1, double &lotNo2) const;
    void putRowKeyIntoBoxes(int row);
    void moveListCursor(int row);
    // The lot of the row on screen without saving the lot shown: list cursor, key boxes, record.
    void showListRow(int row);
    // Whether the lot in the key boxes is the list's active row and a child lot. A case fetch unlocks its slot's
    // inputs, so a child reloaded in place (settings, a copy, the return after a bulk command) locks them again.
    bool shownRowIsChildLot() const;
    // Runs step(row) over the marked rows in list order and takes each mark off after it; returns how many rows
    // the step counted (returned true). A row whose lot could not be saved in its step keeps its mark and its
    // entry mark and is not counted; `failed` receives how many did so.
    template <class F> int forEachMarkedRow(F &&step, int *failed = nullptr) {
        int count = 0;
        if (failed)
            *failed = 0;
        for (int row = 1; row <= m_lotList->MaxRows(); ++row) {
            if (m_lotList->GetText(kLotColMark, row) != u"1")
                continue;
            const QString entered = m_lotList->GetText(kLotColEntered, row);
            m_saveFailed = false;
            const bool counted = step(row);
            if (m_saveFailed) {
                m_lotList->SetText(kLotColEntered, row, entered);
                if (failed)
                    ++*failed;
                continue;
            }
            if (counted)
                ++count;
            m_lotList->SetText(kLotColMark, row, QStringLiteral("0"));
        }
        return count;
    }
    // The bulk clear's run: each marked lot shown, its record cleared but for the key, saved and its entry mark
    // taken off; the count of lots cleared (forEachMarkedRow).
    int clearMarkedRecords(int *failed);
    // After a load: the lot key copy of the screen is known to the other screens.
    void publishScreenKey();
    void colourTopLevelRows();

    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    // The lot summary pane as high as all its rows (and its scroll bar when its columns are wider than it).
    int summaryPaneHeight() const;
    void fitSummaryPane();

    // --- the inputs bound to the record (ApproachBinding.cpp) ---
    // Where the screens show the record differently; set before the inputs are built.
    struct BindingLook {
        int numberWidthTwips = 900;
        Qt::Alignment numberAlignment = Qt::AlignRight;
        bool groupedLabels = false;  // a label shows a number as "#,##0", zero as blank
        bool colouredLabels = false; // a label takes the record's value colour
    };
    void bindWidget(const CardAddress &a, QWidget *w) { m_widgets[a] = w; }
    // After the inputs are built: each record change is written into its widget.
    void startBinding();
    // Writes the record's value and colours into the widget bound to a (none bound: nothing).
    void writeWidget(const CardAddress &a);
    // Every bound widget with its enabled and visible state.
    void syncBoundWidgets();
    // After a line edit is written (a screen's own read-only state).
    virtual void lineEditWritten(QLineEdit *, const CardAddress &) {}
    // Bound inputs: typing sets the record's number; clicking sets the record's mark.
    QLineEdit *numberBox(QWidget *parent, const QString &array, int index);
    QLineEdit *textBox(QWidget *parent, int index); // ImText1(index)
    QLabel *display(QWidget *parent, const QString &array, int index);
    QCheckBox *check(QWidget *parent, const QString &array, int index, const QString &caption);
    QPushButton *button(QWidget *parent, const QString &array, int index, const QString &caption = {});
    // The reason box ImText1(index): the record keeps its line breaks as CR LF; typing stops at
    // m_reasonMaxBytes.
    QPlainTextEdit *reasonBox(QWidget *parent, int index);
    // Typing that takes the reason past its box's length (bytes, 0: none) is refused; a longer stored text stays
    // as it is and is only warned about.
    static bool ReasonTypedPastLength(const QString &typed, const QString &stored, int maxBytes);
    // Puts the record's reason back into its box after refused typing, the caret where the typing was, and says
    // what the box takes (`maxBytes`).
    void refuseReasonTyping(QPlainTextEdit *box, const CardAddress &a, int maxBytes);
    // Which bound input the object is: its ImNumber1, ImText1 (the reason box included) or ImNumber2 index; -1
    // when it is none of them.
    struct WatchedInput {
        int number = -1, text = -1, target = -1;
    };
    WatchedInput watchedInput(const QObject *watched) const;

    // What the bound inputs' focus and keys do (eventFilter). A focus moved by SI_SetFocus (Qt::OtherFocusReason)
    // is not a user's entry into the input.
    virtual void SI_SetFocus(const QString &control, int index, int keyCode) = 0;
    virtual void NumberFocused(int index) = 0;
    virtual void NumberEnter(int index) = 0;
    virtual void NumberPlusKey(int index) = 0;
    virtual void NumberLostFocus(int) {}
    // Page Up / Page Down in a number input; true when the screen took the key.
    virtual bool numberPageKey(int, int) { return false; }
    virtual void TextFocused(int index) = 0;
    virtual void TextLostFocus(int) {}
    virtual void TargetEnter(int index) = 0; // ImNumber2
    // A number input (ImNumber1 or ImNumber2) typed into and then left without Enter.
    virtual void NumberLeftTyped(const CardAddress &) {}
    virtual void Check2Released() = 0;
    // Moves the pick list's selection a page (25 rows) up or down.
    void pagePickList(int key);
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The user's change goes into the record without being written back into the widgets.
    template <class F> void fromInput(F &&f) {
        ++m_binding;
        f();
        --m_binding;
    }

    BindingLook m_look;
    std::map<CardAddress, QWidget *> m_widgets;
    // The boxes the record made read-only (a box read-only by its screen's design is left as it is).
    std::set<CardAddress> m_recordReadOnly;
    int m_binding = 0;
    int m_reasonMaxBytes = 0;
    QPointer<QLineEdit> m_typedNumber; // the number input typed into since it got the focus
    QPointer<QLineEdit> m_clickedNumber; // the number input a click has just entered

    QString m_formName;
    QString m_caption;
    std::unique_ptr<ApproachScreen> m_screen;
    // Set by loadRecord when a named lot could not be read; such a lot is never saved.
    bool m_lotUnread = false;
    bool m_saveFailed = false; // a save since the last marked row began did not store its lot
    std::unique_ptr<GridModel> m_lotList;
    QPointer<frmListBox> m_pickList;
    std::map<QString, QAction *> m_tools;
    std::map<QString, QString> m_toolScreens;
    std::map<QString, QMenu *> m_menus;
    bool m_returnToMenu = true;
    bool m_firstActivation = true;
    bool m_closing = false;
    int m_section = 0;
    int m_ownMove = 0;
};

} // namespace doza
