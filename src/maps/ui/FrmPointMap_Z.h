#pragma once
// "地図表示" of the point search: the user places one station, bus stop or facility on the map server's
// point page and enters its names, codes and location; the caller reads the values back after Disp.
#include <QDialog>
#include <QMap>
#include <functional>
#include <memory>

#include "common/ReportingErrors.h"
#include "controls/FocusOrder.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace doza {

class MapPageLink;
class PickListTarget;

// What the window needs of the masters, installed by the program: filling its list from a case master by list
// mode and width, filling it with the lot master's choices, adding a typed text to a free-text master, and the
// work file's prefecture code.
struct PointMapWindowHooks {
    std::function<void(PickListTarget &list, const QString &masterPath, int listMode, int width)> fillFromMaster;
    std::function<void(PickListTarget &list, const QString &masterPath)> fillLotChoices;
    std::function<void(const QString &masterPath, int width, const QString &text)> addText;
    std::function<double()> settingPrefCode;
};
void SetPointMapWindowHooks(PointMapWindowHooks hooks);

// The browser as the window uses it; the real one is a WebMapPage, tests give their own.
struct PointMapBrowser {
    virtual ~PointMapBrowser() = default;
    virtual QWidget *widget() = 0;
    virtual MapPageLink *link() = 0;
    virtual void navigate(const QString &address) = 0;
    virtual QString bodyText() = 0;
};
using PointMapBrowserFactory = std::function<std::unique_ptr<PointMapBrowser>()>;
// Returns the previous factory; an empty one restores the WebMapPage.
PointMapBrowserFactory SetPointMapBrowserFactory(PointMapBrowserFactory factory);

class FrmPointMap_Z : public QDialog {
    Q_OBJECT
public:
    static constexpr double kDefaultLat = 35.681382;
    static constexpr double kDefaultLon = 139.766084;

    explicit FrmPointMap_Z(QWidget *parent = nullptr);
    ~FrmPointMap_Z() override;

    // Shows the window modally for the kind; true when the user confirmed with "確定". With keepPage the
    // point page stays as the user left it.
    bool Disp(const QString &kind, bool keepPage);
    // The steps of Disp before the window shows; false when there is no map server to show the page.
    bool Prepare(const QString &kind, bool keepPage);

    QString Bunrui2() const;
    void SetBunrui2(const QString &v);
    QString ShisetuName() const;
    void SetShisetuName(const QString &v);
    QString ShisetuName2() const;
    void SetShisetuName2(const QString &v);
    QString Shozai() const;
    void SetShozai(const QString &v);
    double KenCode() const;
    void SetKenCode(double v);
    double SikuCode() const;
    void SetSikuCode(double v);
    double ido() const { return m_lat; }
    void Setido(double v) { m_lat = v == 0 ? kDefaultLat : v; }
    double keido() const { return m_lon; }
    void Setkeido(double v) { m_lon = v == 0 ? kDefaultLon : v; }

    bool fssToolBarsToolClick(const QString &id);
    void Confirm(); // "確定"
    void CancelClick();
    // Entering a field: 0 to 3 the text fields, 102 and 103 the code fields.
    void EnterField(int field);
    // The field's list command (F4 in the field).
    void ListCommand(int field);
    void ListDoubleClick(int row);
    int ListOwner() const { return m_listOwner; }

    QLineEdit *ImText1[4] = {};
    QLineEdit *ImNumber1[4] = {}; // 2 and 3
    QMap<int, QLabel *> Label1;
    QLabel *SikuName = nullptr;
    QPushButton *CsCmd[2] = {};
    QListWidget *List1 = nullptr;
    QWidget *SSPanelTop = nullptr;
    QWidget *SSPanel_Map = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *fieldWidget(int field) const;
    void setUpKind();
    void fillList(int field);
    void hideList();
    void codeChanged();
    bool loadPage(const QString &address);
    QString serverPage(const QString &path) const;
    double readPlaced(const QString &input, double fallback);

    std::unique_ptr<PointMapBrowser> m_browser;
    std::unique_ptr<PickListTarget> m_listTarget;
    clsFocus m_focus;
    ToldOnce m_nameTold; // the municipality name beside the codes
    QString m_kind;
    bool m_result = false;
    bool m_firstActivation = false;
    bool m_busy = false;
    int m_listOwner = -1;
    double m_lat = kDefaultLat;
    double m_lon = kDefaultLon;
};

void RegisterFrmPointMap_Z();

} // namespace doza
