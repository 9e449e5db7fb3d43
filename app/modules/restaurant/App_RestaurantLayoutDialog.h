#pragma once
#include "framework/ui/tyxDialog.h"

class App_RestaurantLayoutDialog : public tyxDialog {
public:
    App_RestaurantLayoutDialog();
    ~App_RestaurantLayoutDialog() override;

    int result = 0;
};
