#pragma once
#include "app/search/SearchDialog.h"

// Gift certificates, newest number first; the pick is the certificate number.
class GiftCertificateSearchDialog : public SearchDialog {
public:
    GiftCertificateSearchDialog();
};
