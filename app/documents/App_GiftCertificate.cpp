#include "app/documents/App_GiftCertificate.h"

App_GiftCertificate::App_GiftCertificate(const tyxString&, const tyxString&) {}
