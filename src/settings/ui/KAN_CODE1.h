#pragma once
// "国土交通省　統一コードメンテナンス(一般)": the general lists, one file per list number.
#include "settings/ui/UnifiedCodeScreen.h"

namespace doza {

class KAN_CODE1 : public UnifiedCodeScreen {
    Q_OBJECT
public:
    explicit KAN_CODE1(QWidget *parent = nullptr);

    void kan_code1_get(int listNo, bool basic) { kan_code_get(listNo, basic); }
    void kan_code1_put(int listNo) { kan_code_put(listNo); }
    void kan_code1_init(int listNo) { kan_code_init(listNo); }
};

// Puts "KAN_CODE1" into the form registry; opening it while it is open brings that window to the front.
void RegisterKAN_CODE1();

} // namespace doza
