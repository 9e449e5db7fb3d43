#pragma once
#include "framework/core/tyxString.h"

// The company record: one text per column of the location table, named after it.
// The shell enciphers each field before saving and deciphers it after loading; the
// database layer stores and returns the texts unchanged.
struct LocationRecord {
    tyxString locationid;
    tyxString locationname;
    tyxString companyname;
    tyxString companyaddress;
    tyxString companyaddress2;
    tyxString companycity;
    tyxString companystate;
    tyxString companyzipcode;
    tyxString companytelephone;
    tyxString companyfax;
    tyxString companyemail;
    tyxString companywebsite;

    void clear() { *this = LocationRecord(); }
};
