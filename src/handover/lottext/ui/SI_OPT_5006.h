#pragma once
// The topology output screen: lists the standard lots of one municipality of the open work file, lets the
// user tick them and writes the ticked lots to 標準宅地.txt in the topology layout. Modeless and maximised in
// the main window; closing it shows the main menu again. The output folder is kept per work file in its
// QvSystem.ini.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <map>

#include "grid/GridModel.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;

namespace doza {

class SpreadWidget;
class frmListBox;

// The work folder's QvSystem.ini and the section and key of the remembered output folder.
QString TopologyOutputIni();
inline constexpr const char16_t *kTopologyOutputSection = u"ﾄﾎﾟﾛｼﾞｰ出力";
inline constexpr const char16_t *kTopologyOutputKey = u"出力先";

class SI_OPT_5006 : public QWidget {
    Q_OBJECT
public:
    static const QString kFormName;

    explicit SI_OPT_5006(QWidget *parent = nullptr);
    ~SI_OPT_5006() override;

    // Prepares the screen (municipality of the title page, remembered folder) and shows it.
    Q_INVOKABLE void Disp();

    GridModel &lots() { return m_lots; }
    // The municipality number the list was last shown for.
    long listedMunicipality() const { return m_listed; }
    frmListBox *pickList() const { return m_list; }

    // 0 表示, 1 全ON, 2 全OFF, 3 出力開始, 4 参照.
    void Cmd_Click(int index);
    void ToolbarCommand(const QString &id);
    void ShowTopologyLots();
    void SetAllTicks(bool on);
    void ChooseOutputFolder();
    void ExportTopologyText();
    // The pick list handed over an entry.
    void pr_obFrmList_ListEnter(const QString &text);

    QToolBar *TBar = nullptr;
    QWidget *SSTitlePanel = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *ImNum0 = nullptr;
    QLineEdit *ImTxt0 = nullptr;
    QLineEdit *ImTxtPath = nullptr;
    std::map<int, QPushButton *> Cmd;
    SpreadWidget *Spd = nullptr;
    QWidget *Panel = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void InitTopologyScreen();
    void openPickList(QLineEdit *beside);
    bool writeLots(const QString &folder);

    GridModel m_lots;
    QPointer<frmListBox> m_list;
    QString m_master; // the municipality master the pick list was filled from
    long m_listed = 0;
    bool m_justPicked = false;
    bool m_opening = false;
    bool m_closing = false;
};

void RegisterSI_OPT_5006();

} // namespace doza
