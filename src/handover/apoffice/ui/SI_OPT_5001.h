#pragma once
// The APOffice import screen: the set is copied from its discs (each disc a folder the user names) into the
// staging folder of the work folder, listed, and the ticked lots are imported; the whole-set steps follow the
// lots. The staging folder lives only as long as the screen.
#include <array>
#include <vector>

#include "handover/apoffice/ApoListFiles.h"
#include "handover/othersystems/ui/ImportFrame.h"

class QLabel;
class QLineEdit;

namespace doza {

class SpreadWidget;

class SI_OPT_5001 : public ImportFrame {
    Q_OBJECT
public:
    static const QString kFormName;
    explicit SI_OPT_5001(QWidget *parent = nullptr);

    // Forms the staging folder and takes the disc folder from "Vovov.ini", then shows the screen.
    void Disp() override;

    // The disc copy; the listing (DISP_DATA) follows it on 表示.
    void DATA_COPY();
    // The listing of what the staging folder holds.
    void LIST_DATA();

    QString stagingFolder() const { return m_staging; }
    ApoCaseGrids &caseGrids() { return m_cases; }

    QLabel *Label1 = nullptr;
    QLineEdit *FD_Path = nullptr;
    QWidget *SSPanel3 = nullptr;
    std::array<SpreadWidget *, kApoCaseGridCount> vaSpread2{};

protected:
    // 表示: the copy, then the listing.
    void DISP_DATA() override;
    // 参照: the folder chooser.
    void ChooseSource() override;
    bool CheckBeforeRun() override;
    void ImportLot(int row, const LotKey &key) override;
    void AfterRun(int done) override;
    void Unloading() override;

private:
    void status(const QString &text);
    // "3.5インチＦＤを指定してください。" and the chooser when no disc folder is given; false then.
    bool discFolderGiven();

    ApoCaseGrids m_cases;
    QString m_staging;
    double m_lastShikuNo = 0;
};

void RegisterSI_OPT_5001();

} // namespace doza
