#include "app/catalogue/ConsignmentEditor.h"

int editConsignment(tyxComponent*, const tyxString&, const tyxString&, bool&)
{
    return 0;
}
