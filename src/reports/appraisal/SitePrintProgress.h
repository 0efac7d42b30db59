#pragma once
// What the site print runs share: the status line and meter they show while they go, the flag that keeps a
// second run out, and the key of a row of the site list they walk.
#include <QString>
#include <functional>

#include "lots/LotKey.h"

namespace doza {

class GridModel;

struct SitePrintProgress {
    QString status; // the status line
    int meterMax = 0;
    int meterValue = 0;
    std::function<void()> repaint; // shows status and meter again
    bool running = false;
};

// Sets the status line and shows it at once.
void SetSitePrintStatus(SitePrintProgress &progress, const QString &text);

// Marks a run as going for its lifetime.
class SitePrintRunning {
public:
    explicit SitePrintRunning(SitePrintProgress &progress) : m_progress(progress) { m_progress.running = true; }
    ~SitePrintRunning() { m_progress.running = false; }
    SitePrintRunning(const SitePrintRunning &) = delete;
    SitePrintRunning &operator=(const SitePrintRunning &) = delete;

private:
    SitePrintProgress &m_progress;
};

// Where a site list keeps the key of its sites.
struct SiteListColumns {
    int cityNo, city, lotNo, no1, no2;
};

// The site of a list row, read as the list shows it.
LotKey SiteListRowKey(const GridModel &list, const SiteListColumns &columns, int row);

} // namespace doza
