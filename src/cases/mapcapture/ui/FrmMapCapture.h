#pragma once
// The map capture windows: the capture page with one point on it, the scale and pan buttons, and the
// captures of the visible map as the case's location or topographic map. FrmMapCaptureL is the taller
// window of rental cases. Both run modally; the opener reads the pu_ members (or LastMapCapture()) after.
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QVariantList>
#include <memory>

#include "cases/mapcapture/MapCaptureSession.h"

class QAction;
class QLabel;
class QPushButton;
class QTimer;
class QToolBar;

namespace doza {

class MapPageHost;
class SpreadWidget;

class FrmMapCapture : public QDialog {
    Q_OBJECT
    Q_PROPERTY(double pu_lat READ pu_lat)
    Q_PROPERTY(double pu_lon READ pu_lon)
    Q_PROPERTY(int pu_zu1 READ pu_zu1)
    Q_PROPERTY(int pu_zu2 READ pu_zu2)
    Q_PROPERTY(int pu_zoom1 READ pu_zoom1)
    Q_PROPERTY(int pu_zoom2 READ pu_zoom2)
public:
    explicit FrmMapCapture(QWidget *parent = nullptr) : FrmMapCapture(false, parent) {}
    ~FrmMapCapture() override;

    // fm (the calling form, or its name), kanri1, kanri2, fid, fnm1, fnm2 and optionally lnJireiFlg.
    Q_INVOKABLE void Disp(const QVariantList &args);

    double pu_lat() const { return m_c.result.pu_lat; }
    double pu_lon() const { return m_c.result.pu_lon; }
    int pu_zu1() const { return m_c.result.pu_zu1; }
    int pu_zu2() const { return m_c.result.pu_zu2; }
    int pu_zoom1() const { return m_c.result.pu_zoom1; }
    int pu_zoom2() const { return m_c.result.pu_zoom2; }

    MapCaptureSession &session() { return m_c; }
    MapPageHost *pageHost() const { return m_page.get(); }
    QAction *tool(const QString &id) const { return m_tools.value(id); }
    // A tool's click (its pressed state already flipped for a toggle).
    void runTool(const QString &id);
    // Command1(index) as its click: the question, then the capture.
    void captureButton(int index);
    // The capture of the page for a capture ID; true when the file was saved.
    bool capturePage(const QString &kindId);

protected:
    FrmMapCapture(bool large, QWidget *parent);
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildWidgets();
    void buildTools();
    void syncFromSession();
    void pageCompleted(const QString &url, bool ok);
    void pageEvent(bool mouseUp);
    void sizeMapArea();
    void layoutMap();
    void panPressed(const QString &direction);
    void handBack();

    MapCaptureSession m_c;
    std::unique_ptr<MapPageHost> m_page;
    QPointer<QObject> m_caller;

    QWidget *SSPanelTop = nullptr;
    QWidget *SSPanelScale = nullptr;
    QWidget *SSPanel_Map = nullptr;
    QWidget *SSPanelProp = nullptr;
    QLabel *LabelCuority = nullptr;
    QLabel *lblZuMessage[2] = {};
    QLabel *lblMessage = nullptr;
    QLabel *Picture1 = nullptr;
    QPushButton *Command1[2] = {};
    QPushButton *Command2[7] = {};
    SpreadWidget *SpdProp = nullptr;
    QToolBar *ssToolBars = nullptr;
    QHash<QString, QAction *> m_tools;
    QTimer *Timer2 = nullptr;
    bool m_syncing = false;
};

class FrmMapCaptureL : public FrmMapCapture {
    Q_OBJECT
public:
    explicit FrmMapCaptureL(QWidget *parent = nullptr) : FrmMapCapture(true, parent) {}
};

// Registers both windows under their form names.
void RegisterFrmMapCapture();

} // namespace doza
