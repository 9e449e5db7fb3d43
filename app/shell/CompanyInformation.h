#pragma once
#include "framework/core/tyxString.h"

class IDatabase;

// The company's name, address and contact fields, each a zero-terminated text within its
// width (the width counts the terminator). Always plain text.
struct CompanyInformation {
    char16_t companyName[100];
    char16_t address1[100];
    char16_t address2[100];
    char16_t city[100];
    char16_t state[50];
    char16_t postalCode[50];
    char16_t telephone[50];
    char16_t fax[50];
    char16_t email[100];
    char16_t webSite[250];
};

// Reads the first company row; with none (or a table that cannot be read) every field is
// empty. Nothing is written. Returns 1.
int loadCompanyInformation(IDatabase* database, CompanyInformation* information);
// Writes every field trimmed and enciphered; the database's result (1 written).
int saveCompanyInformation(IDatabase* database, const CompanyInformation* information);
// 0 without writing for an empty company name.
int storeCompanyInformation(IDatabase* database, const CompanyInformation* information);
// Every field empty: a new shop has typed no name or address yet.
void DefaultCompanyInformation(CompanyInformation* information);
void clearCompanyInformation(CompanyInformation* information);

// A field's text, and a text put into a field (cut to width minus 2 characters).
tyxString companyField(const char16_t* field);
void setCompanyField(char16_t* field, int width, const tyxString& text);
