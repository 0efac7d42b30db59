/*
 * Polls the page's form for a coordinate answer while window events keep running, then empties the
 * fields so that the next wait cannot mistake an old answer for a new one.
 */
#include "maps/MapPageWaits.h"

#include "common/ErrorBox.h"
#include "maps/MapPageLink.h"
#include "maps/MapServices.h"

namespace doza {

namespace {

const QString kLat = QStringLiteral("boxLat");
const QString kLon = QStringLiteral("boxLon");
const QString kStatus = QStringLiteral("boxsts");

void emptyFields(MapPageLink &page) {
    for (const QString &name : {kLat, kLon, kStatus})
        page.SetField(name, QString());
}

} // namespace

bool Map_WaitFormValues(MapPageLink &page, QString &latitude, QString &longitude, QString &status) {
    // The sleeps add up to at most 21 x 11 x 30 = 6930 ms, plus the time the events take.
    for (int poll = 0; poll < 21; ++poll) {
        for (int round = 0; round < 11; ++round) {
            Map_DoEvents();
            Map_Sleep(30);
        }
        if (!page.Field(kLat, latitude) || !page.Field(kLon, longitude) || !page.Field(kStatus, status)) {
            ShowErrorBox(0, QStringLiteral("地図ページの入力欄を読めませんでした。"));
            emptyFields(page);
            return false;
        }
        if (!latitude.isEmpty() && !longitude.isEmpty() && status.isEmpty())
            break;
    }
    // Reached after a timeout too, so a caller must check the three texts to tell an answer from
    // none.
    emptyFields(page);
    return true;
}

} // namespace doza
