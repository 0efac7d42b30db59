#pragma once
// The report review's choice of check lists and the thresholds the lists use, kept in "PrintCheck.ini" of the
// program folder (sections "SI_UT_003-(CheckBox)" and "SI_UT_003-(ImNum)").
#include <QString>
#include <array>

namespace doza {

inline constexpr int kReviewListCount = 5;
// The threshold inputs by their numbers: 1 to 4 (correction content), 11 to 14 (area-factor consistency).
inline constexpr std::array<int, 8> kReviewThresholdIndexes{1, 2, 3, 4, 11, 12, 13, 14};

struct ReviewOptions {
    std::array<int, kReviewListCount> ticks{1, 1, 1, 1, 1}; // 1 ticked, 0 not
    std::array<double, 8> thresholds{50.0, 200.0, 50.0, 200.0, 10.0, 20.0, 10.0, 20.0};

    // The threshold of input number 1 to 4 or 11 to 14; 0 for any other number.
    double threshold(int index) const;
    void setThreshold(int index, double value);
};

// The defaults: every list ticked, thresholds 50, 200, 50, 200, 10, 20, 10, 20.
ReviewOptions DefaultReviewOptions();

// "PrintCheck.ini" in the program folder.
QString ReviewOptionsFile();

// Reads the file over `options`: a missing or empty tick means ticked; a missing threshold or one of 0 leaves the
// value as it was.
void LoadReviewOptions(ReviewOptions &options);
// Writes the five ticks and the eight thresholds.
void SaveReviewOptions(const ReviewOptions &options);

} // namespace doza
