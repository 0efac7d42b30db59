#pragma once
// The four-button overwrite question msg1 for code without widgets. The user interface installs the box at
// start-up; tests install their own answers.
#include <QString>
#include <functional>

namespace doza {

// Shows appContext().gszMsg1Text and returns the index of the button pressed (0 はい, 1 いいえ,
// 2 すべて上書き, 3 中止).
using OverwriteQuestion = std::function<int()>;

// Installs the box; returns the previous one.
OverwriteQuestion SetOverwriteQuestion(OverwriteQuestion question);

// Asks the question, stores the answer in appContext().giMsg1Answer and returns it. Without a box the answer
// is 3, as when the box is closed without a button: nothing is overwritten.
int AskOverwrite();

// The end message of a run of ticked files copied under that question: the files written ("n件のデータを" verb
// "しました！"), then those passed over (declined or without a source) and those whose copy failed, which keep
// their ticks. Exclamation when any failed.
struct CopyTally {
    int copied = 0, passed = 0, failed = 0;
    QString message(const QString &verb) const; // verb: "複写" or "復元"
    int icon() const;
};

} // namespace doza
