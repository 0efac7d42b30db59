#pragma once
// "文章イメージ": a sentence of the sales-comparison or decision screen as the report will read it, with its
// price or lot macros replaced. Shown modally by those screens.
#include <QDialog>
#include <QVariantList>

class QPlainTextEdit;

namespace doza {

class SI_Bun_Prev : public QDialog {
    Q_OBJECT
public:
    explicit SI_Bun_Prev(QWidget *parent = nullptr);

    // The caller, then from the decision screen: the text box index, its text, font size, width and height
    // in twips.
    Q_INVOKABLE void Disp(const QVariantList &args);
    // Fills the preview from the caller without showing it; false when the caller is neither screen.
    bool Prepare(const QVariantList &args);

    QPlainTextEdit *Text1 = nullptr;
};

void RegisterSI_Bun_Prev();

} // namespace doza
