#pragma once
// The prefecture and appraiser boxes of a form with their floating pick list: the prefecture box, when it takes
// the focus, lists the prefectures of "MST_002.MDB" (the settings' prefecture chosen while the box holds 0); the
// appraiser box lists the appraisers of that prefecture's "MST_004_nn.MDB" and hides the list when it loses the
// focus; a double click on the prefecture box sets it to 0 and lists again. A picked prefecture moves the focus
// to the appraiser box; after a pick the list is hidden.
#include <QObject>
#include <QString>
#include <functional>

class QLineEdit;
class QListWidget;
class QWidget;

namespace doza {

class AppraiserPick : public QObject {
    Q_OBJECT
public:
    enum Box { Prefecture = 100, Appraiser = 0 }; // which box the list serves, as the forms number them

    // The list is made on `form` (named "List1"), below the box it serves: `gapTwips` under it, the appraisers'
    // list `appraiserWidthTwips` wide. `formName` names the form to the master fillers.
    AppraiserPick(QWidget *form, const QString &formName, QLineEdit *prefecture, QLineEdit *appraiser,
                  int appraiserWidthTwips, int gapTwips);

    // The list for the box, filled and shown.
    void Show(Box box);
    // The list row's pick: the prefecture's code or the appraiser's name into its box.
    void Click(int row);
    // The prefecture box set to 0 and the prefectures listed.
    void ResetPrefecture();
    // Focus on any of these widgets hides the list.
    void HideOnFocus(QWidget *widget);
    Box Serving() const { return m_box; }

    QListWidget *List1;
    // A picked appraiser row, whole (a form that marks rows by the appraiser's number reads it from the row).
    std::function<void(const QString &row)> appraiserPicked;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_form;
    QString m_formName;
    QLineEdit *m_prefecture;
    QLineEdit *m_appraiser;
    int m_appraiserWidth, m_gap;
    Box m_box = Appraiser;
};

} // namespace doza
