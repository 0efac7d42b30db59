#pragma once
// "データの複写" of the work-file list: copies the work folder and the catalogue entry of one row into
// another, empty row.
#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace doza {

class KAN_COPY : public QDialog {
    Q_OBJECT
public:
    explicit KAN_COPY(QWidget *parent = nullptr);
    ~KAN_COPY() override;

    // The kind ("固定資産"), the source row and the target row (0: none yet). Modal.
    Q_INVOKABLE void Disp(const QString &kind, int sourceRow, int targetRow);
    void Prepare(const QString &kind, int sourceRow, int targetRow);

    // "複写開始": the checks, then the copy; the dialog closes once the checks have passed.
    void Command1_0_Click();

    QLabel *Label3 = nullptr;
    QLabel *Kubun = nullptr;
    std::array<QLineEdit *, 2> ImNumber1{};
    std::array<QLabel *, 3> Label2{};
    std::array<QPushButton *, 2> Command1{};

protected:
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int rowOf(int index) const;
};

void RegisterKAN_COPY();

} // namespace doza
