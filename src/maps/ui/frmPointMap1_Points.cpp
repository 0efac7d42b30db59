// The upkeep of the user's own points from the search window: its grid, target and route steps, and the
// point-map window in which one point is entered.
#include <QLineEdit>
#include <memory>

#include "maps/PointMapDb.h"
#include "maps/RouteDistance.h"
#include "maps/ui/FrmPointMap_Z.h"
#include "maps/ui/frmPointMap1.h"

namespace doza {

class frmPointMap1::PointHost : public PointUpkeepHost {
public:
    explicit PointHost(frmPointMap1 &w) : m_w(w) { m_w.m_pointUpkeep = true; }
    ~PointHost() override { m_w.m_pointUpkeep = false; }

    GridModel &grid() override { return m_w.m_grid; }
    int activeRow() const override {
        const int r = m_w.m_grid.ActiveRow();
        return r >= 1 && r <= m_w.m_grid.MaxRows() ? r : 0;
    }
    void setActiveCell(int col, int row) override { m_w.m_grid.SetActiveCell(col, row); }
    QString kind() const override { return m_w.m_run->kind; }
    QString folder() const override { return m_w.ImText1_1->text(); }
    PointMapRecord target() const override {
        m_w.readControls();
        const PointSearchTarget &t = m_w.m_run->target;
        PointMapRecord p;
        p.prefCode = t.prefecture;
        p.cityCode = t.city;
        p.lat = t.latitude;
        p.lon = t.longitude;
        return p;
    }
    void loadPointWindow() override { m_window = std::make_unique<FrmPointMap_Z>(&m_w); }
    void unloadPointWindow() override { m_window.reset(); }
    PointMapRecord pointWindowValues() const override {
        PointMapRecord p;
        if (!m_window)
            return p;
        p.prefCode = m_window->KenCode();
        p.cityCode = m_window->SikuCode();
        p.line = m_window->Bunrui2();
        p.name = m_window->ShisetuName();
        p.name2 = m_window->ShisetuName2();
        p.location = m_window->Shozai();
        p.lat = m_window->ido();
        p.lon = m_window->keido();
        return p;
    }
    void setPointWindowValues(const PointMapRecord &p) override {
        if (!m_window)
            return;
        m_window->SetKenCode(p.prefCode);
        m_window->SetSikuCode(p.cityCode);
        m_window->SetBunrui2(p.line);
        m_window->SetShisetuName(p.name);
        m_window->SetShisetuName2(p.name2);
        m_window->SetShozai(p.location);
        m_window->Setido(p.lat);
        m_window->Setkeido(p.lon);
    }
    bool dispPointWindow(const QString &kind, bool keepPage) override {
        return m_window && m_window->Disp(kind, keepPage);
    }
    void addRouteDistances(int row) override {
        m_w.readControls();
        AddRouteDistances(*m_w.m_run, row);
    }
    void showRoute(int row) override { ShowRoute(*m_w.m_run, row); }
    void markRow(int fromRow, int toRow) override { MarkRow(*m_w.m_run, fromRow, toRow); }
    void showStatusPage() override { m_w.m_run->ShowStatus(QString()); }

private:
    frmPointMap1 &m_w;
    std::unique_ptr<FrmPointMap_Z> m_window;
};

void frmPointMap1::AddNewPoint() {
    PointHost host(*this);
    AddPoint(host);
}

void frmPointMap1::ChangePointOfRow(int row) {
    PointHost host(*this);
    ChangePoint(host, row);
}

bool frmPointMap1::DeleteActivePoint() {
    PointHost host(*this);
    return DeletePoint(host);
}

} // namespace doza
