#pragma once
// "国土交通省　統一コードメンテナンス(要因)": the factor lists, one file per factor group.
#include "settings/ui/UnifiedCodeScreen.h"

namespace doza {

class KAN_CODE2 : public UnifiedCodeScreen {
    Q_OBJECT
public:
    explicit KAN_CODE2(QWidget *parent = nullptr);

    void kan_code2_get(int listNo, bool basic) { kan_code_get(listNo, basic); }
    void kan_code2_put(int listNo) { kan_code_put(listNo); }
    void kan_code2_init(int listNo) { kan_code_init(listNo); }
};

// Puts "KAN_CODE2" into the form registry; opening it while it is open brings that window to the front.
void RegisterKAN_CODE2();

} // namespace doza
