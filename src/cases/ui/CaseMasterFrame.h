#pragma once
// The frame the transaction, income and development case masters share: the toolbar and menus, the stacked
// section panels in a scroll area with their section buttons, the foldable case list on the left, the drawing
// pane on the right, the key inputs, save on leaving a case and the return to the calling screen. Each master
// subclasses it, lays its inputs into the sections and handles its own tools and rules.
//
// Card state (the session's cardState): 0 = a load saves the shown case first; 1 = the card shows a case that
// is not to be saved (a key being typed after a 呼出, the key hand-over of another screen). Every load sets it
// back to 0; see CaseMasterStep.
#include <QPointer>
#include <QVariantList>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "cases/CardBuffer.h"
#include "cases/CardPickList.h"
#include "cases/CaseCardSession.h"
#include "cases/ui/CaseToolSet.h"
#include "common/ReportingErrors.h"
#include "storage/CaseKinds.h"

class QAction;
class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QSplitter;
class QToolBar;

namespace doza {

class CardFormBinder;
class CaseCardPanes;
class ClaSpread;
class frmListBox;
class GridModel;
class SpreadWidget;

struct CaseMasterLayout {
    const CaseKindRow *kind; // the card's form ("SI_S01") and the list's kind ("直接法")
    const char *caption;     // "収益事例マスタ（直接法）"; the frame adds " [" + case folder + "]"
    std::span<const char *const> sections; // section captions, top to bottom
    std::span<const CaseMasterTool> tools; // bar order; an id nullptr is a separator
    std::span<const char *const> menus;    // menu titles ("ﾌｧｲﾙ(&F)", …)
    bool listPane = true;
    bool picturePane = true;
    // Optional: the section buttons' captions (else the sections'), the panels' name ("<name>_<i>"), the menus
    // item by item (else by CaseMasterTool::menu), and the kind's own list layout and filler (else the common
    // ones of the kind name).
    std::span<const char *const> sectionButtons = {};
    const char *panelName = "SSPanel";
    std::span<const CaseMasterMenu> menuItems = {};
    void (*listLayout)(GridModel &list) = nullptr;
    bool (*listFill)(const QString &path, const QString &mode, const QString &keyText, const GridModel &conditions,
                     GridModel &list) = nullptr;
};

// The transitions of the card state that the frame's commands make (one table, tested as such).
enum class CaseMasterEvent {
    Load,      // a load through the session (stepping, list row, 保存, Enter in 管理２)
    KeyCall,   // 呼出: the key inputs emptied for typing a key
    HandOver,  // another screen handed a key over (shown without saving what was shown)
    Clear,     // クリア / ﾃﾞｰﾀ削除: the card emptied without saving
    Close,     // the screen closes (saves unless state 1)
};
struct CaseMasterStep {
    bool saveFirst; // the shown case is saved before the event
    int stateAfter; // cardState afterwards
};
CaseMasterStep CaseMasterTransition(int cardState, CaseMasterEvent event);

class CaseMasterFrame : public QWidget {
    Q_OBJECT
public:
    CaseMasterFrame(const CaseMasterLayout &master, CaseCardSession &session, QWidget *parent = nullptr);
    ~CaseMasterFrame() override;

    // The form registry's call: the calling screen (a form, or the name of one) and what the master takes
    // besides (see each master). The key is taken from ScreenKeys(form) "管理１"/"管理２" when the caller left one.
    Q_INVOKABLE virtual void Disp(const QVariantList &args);
    // Lays the master's inputs out (buildCard) once; Disp calls it, tests may call it first.
    void build();

    CaseCardSession &session() const { return m_session; }
    CardBuffer &card() const { return m_session.card; }
    CardFormBinder &binder() const { return *m_binder; }
    const CaseMasterLayout &master() const { return m_master; }
    QString formName() const { return QString::fromUtf8(m_master.kind->form); }

    // --- sections ---
    QWidget *section(int i) const { return m_sections.at(i); }
    QGridLayout *sectionLayout(int i) const { return m_sectionLayouts.at(i); }
    // Scrolls section i into view and marks its button (&H16B5EF on, &HE0E0E0 off).
    void SelectSection(int i);
    const std::vector<QWidget *> &sections() const { return m_sections; }
    int currentSection() const { return m_section; }
    std::vector<QPushButton *> MenuButton;

    // --- tools ---
    QAction *tool(const QString &id) const;
    // Enabled only when `on` and the tool's screen exists.
    void setToolEnabled(const QString &id, bool on);
    // A toolbar command by its tool ID: the frame's standard commands, then toolCommand of the master.
    void ZpfToolCommand(const QString &id);

    // --- the case ---
    // Loads the key on the card (or steps), saving the shown case first unless cardState is 1. False when the
    // card stays as it was: the save failed (reported) or the user kept data typed without a case.
    bool loadCase(const CaseLoadOptions &options = {});
    // The load of the key in the key inputs (or the step from it) by a command of the user: with changes on the
    // card and another key typed, the user says first whether the changes go into the shown case (see
    // leaveTypedKey). False when the card stays as it was.
    bool loadTypedKey(const CaseLoadOptions &options = {});
    // Saves the shown case (never with an empty key; nothing in state 1; a master may keep its own rule). False
    // when it failed: the error box has been shown and the card keeps its data.
    virtual bool saveCase();
    // Before a screen that works on the shown case (its drawings): the shown case saved, or, with another key
    // typed over it or on the empty card, that key taken up as by a load (asking as loadTypedKey does), so that
    // the screen gets the case the card shows. False when nothing is to be opened: the save failed, or the card stayed on its case.
    bool takeUpShownCase();
    // The key inputs, the session key and the card emptied, without saving.
    void clearShownCase();
    // A dialog on the kind's case file, opened by `open`: the shown case is saved first; before one that
    // rewrites the file (restores, hand-overs, renumbering) it is also dropped, so that no stale copy of it
    // goes back over what the dialog stored. Then the list is searched again when `research`. Nothing is
    // opened when the shown case cannot be left.
    void openCaseDialog(const QString &screen, const std::function<void()> &open, bool research);
    // "ID_ﾃﾞｰﾀ削除" after "この事例を削除しても良いですか？".
    virtual void ZpfDeleteCase();
    // 管理呼出: the list filled with the cases of the 管理１ typed ("管理番号を指定してください！" when empty).
    void ZpfKanriCall();
    CaseKey keyOnCard() const;

    // --- the case list ---
    GridModel *listGrid() const { return m_listGrid.get(); }
    GridModel *conditionGrid() const { return m_conditionGrid.get(); }
    // The key text the list's search repeats, and the display order (imTxtSearch) its list is sorted by, both
    // handed over by the case data list.
    void setSearchKey(const QString &key) { m_searchKey = key; }
    void setSearchOrder(const QString &order) { m_searchOrder = order; }
    const QString &searchOrder() const { return m_searchOrder; }
    void ZpfSearchReDisp(bool saveFirst, const QString &mode = QString());
    void ZpfSpdRowDisp(int row);
    void ZpfSpdMove(int direction); // 1 up, 2 down
    void ZpfSpdPaneCheck();
    void ZpfSpdPaneOpen(bool open);
    QWidget *PanLeft = nullptr;
    SpreadWidget *Spd = nullptr;
    std::vector<QPushButton *> PanSearchDisp; // 1 to 3

    // --- the drawing pane ---
    void ZpfPicPanel(bool show, int widthTwips = 0);
    void ZpfPicZoom();
    QWidget *PanPic = nullptr;
    QCheckBox *chkZoom = nullptr;
    QPushButton *cmdClosePic = nullptr;

    // --- the pick list ---
    frmListBox *listBox() const { return m_pickList; }
    CardListOwner &listOwner() { return m_listOwner; }
    const CardListOwner &listOwner() const { return m_listOwner; }
    void ZpfListBoxHide();
    // The box of a pick-list master that cannot be read, once while it keeps failing (fills on focus, refills).
    ToldOnce &listRead() { return m_listRead; }

    // Every (re)activation: the card's recalculation and the master's own steps (reDisplay).
    void ZpfRe_Disp();

    QLabel *LabelTop = nullptr;
    QSplitter *Spt = nullptr;
    QScrollArea *SSScrollMain = nullptr;
    QToolBar *toolBar() const { return m_toolBar; }

    // Where the frame returns on closing when no caller was given (MenuContext giReturnScreen rules of the
    // master); the default shows the main menu.
    QPointer<QWidget> caller() const { return m_caller; }
    QString callerName() const { return m_callerName; }

protected:
    // Builds the master's inputs into the sections and binds them; called once, by build().
    virtual void buildCard() = 0;
    // A tool the frame does not know.
    virtual void toolCommand(const QString &id) { Q_UNUSED(id); }
    // After every load, clear and key hand-over: labels, panels, colours of the master.
    virtual void caseShown() {}
    // After every clear of the card (a load's included), before caseShown: what the master's clear does beyond
    // the card's record.
    virtual void cardCleared() {}
    // The master's own steps of every (re)activation (ZpfRe_Disp).
    virtual void reDisplay() {}
    // The Enter order: the control Enter in `a` moves to ({"MenuButton", i} selects a section; {"", -1} stays).
    virtual CardAddress enterTarget(const CardAddress &a);
    // Before every command, load, save and close: what an input holds half typed is settled by the master's rule.
    virtual void settleTypedInput() {}
    // Change, focus, re-open and pick-list rules of the master; the record already holds the value.
    virtual void valueChanged(const CardAddress &a) { Q_UNUSED(a); }
    virtual void inputFocused(const CardAddress &a) { Q_UNUSED(a); }
    virtual void inputLeft(const CardAddress &a) { Q_UNUSED(a); }
    virtual void reopenRequested(const CardAddress &a) { Q_UNUSED(a); }
    virtual void listEntered(const QString &line) { Q_UNUSED(line); }
    // A chosen entry of the pick list; the default hands a picked line to listEntered and frees the list.
    virtual void pickListEntered(const QString &line);
    // Whether the card's values other than its key differ between the two.
    bool enteredBeyondKey(std::map<CardAddress, QVariant> before, std::map<CardAddress, QVariant> after) const;
    // Closing: after the save and the INI writes; the default returns to the caller (its Disp), the named
    // caller, or the main menu.
    virtual void returnAfterClose();
    // The key arguments of Disp beyond the caller (S01's Flg_S05, S05's return form).
    virtual void takeArguments(const QVariantList &args) { Q_UNUSED(args); }
    // The database of the kind created when missing.
    virtual void createDatabase(const QString &path) { Q_UNUSED(path); }
    // Disp's last step before the screen shows: the master's settings-dependent looks.
    virtual void ZpfInit() {}
    // The first activation's step before the first section is selected.
    virtual void firstActivated() {}
    // The width the list pane opens to when no width is kept.
    virtual int listPaneTwips() const;
    // 保存's last step: the focus to 管理１.
    virtual void focusKeyInput();
    // "The card is the active form": visible, not closing, and the current screen of the work area (also while
    // its own pick list or the main window has the activation for a moment); the time recomputations run only
    // then.
    bool isActiveCard() const;
    CaseCardPanes &panes() const { return *m_panes; }

    // The pick list placed beside the focused input and filled from the request.
    // `placed`: the caller has sized and placed the list already (a grid cell's), so it shows where it stands.
    void showPickList(const CardListRequest &request, QWidget *beside, bool placed = false);
    // Focus to the address ({"MenuButton", i} selects the section and focuses its button).
    void focusAddress(const CardAddress &a);
    // The 管理１ / 管理２ inputs ("ImT_<kind>_1"(0) / "ImN_<kind>_1"(0) as the kind names them).
    QString keyTextArray() const;
    QString keyNumberArray() const;

    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

    std::vector<CardAddress> m_computed; // inputs shown in red as the card computes them
    bool m_activated = false;
    bool m_closing = false;
    bool m_typed = false; // data typed on the card since it was last emptied or showed a case

    // Before the card leaves its case for another key typed into the key inputs, or closes with one there: a
    // card with changes asks whether they go into the shown case (Save), not (Drop), or the card stays on its
    // case with the shown key put back (Stay). Without changes or another key: Save, without a question.
    enum class TypedKeyStep { Save, Drop, Stay };
    TypedKeyStep leaveTypedKey(bool closing);
    bool m_dropShown = false; // the next load shows another case without saving the shown one (Drop)
    // A card that stores a new key kept by はい on every load, not only on 保存 and before a screen on its case.
    virtual bool storesNewKeyAtOnce() const { return false; }
    // loadTypedKey, with a new key kept by はい stored at once; false also when that store failed.
    bool loadTypedKeyStoringNewKey();

private:
    bool m_storeNewKey = false;       // the running load stores a new key kept by はい
    bool m_newKeyStoreFailed = false; // the last load's store of a new key failed (the card keeps its data)
    void buildFrame();
    void buildToolbar();
    void buildListPane();
    void buildSections();
    void buildPicturePane();
    void firstActivation();
    void onEntered(const CardAddress &a);
    void onChanged(const CardAddress &a);
    // Every load, clear and hand-over ends here: the key line, the master's labels, the drawings, the widgets.
    void shown();
    void drawPictures();
    CaseCardPanes *m_panes = nullptr;
    int m_loadDepth = 0;

    const CaseMasterLayout &m_master;
    CaseCardSession &m_session;
    std::unique_ptr<CardFormBinder> m_binder;
    std::vector<QWidget *> m_sections;
    std::vector<QGridLayout *> m_sectionLayouts;
    int m_section = 0;
    std::unique_ptr<CaseToolSet> m_tools;
    QToolBar *m_toolBar = nullptr;
    std::unique_ptr<GridModel> m_listGrid;
    std::unique_ptr<GridModel> m_conditionGrid;
    std::unique_ptr<ClaSpread> m_listWrapper;
    QString m_searchKey;
    QString m_searchOrder; // imTxtSearch
    frmListBox *m_pickList = nullptr;
    CardListOwner m_listOwner;
    ToldOnce m_listRead;
    QPointer<QWidget> m_caller;
    QString m_callerName;
    bool m_built = false;
};

} // namespace doza
