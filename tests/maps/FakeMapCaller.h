/*
 * Answers a map loader's questions from a plain struct that the test fills in first. FakeMapCaller
 * moves the struct into itself when it is built and its getters return values, so a test has to
 * complete the data before constructing the caller.
 */
#pragma once
// A calling screen for the map's loaders: what it shows, handed over as the adapter would.
#include <map>

#include "maps/MapCaller.h"

namespace doza::test {

struct FakeCallerData {
    MapLotKey lot;
    std::map<int, MapPointKey> points;
    std::map<int, bool> linked;
    QList<MapLotKey> tickedLots;
    QList<MapPointKey> tickedPoints;
    QList<MapCaseKey> slots;
    QList<MapCandidate> candidates;
    QList<MapCaseKey> ticked; // ticked cases
    MapCaseKey caseKey;       // the card's own case
    bool selectedOnly = false;
};

class FakeMapCaller : public MapCaller {
public:
    explicit FakeMapCaller(FakeCallerData d) : m_d(std::move(d)) {}
    MapLotKey LotKey() const override { return m_d.lot; }
    // A kind without an entry gives a default-built key instead of an error. Using find also
    // leaves the map unchanged, which a const method requires.
    MapPointKey PointKey(int kind) const override {
        const auto it = m_d.points.find(kind);
        return it == m_d.points.end() ? MapPointKey{} : it->second;
    }
    // A kind that was not entered counts as not linked, the same as one entered as false.
    bool PointLinked(int kind) const override {
        const auto it = m_d.linked.find(kind);
        return it != m_d.linked.end() && it->second;
    }
    QList<MapLotKey> TickedLots() const override { return m_d.tickedLots; }
    QList<MapPointKey> TickedPoints() const override { return m_d.tickedPoints; }
    QList<MapCaseKey> SlotKeys() const override { return m_d.slots; }
    QList<MapCandidate> Candidates() const override { return m_d.candidates; }
    QList<MapCaseKey> TickedCases() const override { return m_d.ticked; }
    MapCaseKey CaseKey() const override { return m_d.caseKey; }
    bool SelectedOnly() const override { return m_d.selectedOnly; }

private:
    FakeCallerData m_d;
};

} // namespace doza::test
