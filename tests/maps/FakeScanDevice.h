#pragma once
// A scanner for tests: it records what it was asked and delivers the pages it was given.
#include <QImage>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/scan/ScanDevice.h"

namespace doza::test {

struct FakeScanner {
    bool opens = true;
    QString sourcesText;
    QStringList reachable;     // sources that can be selected
    std::vector<QImage> pages; // delivered in turn
    bool fails = false;        // the acquisition reports failure after the pages
    int error = 0;
    // What happened.
    int made = 0, opened = 0, closed = 0;
    QString selected;
    std::vector<ScanParams> acquired;
    int delivered = 0;
};

class FakeScanDevice : public ScanDevice {
public:
    explicit FakeScanDevice(FakeScanner &s) : m_s(s) { ++m_s.made; }
    bool open() override {
        ++m_s.opened;
        return m_s.opens;
    }
    QString sourcesText() override { return m_s.sourcesText; }
    bool selectSource(const QString &name) override {
        m_s.selected = name;
        return m_s.reachable.contains(name);
    }
    bool acquire(const ScanParams &params, const std::function<bool(const QImage &)> &deliver) override {
        m_s.acquired.push_back(params);
        for (const QImage &page : m_s.pages) {
            ++m_s.delivered;
            if (!deliver(page))
                break;
        }
        return !m_s.fails;
    }
    int lastError() const override { return m_s.error; }
    void close() override { ++m_s.closed; }

private:
    FakeScanner &m_s;
};

// Puts the fake behind NewScanDevice for its lifetime.
class FakeScannerInstalled {
public:
    explicit FakeScannerInstalled(FakeScanner &s) {
        m_old = SetScanDeviceFactory([&s] { return std::make_unique<FakeScanDevice>(s); });
    }
    ~FakeScannerInstalled() { SetScanDeviceFactory(std::move(m_old)); }

private:
    ScanDeviceFactory m_old;
};

} // namespace doza::test
