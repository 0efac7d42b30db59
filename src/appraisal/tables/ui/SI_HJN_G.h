#pragma once
// The graph window of the comparison-table editor: draws the editor's table as it stands (unsaved edits
// included) from its working record.
#include <QDialog>
#include <QImage>

class QCheckBox;
class QLabel;

namespace doza {

class HijunTable;

class SI_HJN_G : public QDialog {
    Q_OBJECT
public:
    explicit SI_HJN_G(HijunTable &table, QWidget *owner = nullptr);

    void Graph_Disply();

    QCheckBox *Chk1() const { return m_chk1; }
    const QImage &picture() const { return m_picture; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ShowPicture();

    HijunTable &m_table;
    QLabel *m_pic1 = nullptr;
    QCheckBox *m_chk1 = nullptr;
    QImage m_picture;
    bool m_drawn = false;
};

} // namespace doza
