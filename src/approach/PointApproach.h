#pragma once
// The published-point record of a lot ("SI_08.MDB" 主テーブル): the official and the benchmark point with
// their time adjustment, standardization and area difference, and its calculation.
#include <QString>

namespace doza {

struct ApproachScreen;
struct CorrectionScreen;

bool Load_SI_08(ApproachScreen &screen);
// True once the lot's record is committed; a failure has been told.
bool Save_SI_08(ApproachScreen &screen);
void Clear_SI_08(ApproachScreen &screen, int keepKey);
void Keisan_SI_08(ApproachScreen &screen);
void MokuhyoKakusa_SI_08(ApproachScreen &screen);

// The five rates of ImNumber1 from firstIndex in steps of 2, combined by the word and rounded by the words.
double Uchiwake_SI_08(const ApproachScreen &screen, const QString &combine, const QString &digits,
                      const QString &method, int firstIndex);
// The standardization of the point "公示地" or "基準地" from its condition rows; writes its six group boxes.
// Combined by column 2 of KijunRules, rounded by the words given.
double Hyojunka_SI_08(ApproachScreen &screen, const QString &digits, const QString &method, const QString &pointWord);

// Copies the card of point kind 1 (official, "SI_KOUJI.MDB") or 2 (benchmark, "SI_KIJUN.MDB") into that half
// of the screen. An empty key, a missing file or a card not in the master change nothing.
void GetPoint_SI_08(ApproachScreen &screen, double kind, double bangouNo, const QString &bangou, double bangou1,
                    double bangou2);

} // namespace doza
