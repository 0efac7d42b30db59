#pragma once
// "青森市仕様ファイルの作成": builds the city's own lists of a work file into one grid, one list at a
// time, and writes the list shown to a CSV file. Keeps its options and the last output folder in the work
// folder's "Vovov.ini" (section "CSVout") and its scratch database "TempCSV.mdb" while it is open. Modeless;
// closing it shows the calling form again.
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QWidget>
#include <array>
#include <memory>

#include "grid/ClaSpreadWithDAO.h"
#include "handover/citylists/CityListDefs.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QToolBar;

namespace doza {

class SpreadWidget;

class CSVout : public QWidget {
    Q_OBJECT
public:
    static const QString kFormName;
    explicit CSVout(QWidget *parent = nullptr);
    ~CSVout() override;

    // (frmCaller, szFolder): opens the screen for the work folder.
    Q_INVOKABLE void Disp(const QVariantList &args);
    // A list button (0 to 5, 7 to 9) or the output (6).
    void SSCommand1_Click(int index);
    void ToolbarCommand(const QString &id);

    // The use-name conversion and the fiscal-year labels the lists use.
    QString Prn_Youto_Change(const QString &value) const;
    QString SI_01_get(int nType) const;

    CityListSession &session() { return *m_session; }
    // The save dialog's file name (the file last proposed or chosen in it) and its initial folder.
    QString dialogFileName() const { return m_dialogFile; }
    QString initialFolder() const { return m_initDir; }

    QString szFolder;
    std::array<QCheckBox *, 3> Check1{};
    std::array<QPushButton *, 10> SSCommand1{};
    QLabel *Label1 = nullptr;
    SpreadWidget *vaSpread1 = nullptr;
    QToolBar *SSActiveToolBars1 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    void readOptions();
    void writeOptions();
    void highlight(int index);
    void output();
    void shutDown();
    void returnToCaller();

    std::unique_ptr<CityListSession> m_session;
    QPointer<QWidget> m_caller;
    QString m_callerName;
    QString m_initDir;
    QString m_dialogFile;
    bool m_shutDown = false;
};

// Writes the marked rows of a list (the large-factory list) to the file chosen in the dialog.
using CityMarkedRowsWriter = void (*)(CityListSession &session, const CsvSaveDialog &dialog, const QString &path);
void SetCityMarkedRowsWriter(CityMarkedRowsWriter writer);

void RegisterCSVout();

} // namespace doza
