/*
 * Sets up the gift certificate picker, searched by number, customer id or the name it was issued
 * to.
 */
#include "app/search/GiftCertificateSearchDialog.h"

GiftCertificateSearchDialog::GiftCertificateSearchDialog()
{
    setTitle(u"Gift Certificate Selection");
    setTable(u"GiftCertificate", u"NativeID", 0);
    addGridColumn(u"NativeID", u"Certificate<br>Number", 1, 1);
    addGridColumn(u"CustomerID", u"Customer", 2, 2);
    // The row stores a customer key; the grid shows the Name of the Customer whose tyxuid equals
    // it.
    setColumnLookup(u"CustomerID", u"Customer", u"tyxuid", u"Name");
    addGridColumn(u"IssuedToName", u"Issued To", 2, 1);
    addGridColumn(u"PurchaseValue", u"Value", 1, 6);
    addSearchField(u"NativeID", u"Certificate#");
    addSearchField(u"CustomerID", u"Customer ID");
    addSearchField(u"IssuedToName", u"Issued To");
    setDefaultSearchField(u"NativeID");
    // Key and display are the same column, so callers get no tyxuid from this picker.
    setResultColumns(u"NativeID", u"NativeID");
}
