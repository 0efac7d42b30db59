#pragma once
// What the map window reads from and hands back to the screen that opened it. Each calling screen offers
// an adapter over its own record; the map never touches a caller's controls. An adapter is found by the
// caller's form name while that screen is open.
#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace doza {

// A standard lot: municipality number and name (empty when the work file's apply) and the lot number parts.
struct MapLotKey {
    double cityNo = 0;
    QString cityName;
    QString number;
    double sub1 = 0;
    double sub2 = 0;
};

// A transaction or rental case.
struct MapCaseKey {
    QString kanri1;
    double kanri2 = 0;
    bool empty() const { return kanri1.isEmpty() && kanri2 == 0; }
};

// An official or benchmark point (番号№, 番号, 番号１, 番号２).
struct MapPointKey {
    double no = 0;
    QString number;
    double sub1 = 0;
    double sub2 = 0;
    bool empty() const { return no == 0 && number.isEmpty() && sub1 == 0 && sub2 == 0; }
};

// One case slot as the case selection dialog holds it.
struct MapSlotCase {
    QString kanri1;
    double kanri2 = 0;
    QString caseNumber;    // 事例番号
    double caseNumberPart = 0;
    QString location;
};

// One candidate row of the case selection dialog's list (column 1 mark, columns 3 and 4 the key).
struct MapCandidate {
    QString mark;
    QString kanri1;
    QString kanri2;
};

// Kinds of published point: 1 official, 2 benchmark.
class MapCaller {
public:
    virtual ~MapCaller() = default;

    // --- read ---
    // The shown or target lot (SI_02, SI_05, SI_08, SI_S01).
    virtual MapLotKey LotKey() const { return {}; }
    // The shown case (SI_T01, SI_S05) or the direct-method card's own case key (SI_S01).
    virtual MapCaseKey CaseKey() const { return {}; }
    // The shown point (SI_KJN) or the point block of SI_08 of that kind.
    virtual MapPointKey PointKey(int /*kind*/) const { return {}; }
    // SI_08: whether the block of that kind is linked (Option1(0) / Option1(2)).
    virtual bool PointLinked(int /*kind*/) const { return false; }
    // The case slots in the order ａ, ｂ, ｃ, ｄ or 予1, 予2 (SI_05; KAN_JireiSelect slot indexes 0, 1, 2, 5, 6).
    virtual QList<MapCaseKey> SlotKeys() const { return {}; }
    // KAN_JireiSelect: "選択事例のみ地図表示する" ticked.
    virtual bool SelectedOnly() const { return false; }
    // KAN_JireiSelect: the candidate list, row 1 first.
    virtual QList<MapCandidate> Candidates() const { return {}; }
    // SI_02_0: the ticked lots; KAN_JireiIchiran: the ticked cases or points.
    virtual QList<MapLotKey> TickedLots() const { return {}; }
    virtual QList<MapCaseKey> TickedCases() const { return {}; }
    virtual QList<MapPointKey> TickedPoints() const { return {}; }

    // --- hand back (unsaved input of the caller; it stores it with its own save) ---
    // The coordinates of list row 1; the adapter writes its latitude and longitude inputs and, where the
    // screen has one, ticks "確定フラグ".
    virtual void TakeCoordinates(double /*latitude*/, double /*longitude*/) {}
    // KAN_JireiSelect: fill or empty the slot at its index (0, 1, 2, 5, 6).
    virtual void SetSlot(int /*index*/, const MapSlotCase & /*c*/) {}
    virtual void ClearSlot(int /*index*/) {}
    // KAN_JireiSelect's candidate list: remove the mark from the row holding it (painted black); put it on the
    // first row with the key (painted red). An empty key only removes.
    virtual void MarkCandidate(const QString & /*mark*/, const QString & /*kanri1*/, double /*kanri2*/) {}
    // SI_08: adopt the point into the block of its kind (key written, point loaded, factors loaded,
    // recalculated, linked), or empty the block and recalculate.
    virtual void AdoptPoint(int /*kind*/, const MapPointKey & /*key*/) {}
    virtual void ClearPoint(int /*kind*/) {}
};

// The adapter of an open screen, or nothing when no screen of that name is open or none was registered.
using MapCallerFactory = std::function<std::unique_ptr<MapCaller>()>;
void RegisterMapCaller(const QString &formName, MapCallerFactory factory);
std::unique_ptr<MapCaller> FindMapCaller(const QString &formName);
// Tests: forget every registration.
void ResetMapCallers();

} // namespace doza
