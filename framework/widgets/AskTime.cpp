/*
 * Returns false for every call and reads none of its arguments.
 */
#include "framework/widgets/AskTime.h"

bool askTime(tyxComponent*, const tyxString&, tyxString&, const tyxString&)
{
    return false;
}
