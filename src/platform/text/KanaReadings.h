#pragma once
// Kana readings of Japanese text from a morphological dictionary (MeCab with the IPA dictionary). The library
// is opened by the first load, not at start-up; a missing library or dictionary is a ReadingSourceError that
// names what is missing.

#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>

namespace doza {

class ReadingSourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One loaded dictionary. Loading costs more than many readings: a command that reads many texts keeps one.
class ReadingDictionary {
public:
    // Throws ReadingSourceError when the library or the dictionary cannot be loaded.
    ReadingDictionary();
    ~ReadingDictionary();
    ReadingDictionary(const ReadingDictionary &) = delete;
    ReadingDictionary &operator=(const ReadingDictionary &) = delete;

    // The katakana reading of the text, morpheme by morpheme: a morpheme holding kanji takes the dictionary's
    // reading; any other (kana, digits, letters, signs) keeps its own text, kana made katakana. Nothing when
    // some morpheme holding kanji has no reading in the dictionary. The empty text reads as the empty text.
    std::optional<QString> Reading(const QString &text);

private:
    struct Tagger;
    std::unique_ptr<Tagger> m_tagger;
};

// The dictionary folder later loads use; empty (the default) for the installation's own dictionary.
void SetReadingDictionaryFolder(const QString &folder);

} // namespace doza
