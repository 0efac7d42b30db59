#pragma once
// The length a text takes: characters (as a text field of the databases counts them, in UTF-16 units, so a
// character outside the basic plane takes two) and code page 932 bytes (as the files and report forms count them,
// a full-width character two).
#include <QString>

namespace doza {

struct TextLimit {
    int chars = 0; // characters at most (0 = no such limit)
    int bytes = 0; // code page 932 bytes at most (0 = no such limit)

    bool any() const { return chars > 0 || bytes > 0; }
    bool fits(const QString &text) const;
    // What the input takes, as the user is told: "全角10文字（半角20文字）までしか入力できません。",
    // "30文字までしか入力できません。"
    QString note() const;
    // The size alone, as the note gives it: "全角10文字（半角20文字）", "30文字".
    QString size() const;
    // The tighter of two limits (either may be none).
    TextLimit within(const TextLimit &other) const;
};

} // namespace doza
