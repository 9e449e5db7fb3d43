#include "app/search/RecordFormOpeners.h"

namespace {

RecordFormOpener& customerOpener()
{
    static RecordFormOpener opener;
    return opener;
}

RecordFormOpener& supplierOpener()
{
    static RecordFormOpener opener;
    return opener;
}

int openWith(const RecordFormOpener& opener, tyxComponent* parent, tyxString& id, tyxString& name)
{
    if (!opener)
        return 0;
    tyxString key, display;
    if (opener(parent, key, display) != 1)
        return 0;
    id = key;
    name = display;
    return 1;
}

} // namespace

void setCustomerFormOpener(RecordFormOpener opener) { customerOpener() = std::move(opener); }

void setSupplierFormOpener(RecordFormOpener opener) { supplierOpener() = std::move(opener); }

bool hasCustomerFormOpener() { return static_cast<bool>(customerOpener()); }

bool hasSupplierFormOpener() { return static_cast<bool>(supplierOpener()); }

int openCustomerForm(tyxComponent* parent, tyxString& id, tyxString& name)
{
    return openWith(customerOpener(), parent, id, name);
}

int openSupplierForm(tyxComponent* parent, tyxString& id, tyxString& name)
{
    return openWith(supplierOpener(), parent, id, name);
}
