#pragma once
// The published-point screen "規（比）準とした価格": the lot list beside the official point (section 1) and the
// benchmark point (section 2) of the lot shown. Every input is bound to the screen's ApproachScreen record,
// which Load_SI_08, Save_SI_08, Keisan_SI_08 and GetPoint_SI_08 fill and read.
#include <QVariantList>
#include <map>
#include <set>
#include <vector>

#include "common/ReportingErrors.h"
#include "approach/ui/ApproachFrame.h"
#include "cases/CardBuffer.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace doza {

class SI_08 : public ApproachFrame {
    Q_OBJECT
public:
    explicit SI_08(QWidget *parent = nullptr);
    ~SI_08() override;

    // The registry's call: lot number, 標準宅地番号１, 標準宅地番号２, list row count, active row, point kind
    // ("基準地" opens on the benchmark section). Without arguments the screen's own lot key copy is opened.
    Q_INVOKABLE void Disp(const QVariantList &args);
    void Disp(const QString &lotNo, double lotNo1, double lotNo2, int rowCount, int activeRow, const QString &kind);

    void DoToolCommand(const QString &id) override;
    void SSCommand2Click(int index);
    void SSCommand3Click(int index);
    void Option1Click(int index);
    void MapButtonClick(int index);
    void cmdHyokashoClick(int index);
    void MenuTabClick(int index);

    // Input.
    void SI_SetFocus(const QString &control, int index, int keyCode) override;
    void mst_name(int index);
    int SI_ListInNo(int index) const; // the ImText1 a code input fills; -1 none
    void Set_ReadOnlyColor(const CardAddress &control, bool readOnly);
    bool isReadOnly(const CardAddress &control) const { return m_readOnly.contains(control); }
    void NumberFocused(int index) override;
    void TextFocused(int index) override;
    void NumberEnter(int index) override;
    void NumberPlusKey(int index) override;
    void NumberPageKey(int index, int keyCode);
    void TextLostFocus(int index) override;
    void TargetEnter(int index) override;
    void NumberLeftTyped(const CardAddress &input) override;
    void pr_fmListBox_ListEnter(const QString &item);
    void Check1Click(int index);
    void Check2Released() override;
    void ConditionCleared(int textIndex);
    void CheckPointDates();

    // The halves: kind 1 official, 2 benchmark.
    void ShowCardList(int kind);
    void ClearHalf(int kind);
    // Adoption from the map: the point into the half of its kind (loaded, factors loaded, recalculated,
    // linked), or the half emptied and recalculated without asking.
    void AdoptMapPoint(int kind, double no, const QString &number, double no1, double no2);
    void ClearMapPoint(int kind);
    void OpenPointMaster(int kind);
    void AreaDifferenceCorrection();
    void ClearStandardizationRow(int k);
    void ClearMarkedLots();
    bool linked(int kind) const;

    int listOwner() const { return m_listOwner; }
    int registrationBox() const { return m_registration; }
    QString masterFile() const { return m_masterFile; }

    // Controls by the screen's names (gaps null).
    std::vector<QLineEdit *> ImText1;    // 0..48; ImText1(100) is a caption
    std::vector<QLineEdit *> ImNumber1;  // 0..105
    std::vector<QLineEdit *> ImNumber2;  // 0..3
    std::vector<QCheckBox *> Check1;     // 0..1
    std::vector<QRadioButton *> Option1; // 0..3
    std::map<int, QPushButton *> SSCommand2, SSCommand3, MapButton;
    QPushButton *cmdHyokasho = nullptr;
    std::map<int, QPushButton *> SSPanelTabTitle;
    std::map<int, QLabel *> Label2, Label_KAKAKU;

protected:
    bool numberPageKey(int index, int key) override;
    bool loadRecord() override;
    bool saveRecord() override;
    void clearRecord(int keepKey) override;
    void SetCaseEntryEnabled(bool enabled) override;
    void ApplySettingsToScreen() override;
    void initDisplay() override;
    void afterOpen() override;
    void hidePickList() override;
    void syncFromRecord() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void lineEditWritten(QLineEdit *e, const CardAddress &a) override;

private:
    void buildInputs();
    void buildHalf(int kind, QWidget *panel);
    QLineEdit *lineEdit(QWidget *parent, const QString &array, int index);
    void focusBox(bool number, int index);
    void recompute();
    void applyLink(int kind);
    void takeCardLine(int kind, const QString &line);

    std::set<CardAddress> m_readOnly;
    int m_listOwner = -1; // -1 none; a code input; 201 / 202 card lists; 200 + a condition-word input
    ToldOnce m_listRead; // the box of a master that cannot be read, once per failing master
    int m_registration = -1;
    QString m_masterFile;
    double m_valueOnEntry = 0;
    QString m_kind;
    bool m_entryEnabled = true;
};

void RegisterSI_08();

} // namespace doza
