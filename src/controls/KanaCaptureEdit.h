#pragma once
// A line edit that reports the reading of what the input method confirms: the kana of the pre-edit text
// before it was converted (とうきょう for 東京), as the original text boxes reported it.
#include <QLineEdit>

class QInputMethodEvent;

namespace doza {

class KanaCaptureEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit KanaCaptureEdit(QWidget *parent = nullptr);

Q_SIGNALS:
    // Text was committed through the input method; `reading` is the last pre-edit text that was all kana
    // (the committed text itself when that is kana and nothing else was seen). Not raised without a reading.
    void readingConfirmed(const QString &reading);

protected:
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    QString m_reading;
};

// True for a text of hiragana, katakana (either width) and the prolonged sound mark only.
bool IsKanaText(const QString &text);

} // namespace doza
