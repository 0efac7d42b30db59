#pragma once
// The point-map search window "frmPointMap1" as far as the screens use it: it notes what it was asked and answers
// with a fixed row, or is closed without a choice.
#include <QString>
#include <QStringList>
#include <QWidget>

#include "controls/FormHelpers.h"

namespace doza::test {

class FakePointMap : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString SelectName MEMBER name)
    Q_PROPERTY(QString SelectRosen MEMBER line)
    Q_PROPERTY(QString SelectDKyori MEMBER road)
    Q_PROPERTY(QString SelectCKyori MEMBER straight)
public:
    Q_INVOKABLE int ShowSearch(const QString &kind, double pref, double city, const QString &address, double lat,
                               double lon, int facilityMode, int callMode) {
        asked = QStringList{kind,
                            QString::number(pref),
                            QString::number(city),
                            address,
                            QString::number(lat),
                            QString::number(lon),
                            QString::number(facilityMode),
                            QString::number(callMode)};
        return choose ? -1 : 0;
    }
    QString name, line, road = QStringLiteral("850"), straight = QStringLiteral("600");
    static inline QStringList asked;
    static inline bool choose = true;

    // The window the screens load from now on answers with the place and line; nothing asked yet.
    static void Register(const QString &name, const QString &line) {
        asked.clear();
        choose = true;
        RegisterFormFactory(QStringLiteral("frmPointMap1"), [name, line] {
            auto *map = new FakePointMap;
            map->name = name;
            map->line = line;
            return map;
        });
    }
};

} // namespace doza::test
