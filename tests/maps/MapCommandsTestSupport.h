#pragma once
// A map session on a recording page, rows of the layer list and a calling screen that records what the map
// hands back, for the tests of the toolbar commands, the marker events and the adoption.
#include <QStringList>
#include <memory>

#include "FakeMapPage.h"
#include "maps/MapCaller.h"
#include "maps/MapSession.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"

namespace doza::test {

// What the calling screen was given, one line per call.
struct CallerLog {
    QStringList calls;
    QList<MapCaseKey> slotKeys;
};

class RecordingCaller : public MapCaller {
public:
    explicit RecordingCaller(std::shared_ptr<CallerLog> log) : m_log(std::move(log)) {}
    QList<MapCaseKey> SlotKeys() const override { return m_log->slotKeys; }
    void TakeCoordinates(double lat, double lon) override {
        m_log->calls << QStringLiteral("coords %1 %2").arg(lat, 0, 'g', 15).arg(lon, 0, 'g', 15);
    }
    void SetSlot(int index, const MapSlotCase &c) override {
        m_log->calls << QStringLiteral("slot %1 %2 %3 %4 %5 %6")
                            .arg(index)
                            .arg(c.kanri1)
                            .arg(c.kanri2)
                            .arg(c.caseNumber)
                            .arg(c.caseNumberPart)
                            .arg(c.location);
    }
    void ClearSlot(int index) override { m_log->calls << QStringLiteral("clear %1").arg(index); }
    void MarkCandidate(const QString &mark, const QString &kanri1, double kanri2) override {
        m_log->calls << QStringLiteral("candidate %1 %2 %3").arg(mark, kanri1).arg(kanri2);
    }
    void AdoptPoint(int kind, const MapPointKey &k) override {
        m_log->calls << QStringLiteral("adopt %1 %2 %3 %4 %5").arg(kind).arg(k.no).arg(k.number).arg(k.sub1).arg(k.sub2);
    }
    void ClearPoint(int kind) override { m_log->calls << QStringLiteral("clearpoint %1").arg(kind); }

private:
    std::shared_ptr<CallerLog> m_log;
};

class MapSessionTest : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        m_previousBox = SetMsgBoxHandler([this](const MsgBoxCall &c) {
            prompts << c.prompt;
            return boxAnswer;
        });
        s.page = &page;
    }
    void TearDown() override {
        ResetMapCallers();
        SetMsgBoxHandler(m_previousBox);
        TestEnv::TearDown();
    }

    // Opens the map for a calling screen whose adapter records into `log`.
    void openFrom(const QString &caller, int flag = 0) {
        s.caller = caller;
        s.flag = flag;
        auto shared = log;
        RegisterMapCaller(caller, [shared] { return std::make_unique<RecordingCaller>(shared); });
    }

    // Appends a list row; gives its number.
    int addRow(const QString &layer, const QString &key1, const QString &lat = QString(),
               const QString &lon = QString(), bool ticked = true, const QString &mark = QString()) {
        const int r = AppendListRow(s.list);
        SetGridText(s.list, r, MapCol::kShown, ticked ? QStringLiteral("1") : QStringLiteral("0"));
        SetGridText(s.list, r, MapCol::kLayer, layer);
        SetGridText(s.list, r, MapCol::kMark, mark);
        SetGridText(s.list, r, MapCol::kKey1, key1);
        SetGridText(s.list, r, MapCol::kLat, lat);
        SetGridText(s.list, r, MapCol::kLon, lon);
        return r;
    }
    QString text(int row, int col) const { return GetGridText(s.list, row, col); }

    MapSession s;
    FakeMapPage page;
    std::shared_ptr<CallerLog> log = std::make_shared<CallerLog>();
    QStringList prompts;
    int boxAnswer = vbOK;

private:
    MsgBoxHandler m_previousBox;
};

} // namespace doza::test
