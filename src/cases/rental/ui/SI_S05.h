#pragma once
// "収益事例マスタ（賃貸事例カード）": the rental case master. The card's three pages in the case master frame, the
// rental commands of the toolbar and the return to the direct-method master after マスタ編集.
#include <QVariant>

#include "cases/rental/RentalEntryRules.h"
#include "cases/ui/CaseMasterKindHooks.h"

class QPushButton;

namespace doza {

class SI_S05 : public CaseMasterFrame {
    Q_OBJECT
public:
    explicit SI_S05(QWidget *parent = nullptr);
    ~SI_S05() override;

    // The batch commands of the case data list put a candidate rent in without asking.
    Q_INVOKABLE void SetChinKoho(const QString &szKubun);
    // The land-type check of the frame: the rental card checks nothing.
    Q_INVOKABLE void CheckTotiShubetu() {}
    Q_INVOKABLE void pr_fmListBox_ListEnter(const QString &strList) { listEntered(strList); }

    // A button of the pages ("CSCmdBtn_S05_1"(i), "CSCmdBtn_S05_2"(i), "CSCmd_S05_3"(0)).
    QPushButton *pageButton(const QString &array, int index) const;
    // The button's command, as a click runs it.
    void pageCommand(const CardAddress &button);

protected:
    DOZA_CASE_MASTER_KIND_HOOKS
    void takeArguments(const QVariantList &args) override;

private:
    S05EntryHooks hooks();
    bool isActiveCard() const;
    void recalc();
    void openPickList(const CardAddress &a);
    void openDialog(const QString &screen, const QVariantList &args, bool caseFormat = false);
    void openCalculator();
    void openYieldTable();
    void openRateTable();
    void openSentences();

    QVariant m_returnForm;
    QString m_callerForm;
};

// Makes SI_S05 known to the screen registry.
void RegisterSI_S05();

} // namespace doza
