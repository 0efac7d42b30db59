#pragma once
// A work folder DATA/0001 that is also the current folder, a program folder for "Vovov.ini", "Drive.txt" and
// the staging folders, the overwrite box answered by the test, beeps silenced, and helpers that write backup
// text files in CP932.
#include <QDir>
#include <QFile>
#include <QStringList>

#include "appraisal/tables/ComparisonTableStore.h"
#include "cases/calc/JitenPeriod.h"
#include "cases/points/PointCard.h"
#include "cases/points/PointCardText.h"
#include "cases/points/PointFixture.h"
#include "common/CaseDbLocation.h"
#include "common/PickList.h"
#include "common/TextFile.h"
#include "platform/text/Cp932.h"
#include "settings/ChoiceMasters.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {

class RestoreFixture : public PointFixture {
protected:
    void SetUp() override {
        PointFixture::SetUp();
        ResetHjnStore();
        workFile().gszWorkPath = path("DATA/0001");
        m_beep = SetBeepHandler([] {});
        QDir().mkpath(path("fd"));
    }
    void TearDown() override {
        SetBeepHandler(m_beep);
        pickList().hjnKey = {};
        ResetHjnStore();
        gszCallerName().clear();
        caseStore().giCaseFileFormat = 0;
        workFile().gvBatchMode = 0;
        PointFixture::TearDown();
    }

    void writeText(const QString &relative, const QString &text) const { writeFile(relative, ToCp932(text)); }

    // A comparison table record: key texts, 用途区域番号 and 条件番号, options (端数処理 `rounding`), and rows × cols
    // cells "c<r><c>". Records, like header lines, end without a comma.
    static QString hjnRecord(const QString &youto, const QString &name, const QString &joken, const QString &item,
                             int jokenNo, int rows, int cols, int rounding = 1) {
        QStringList v{quoted(youto),         quoted(name),          quoted(joken),
                      quoted(item),          QStringLiteral("2"),   QString::number(jokenNo),
                      QStringLiteral("1"),   QStringLiteral("1"),   QString::number(rounding),
                      QString::number(rows), QString::number(rows), QString::number(cols)};
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= cols; ++c)
                v << quoted(QStringLiteral("c%1%2").arg(r).arg(c));
        return v.join(u',') + QStringLiteral("\r\n");
    }
    static QString quoted(const QString &s) { return u'"' + s + u'"'; }

    // "SI_KOUJI.TXT" and its companion for the points, in the current layout under the tag.
    void writePoints(const QString &folder, const QString &tag, const std::vector<PointCard> &cards) const {
        ClsTextFile main, companion;
        ASSERT_TRUE(main.WriteOpenText(path(folder + QStringLiteral("/SI_KOUJI.TXT")), true));
        ASSERT_TRUE(companion.WriteOpenText(path(folder + QStringLiteral("/SI_KOUJI2.TXT")), true));
        main.FileWriteNonObj(tag, false);
        main.FileWriteNonObj(int(cards.size()), true);
        for (const PointCard &c : cards)
            KJN_WriteCardText(c, main, companion);
        main.CloseText();
        companion.CloseText();
    }

    QStringList columnText(const QString &file, const QString &sql) {
        QStringList out;
        for (const QVariant &v : column(file, sql))
            out << v.toString();
        return out;
    }

private:
    BeepHandler m_beep;
};

} // namespace doza::test
