#pragma once
// The panel "SSConnect" that the work-file list shows while the version server is being asked, telling the
// user what to do if the check never comes back.
#include <QFrame>

namespace doza {

class ConnectCheckPanel : public QFrame {
    Q_OBJECT
public:
    explicit ConnectCheckPanel(QWidget *parent = nullptr);
};

} // namespace doza
