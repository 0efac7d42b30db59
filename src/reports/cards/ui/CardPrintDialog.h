#pragma once
// The window shared by the four case-card print dialogs: title, case caption, the buttons 印刷開始, キャンセル,
// プレビュー, PDF出力 and 閉じる, the menu, the status line and meter, copies and PDF level, over the run of the
// dialog's kind. What a print does depends on the form that was active when the dialog loaded: the case its case screen
// shows, or the ticked rows of that form's list grid. A dialog puts its own option controls into optionsLayout()
// and says how they map to its options record.
#include <QPointer>
#include <QScrollArea>
#include <QString>
#include <initializer_list>
#include <map>
#include <vector>

#include "reports/cards/ui/CardDialogBase.h"

class QAction;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QBoxLayout;
class QVBoxLayout;
class QWidget;

namespace doza {

class CardBuffer;
class CardPrintRun;

struct CardDialogSpec {
    QString title;                              // Label2: "取引事例カード（宅地・見込地）  印刷"
    QString caseScreen;                         // "SI_T01": a caller of that name prints its shown case
    QString casePanel;                          // the case screen's first panel, focused again on unload
    int duplexCheck = 4;                        // SSCheck4 or SSCheck2
    bool hasClose = true;                       // 閉じる (Disp(nWizMode, nModal))
    bool hasCopies = true;                      // 印刷部数 and the PDF level
    bool printerMenu = true;                    // the menu's プリンターの設定 (else 終了 is entry 3)
    QString captionJoin = QStringLiteral("－"); // Label1: between the second key's text and number
};

class CardPrintDialog : public CardDialogBase {
    Q_OBJECT
public:
    // The caller is the active form unless given. The dialog's constructor builds its options, then calls
    // initialize().
    CardPrintDialog(CardPrintRun &run, const CardDialogSpec &setup, QWidget *caller, QWidget *parent);
    ~CardPrintDialog() override;

    // Wizard mode 1 offers only 閉じる, any other mode the four print buttons; close mode 1 makes 閉じる unload
    // the dialog, any other value makes it save the options and hide. Then shown modally.
    void Disp(int nWizMode, int nModal);
    // Shown modally with the buttons as they stand.
    void Disp();
    void ShowCommandButtons(int nWizMode);

    // CSCmdBtn1: 0 印刷開始, 1 キャンセル, 2 プレビュー, 3 PDF出力, 4 閉じる.
    void command(int index);
    // menu01_01: 1 印刷設定, 3 プリンターの設定 (or 終了), 5 終了.
    void menuCommand(int index);

    QWidget *caller() const { return m_caller; }
    bool callerIsCaseScreen() const;
    CardPrintRun &run() { return m_run; }

    // Controls by the form's names.
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Text1 = nullptr;
    QProgressBar *CSMeter1 = nullptr;
    std::vector<QPushButton *> CSCmdBtn1;
    std::map<int, QAction *> menu01_01;
    std::map<int, QCheckBox *> SSCheck;
    QSpinBox *imNumber1 = nullptr;
    QSpinBox *imNumber2 = nullptr;

    // Where a dialog places its option controls.
    QVBoxLayout *optionsLayout() const { return m_options; }
    // A check box "SSCheck<n>" painted by its state.
    QCheckBox *addCheck(QWidget *parent, int index, const QString &caption);
    // An option group "<name>_<i>" painted by its choice, added to `into`.
    std::vector<QRadioButton *> addOptions(QWidget *parent, const QString &name,
                                           std::initializer_list<const char *> captions, QBoxLayout *into);
    // Chooses the index of a group (none outside it) and repaints the group.
    static void choose(const std::vector<QRadioButton *> &group, int index);
    static int chosen(const std::vector<QRadioButton *> &group, int none = 0);

protected:
    // Sets the card state, the case caption, the options and the buttons; last step of a dialog's constructor.
    void initialize();
    // Options record → controls, controls → record, record → INI.
    virtual void showOptions() = 0;
    virtual void readOptions() = 0;
    virtual void saveOptions() = 0;
    // The dialog's own check before a print (true: go on).
    virtual bool checkBeforePrint() { return true; }
    // The dialog's duplex guard for the mode; returns the run's duplex flag.
    virtual int runDuplex(int mode);
    // Label1 when opened from the case screen.
    virtual QString caseCaption() const;

    void showEvent(QShowEvent *event) override;
    // The option area as tall as its options, but no taller than the screen leaves room for.
    void fitOptionsToScreen();
    SitePrintProgress &progress() override;
    void unload() override;
    void keepOptions() override;

private:
    void build();
    void paintAll();
    void print(int mode);

    CardPrintRun &m_run;
    CardDialogSpec m_spec;
    QPointer<QWidget> m_caller;
    QVBoxLayout *m_options = nullptr;
    QWidget *m_optionsArea = nullptr;
    QScrollArea *m_optionsScroll = nullptr;
    std::vector<std::vector<QRadioButton *>> m_groups;
};

} // namespace doza
